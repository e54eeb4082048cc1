#include "app/CSellerIdDlg.h"

#include "widgets/ControlBuilder.h"
#include "widgets/DialogUnits.h"
#include "widgets/TextFields.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace lotrix {

CSellerIdDlg::CSellerIdDlg(QWidget* parent) : QDialog(parent), m_edit(newLineEdit(this, 1001)) {
    const ControlBuilder b(this, "Numer sprzedającego", 200, 62);
    b.label("Twój numer użytkownika w serwisie aukcyjnym:", 7, 7, 186);

    // The same range the settings file accepts, so any stored number can be confirmed.
    m_edit->setValidator(new QIntValidator(std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max(), m_edit));
    b.units().place(m_edit, 7, 18, 186, 14);

    // Enabled only while the field holds a number, so it accepts only then.
    auto* ok = b.okButton(this, "Zapisz", 106, 41, 70, 14);
    connect(m_edit, &QLineEdit::textChanged, ok,
            [this, ok] { ok->setEnabled(m_edit->hasAcceptableInput()); });
    b.cancelButton(this, "Anuluj", 24, 41, 70, 14);
}

bool CSellerIdDlg::edit(AuctionForm& form) {
    m_edit->setText(QString::number(form.m_sellerId));
    m_edit->selectAll();
    m_edit->setFocus();
    if (exec() != QDialog::Accepted) {
        return false;
    }
    form.m_sellerId = m_edit->text().toInt();
    return true;
}

} // namespace lotrix
