#include "generator/CLayoutDlg.h"

#include "widgets/ControlBuilder.h"

#include <QCheckBox>

namespace lotrix {

namespace {

struct Column {
    const char* title;
    // Screen order, which is also the order of the blocks on the page.
    struct Item {
        int control;
        const char* caption;
        int AuctionForm::*flag;
    } items[5];
};

using F = AuctionForm;

const Column kColumns[] = {
    {"Lewa strona",
     {{1021, "Dane sprzedającego", &F::m_leftSeller},
      {1022, "Kontakt", &F::m_leftContact},
      {1023, "Numer konta", &F::m_leftAccount},
      {1025, "Koszty wysyłki", &F::m_leftShipping},
      {1024, "Regulamin", &F::m_leftTerms}}},
    {"Prawa strona",
     {{1031, "Dane sprzedającego", &F::m_rightSeller},
      {1032, "Kontakt", &F::m_rightContact},
      {1033, "Numer konta", &F::m_rightAccount},
      {1035, "Koszty wysyłki", &F::m_rightShipping},
      {1034, "Regulamin", &F::m_rightTerms}}},
};

} // namespace

CLayoutDlg::CLayoutDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "Konfiguracja układu strony", 226, 124);
    int left = 7;
    for (const Column& column : kColumns) {
        b.group(column.title, left, 7, 103, 90);
        int top = 22;
        // Boxes start at 22, 36, 50, 64 and 78; the last ends at 88, inside the group's bottom
        // edge at 97.
        for (const Column::Item& item : column.items) {
            m_boxes.push_back(
                {b.check(item.control, item.caption, left + 7, top, 92, 10), item.flag});
            top += 14;
        }
        // Group width 103 plus a gap of 6: the second group starts at 116.
        left += 109;
    }
    b.okButton(this, "Zapisz ustawienia", 73, 104, 80, 14);
}

bool CLayoutDlg::edit(AuctionForm& form) {
    for (const Box& box : m_boxes) {
        box.check->setChecked(form.*box.flag != 0);
    }
    if (exec() != QDialog::Accepted) {
        return false;
    }
    for (const Box& box : m_boxes) {
        form.*box.flag = box.check->isChecked() ? 1 : 0;
    }
    return true;
}

} // namespace lotrix
