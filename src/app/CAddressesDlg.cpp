/*
 * Edits three addresses of a form in a modal dialog. The constructor only builds the fields;
 * edit() fills them from the form, waits for an answer and copies them back on acceptance, so one
 * dialog object can serve several calls.
 */
#include "app/CAddressesDlg.h"

#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/TextFields.h"

#include <QLineEdit>

namespace lotrix {

CAddressesDlg::CAddressesDlg(QWidget* parent)
    : QDialog(parent), m_objects(nullptr), m_banner(nullptr), m_background(nullptr) {
    const ControlBuilder b(this, "Adresy stron z obiektami", 254, 187);
    b.group("Adres mojej strony z obiektami graficznymi", 21, 13, 213, 46);
    m_objects = b.edit(ids::addresses::kObjectsEdit, 34, 32, 185, 14);
    b.group("Adres do Twojego pliku z bannerem", 21, 77, 213, 38);
    m_banner = b.edit(ids::addresses::kBannerEdit, 34, 93, 185, 14);
    b.group("Adres do Twojego pliku z obrazem tła", 21, 117, 213, 38);
    m_background = b.edit(ids::addresses::kBackgroundEdit, 34, 133, 185, 14);

    b.okButton(this, "Zapisz ustawienia", 134, 166, 72, 14);
    b.cancelButton(this, "Anuluj", 48, 166, 72, 14);
}

bool CAddressesDlg::edit(AuctionForm& form) {
    // Filled on every call, so text left from a cancelled call does not return.
    m_objects->setText(qtText(form.m_objectsUrl));
    m_banner->setText(qtText(form.m_bannerUrl));
    m_background->setText(qtText(form.m_backgroundUrl));
    m_objects->setFocus();
    // Cancelling or closing the window leaves the form as it was, since nothing is written to it
    // before this point.
    if (exec() != QDialog::Accepted) {
        return false;
    }
    form.m_objectsUrl = coreText(m_objects->text());
    form.m_bannerUrl = coreText(m_banner->text());
    form.m_backgroundUrl = coreText(m_background->text());
    return true;
}

} // namespace lotrix
