/*
 * Shows a modal dialog with three address fields and copies them to and from an AuctionForm. The
 * constructor builds the widgets once; edit() fills them, runs the dialog and writes back only
 * after it is accepted.
 */
#include "storage/CAddressesDlg.h"

#include "widgets/DialogUnits.h"
#include "widgets/TextFields.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace lotrix {

CAddressesDlg::CAddressesDlg(QWidget* parent)
    : QDialog(parent), m_objects(nullptr), m_banner(nullptr), m_background(nullptr) {
    setWindowTitle(QStringLiteral("Adresy stron z obiektami"));
    const DialogUnits du(*this);
    // Positions and sizes are in dialog units, which DialogUnits converts for this dialog, and the
    // window cannot be resized.
    setFixedSize(du.size(254, 187));

    du.place(new QGroupBox(QStringLiteral("Adres mojej strony z obiektami graficznymi"), this), 21,
             13, 213, 46);
    m_objects = newLineEdit(this, 1003);
    du.place(m_objects, 34, 32, 185, 14);
    du.place(new QGroupBox(QStringLiteral("Adres do Twojego pliku z bannerem"), this), 21, 77, 213,
             38);
    m_banner = newLineEdit(this, 1004);
    du.place(m_banner, 34, 93, 185, 14);
    du.place(new QGroupBox(QStringLiteral("Adres do Twojego pliku z obrazem tła"), this), 21, 117,
             213, 38);
    m_background = newLineEdit(this, 1006);
    du.place(m_background, 34, 133, 185, 14);

    auto* ok = new QPushButton(QStringLiteral("Zapisz ustawienia"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    du.place(ok, 134, 166, 72, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("2"));
    // Without this, focus on Cancel would make it the default button, and Enter would reject
    // instead of saving.
    cancel->setAutoDefault(false);
    du.place(cancel, 48, 166, 72, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The fields are filled from the form on each call, so text left by a cancelled edit does not come
// back. On cancel the form stays untouched.
bool CAddressesDlg::edit(AuctionForm& form) {
    m_objects->setText(qtText(form.m_objectsUrl));
    m_banner->setText(qtText(form.m_bannerUrl));
    m_background->setText(qtText(form.m_backgroundUrl));
    m_objects->setFocus();
    if (exec() != QDialog::Accepted) {
        return false;
    }
    form.m_objectsUrl = coreText(m_objects->text());
    form.m_bannerUrl = coreText(m_banner->text());
    form.m_backgroundUrl = coreText(m_background->text());
    return true;
}

} // namespace lotrix
