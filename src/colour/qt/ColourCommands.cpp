/*
 * Connects the colour controls of the main window to the form. The commands first call pull() on
 * the host and give up if it fails, then work on the host's form and finish with push() when there
 * is something to apply. The scheme list leads either to a built-in preset or to the same import
 * its button runs, and the colour buttons share the one dialog that palette() creates.
 */
#include "colour/qt/ColourCommands.h"

#include "form/SchemePresets.h"
#include "form/StatusTexts.h"
#include "storage/SchemeFile.h"
#include "widgets/ControlIds.h"
#include "widgets/FolderMemory.h"
#include "widgets/FormControls.h"
#include "widgets/FormHost.h"
#include "widgets/TextFields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <array>

namespace lotrix {

namespace {

namespace mw = ids::mainWindow;

FileDialogRequest schemeFileRequest() {
    // Names saved on other systems may end in upper case.
    return textFileRequest(QStringLiteral("Plik tekstowy (*.txt *.TXT)"));
}

} // namespace

ColourCommands::ColourCommands(FormHost& host) : m_host(host) {
    // Its controls first: the palette's swatches reuse some of their numbers.
    for (const controls::ColourRow& row : controls::kColourRows) {
        // The field pointer is copied into the capture, so the handler does not depend on the
        // loop's row.
        connect(host.control<QAbstractButton>(row.button), &QAbstractButton::clicked, this,
                [this, field = row.colour.field] { pickColour(field); });
    }
    m_schemes = host.control<QComboBox>(controls::kSchemeList.control);
    // The new index is not passed on; applyScheme() reads the selection from the form after
    // pull().
    connect(m_schemes, &QComboBox::currentIndexChanged, this, &ColourCommands::applyScheme);
    connect(host.control<QAbstractButton>(mw::kSaveSchemeButton), &QAbstractButton::clicked, this,
            &ColourCommands::saveSchemeFile);
    connect(host.control<QAbstractButton>(mw::kImportSchemeButton), &QAbstractButton::clicked, this,
            &ColourCommands::importSchemeFile);
}

ColourCommands::~ColourCommands() {
    // If the window has already destroyed the palette, the QPointer is null and the delete does
    // nothing.
    delete m_palette.data();
}

CPaletteDlg& ColourCommands::palette() {
    if (m_palette.isNull()) {
        m_palette = new CPaletteDlg(m_host.window());
    }
    return *m_palette;
}

void ColourCommands::selectScheme(int index) {
    {
        // setCurrentIndex() signals only when the index changes. Blocking that signal and calling
        // applyScheme() directly makes it run exactly once, even if the entry was already
        // selected.
        const QSignalBlocker quiet(m_schemes);
        m_schemes->setCurrentIndex(index);
    }
    applyScheme();
}

void ColourCommands::applyScheme() {
    if (!m_host.pull()) {
        return;
    }
    AuctionForm& form = m_host.form();
    if (applySchemePreset(form, form.m_schemeCombo)) {
        m_host.push();
    } else if (form.m_schemeCombo == controls::kSchemeList.choice.ownEntry) {
        // The import pulls and pushes for itself, so neither is repeated here.
        importSchemeFile();
    }
}

void ColourCommands::saveSchemeFile() {
    if (!m_host.pull()) {
        return;
    }
    const QString path = chooseFileToSave(m_host.window(), FileKind::Schemes, schemeFileRequest());
    if (!path.isEmpty()) {
        const bool saved = SchemeFile::save(coreText(path), m_host.form(), m_host.messages());
        m_host.status().report(saved ? status::kSchemeSaved : status::kSchemeNotSaved);
    }
    // Runs even when no file was chosen.
    m_host.push();
}

void ColourCommands::importSchemeFile() {
    if (!m_host.pull()) {
        return;
    }
    const QString path = chooseFileToOpen(m_host.window(), FileKind::Schemes, schemeFileRequest());
    if (path.isEmpty()) {
        return;
    }
    const SchemeFile::Result result =
        SchemeFile::import(coreText(path), m_host.form(), m_host.messages());
    m_host.status().report(result == SchemeFile::Result::Applied ? status::kSchemeImported
                                                                 : status::kSchemeNotImported);
    // Reached for every import result; only a failed pull() or a cancelled file choice returns
    // earlier.
    m_host.push();
}

void ColourCommands::pickColour(WebColour AuctionForm::*field) {
    if (!m_host.pull()) {
        return;
    }
    // The palette works on a copy, so a cancelled choice leaves the form as it was.
    WebColour colour = m_host.form().*field;
    if (palette().pickColour(colour)) {
        m_host.form().*field = colour;
        m_host.push();
    }
}

} // namespace lotrix
