/*
 * Shows the form's column flags as two groups of check boxes and returns the choices without
 * changing the form. A table pairs each control with a pointer to an AuctionForm member; the
 * constructor turns it into m_boxes, and edit() walks that list to set the boxes and again to read
 * them.
 */
#include "app/CLayoutDlg.h"

#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"

#include <QCheckBox>

namespace lotrix {

namespace {

struct Column {
    const char* title;
    // Screen order, which is also the order of the blocks on the page.
    struct Item {
        int control;
        const char* caption;
        // A pointer to member lets one loop reach the right field of whichever form is passed,
        // through form.*flag.
        int AuctionForm::*flag;
    } items[5];
};

using F = AuctionForm;

const Column kColumns[] = {
    {"Lewa strona",
     {{ids::layout::kLeftSellerCheck, "Dane sprzedającego", &F::m_leftSeller},
      {ids::layout::kLeftContactCheck, "Kontakt", &F::m_leftContact},
      {ids::layout::kLeftAccountCheck, "Numer konta", &F::m_leftAccount},
      {ids::layout::kLeftShippingCheck, "Koszty wysyłki", &F::m_leftShipping},
      {ids::layout::kLeftTermsCheck, "Regulamin", &F::m_leftTerms}}},
    {"Prawa strona",
     {{ids::layout::kRightSellerCheck, "Dane sprzedającego", &F::m_rightSeller},
      {ids::layout::kRightContactCheck, "Kontakt", &F::m_rightContact},
      {ids::layout::kRightAccountCheck, "Numer konta", &F::m_rightAccount},
      {ids::layout::kRightShippingCheck, "Koszty wysyłki", &F::m_rightShipping},
      {ids::layout::kRightTermsCheck, "Regulamin", &F::m_rightTerms}}},
};

} // namespace

CLayoutDlg::CLayoutDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "Konfiguracja układu strony", 226, 124);
    // The groups start at 7 and 7 + 109 = 116; the rows in each are at 22, 36, 50, 64 and 78.
    int left = 7;
    for (const Column& column : kColumns) {
        b.group(column.title, left, 7, 103, 90);
        int top = 22;
        for (const Column::Item& item : column.items) {
            m_boxes.push_back(
                {b.check(item.control, item.caption, left + 7, top, 92, 10), item.flag});
            top += 14;
        }
        left += 109;
    }
    b.okButton(this, "Zapisz ustawienia", 73, 104, 80, 14);
}

// Any non-zero flag shows as checked and comes back as 1, so a 5 would return as 1. Unchanged
// flags are returned too.
std::optional<std::vector<CLayoutDlg::ColumnChoice>> CLayoutDlg::edit(const AuctionForm& form) {
    for (const Box& box : m_boxes) {
        box.check->setChecked(form.*box.flag != 0);
    }
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    std::vector<ColumnChoice> chosen;
    for (const Box& box : m_boxes) {
        chosen.push_back({box.flag, box.check->isChecked() ? 1 : 0});
    }
    return chosen;
}

} // namespace lotrix
