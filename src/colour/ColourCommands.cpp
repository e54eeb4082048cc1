/*
 * Connects a host window's colour buttons, scheme list and scheme file buttons to the form. Each
 * command first pulls the window's fields into the form and gives up if that fails, so that edits
 * not yet taken over are not lost when the form is pushed back. Controls the host does not have
 * are skipped.
 */
#include "colour/ColourCommands.h"

#include "colour/SchemePresets.h"
#include "form/FormControls.h"
#include "form/StatusTexts.h"
#include "storage/SchemeFile.h"
#include "widgets/FolderMemory.h"
#include "widgets/FormHost.h"
#include "widgets/TextFields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <array>

namespace lotrix {

namespace {

constexpr int kSaveScheme = 1054;
constexpr int kImportScheme = 1055;

FileDialogRequest schemeFileRequest() {
    // Names saved on other systems may end in upper case.
    return textFileRequest(QStringLiteral("Plik tekstowy (*.txt *.TXT)"));
}

} // namespace

ColourCommands::ColourCommands(FormHost& host) : m_host(host) {
    std::array<QAbstractButton*, std::size(controls::kColourRows)> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = host.control<QAbstractButton>(controls::kColourRows[i].button);
    }
    m_schemes = host.control<QComboBox>(controls::kSchemeList.control);
    auto* save = host.control<QAbstractButton>(kSaveScheme);
    auto* import = host.control<QAbstractButton>(kImportScheme);

    m_palette = new CPaletteDlg(host.window());

    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] != nullptr) {
            // Copied into the lambda by value, because the click comes long after the loop has
            // ended.
            const auto field = controls::kColourRows[i].field;
            connect(buttons[i], &QAbstractButton::clicked, this,
                    [this, field] { PickColor(field); });
        }
    }
    if (m_schemes != nullptr) {
        connect(m_schemes, &QComboBox::currentIndexChanged, this, &ColourCommands::ApplyScheme);
    }
    if (save != nullptr) {
        connect(save, &QAbstractButton::clicked, this, &ColourCommands::SaveSchemeFile);
    }
    if (import != nullptr) {
        connect(import, &QAbstractButton::clicked, this, &ColourCommands::ImportSchemeFile);
    }
}

ColourCommands::~ColourCommands() {
    // The palette is also a child of the host window. If the window went first, the pointer reads
    // null and the delete does nothing.
    delete m_palette.data();
}

void ColourCommands::selectScheme(int index) {
    if (m_schemes != nullptr) {
        // Blocks currentIndexChanged, so that ApplyScheme runs once, by the call below. That call
        // also covers choosing the index already selected, for which Qt sends no signal.
        const QSignalBlocker quiet(m_schemes);
        m_schemes->setCurrentIndex(index);
    }
    ApplyScheme();
}

void ColourCommands::ApplyScheme() {
    if (!m_host.pull()) {
        return;
    }
    AuctionForm& form = m_host.form();
    // The pull has just put the list's choice into m_schemeCombo. An index without a preset
    // changes nothing, unless it is the entry for an own scheme, which asks for a file.
    if (applySchemePreset(form, form.m_schemeCombo)) {
        m_host.push();
    } else if (form.m_schemeCombo == controls::kSchemeList.ownEntry) {
        ImportSchemeFile();
    }
}

void ColourCommands::SaveSchemeFile() {
    if (!m_host.pull()) {
        return;
    }
    const QString path = chooseFileToSave(m_host.window(), FileKind::Schemes, schemeFileRequest());
    if (!path.isEmpty()) {
        const bool saved = SchemeFile::save(coreText(path), m_host.form(), m_host.messages());
        m_host.status().report(saved ? status::kSchemeSaved : status::kSchemeNotSaved);
    }
    m_host.push();
}

void ColourCommands::ImportSchemeFile() {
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
    // Pushed whether or not the import was applied; only a cancelled file dialog leaves without a
    // push.
    m_host.push();
}

void ColourCommands::PickColor(WebColor AuctionForm::*field) {
    if (!m_host.pull()) {
        return;
    }
    // The palette works on a copy, so cancelling it leaves the form's colour as it was.
    WebColor colour = m_host.form().*field;
    if (m_palette->PickColor(colour)) {
        m_host.form().*field = colour;
        m_host.push();
    }
}

} // namespace lotrix
