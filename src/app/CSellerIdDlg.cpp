#include "app/CSellerIdDlg.h"

#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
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

CSellerIdDlg::CSellerIdDlg(QWidget* parent)
    : QDialog(parent), m_edit(newLineEdit(this, ids::sellerId::kNumberEdit)) {
    const ControlBuilder b(this, "Numer sprzedającego", 200, 72);
    auto* label = b.label("Twój numer użytkownika w serwisie aukcyjnym:", 7, 7, 186);

    // The auction site numbers its users from 0 up; a negative number read
    // from the settings file is shown but cannot be confirmed.
    m_edit->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), m_edit));
    b.units().place(m_edit, 7, 18, 186, 14);
    label->setBuddy(m_edit);

    // Says why "Zapisz" is disabled.
    auto* reason = b.label("", 7, 35, 186);
    reason->setObjectName(QString::number(ids::sellerId::kReasonLabel));

    // Enabled only while the field holds a number, so it accepts only then.
    auto* ok = b.okButton(this, "Zapisz", 106, 51, 70, 14);
    connect(m_edit, &QLineEdit::textChanged, ok, [this, ok, reason] {
        const bool acceptable = m_edit->hasAcceptableInput();
        ok->setEnabled(acceptable);
        reason->setText(acceptable ? QString() : refusal(m_edit->text()));
    });
    b.cancelButton(this, "Anuluj", 24, 51, 70, 14);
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
