#include "app/CSellerIdDlg.h"

#include "widgets/DialogUnits.h"
#include "widgets/TextFields.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace lotrix {

namespace {

QString refusal(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return QStringLiteral("Wpisz numer, aby go zapisać.");
    }
    if (text.trimmed().startsWith(QLatin1Char('-'))) {
        return QStringLiteral("Numer nie może być ujemny.");
    }
    return QStringLiteral("Numer może mieć najwyżej 10 cyfr (do 2147483647).");
}

} // namespace

CSellerIdDlg::CSellerIdDlg(QWidget* parent) : QDialog(parent), m_edit(newLineEdit(this, 1001)) {
    setWindowTitle(QStringLiteral("Numer sprzedającego"));
    const DialogUnits du(*this);
    setFixedSize(du.size(200, 72));

    auto* label = new QLabel(QStringLiteral("Twój numer użytkownika w serwisie aukcyjnym:"), this);
    du.place(label, 7, 7, 186, 8);

    // The auction site numbers its users from 0 up; a negative number read
    // from the settings file is shown but cannot be confirmed.
    m_edit->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), m_edit));
    du.place(m_edit, 7, 18, 186, 14);
    label->setBuddy(m_edit);

    // Says why "Zapisz" is disabled.
    auto* reason = new QLabel(this);
    reason->setObjectName(QStringLiteral("1002"));
    du.place(reason, 7, 35, 186, 8);

    auto* ok = new QPushButton(QStringLiteral("Zapisz"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    du.place(ok, 106, 51, 70, 14);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (m_edit->hasAcceptableInput()) {
            accept();
        }
    });
    connect(m_edit, &QLineEdit::textChanged, ok, [this, ok, reason] {
        const bool acceptable = m_edit->hasAcceptableInput();
        ok->setEnabled(acceptable);
        reason->setText(acceptable ? QString() : refusal(m_edit->text()));
    });

    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setAutoDefault(false);
    du.place(cancel, 24, 51, 70, 14);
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
