#include "app/CSellerIdDlg.h"

#include "widgets/DialogUnits.h"
#include "widgets/TextFields.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace lotrix {

CSellerIdDlg::CSellerIdDlg(QWidget* parent) : QDialog(parent), m_edit(newLineEdit(this, 1001)) {
    setWindowTitle(QStringLiteral("Numer sprzedającego"));
    const DialogUnits du(*this);
    setFixedSize(du.size(200, 62));

    auto* label = new QLabel(QStringLiteral("Twój numer użytkownika w serwisie aukcyjnym:"), this);
    du.place(label, 7, 7, 186, 8);

    // The same range the settings file accepts, so any stored number can be confirmed.
    m_edit->setValidator(new QIntValidator(std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max(), m_edit));
    du.place(m_edit, 7, 18, 186, 14);

    auto* ok = new QPushButton(QStringLiteral("Zapisz"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    du.place(ok, 106, 41, 70, 14);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (m_edit->hasAcceptableInput()) {
            accept();
        }
    });
    connect(m_edit, &QLineEdit::textChanged, ok,
            [this, ok] { ok->setEnabled(m_edit->hasAcceptableInput()); });

    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setAutoDefault(false);
    du.place(cancel, 24, 41, 70, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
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
