#include "colour/ColourCommands.h"

#include "colour/SchemePresets.h"
#include "form/StatusTexts.h"
#include "storage/SchemeFile.h"
#include "widgets/FormHost.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <array>

namespace lotrix {

namespace {

constexpr int kSchemeList = 1020;
constexpr int kSaveScheme = 1054;
constexpr int kImportScheme = 1055;

struct ColourButton {
    int button;
    WebColor AuctionForm::*field;
};

// The colour text beside each button shows its field through the window's push.
constexpr std::array<ColourButton, 10> kColourButtons = {{
    {1014, &AuctionForm::m_bgColor},
    {1015, &AuctionForm::m_activeLinkColor},
    {1016, &AuctionForm::m_visitedLinkColor},
    {1051, &AuctionForm::m_mainHeaderBgColor},
    {1017, &AuctionForm::m_tableTextColor},
    {1002, &AuctionForm::m_headerTextColor},
    {1018, &AuctionForm::m_tableBorderColor},
    {1045, &AuctionForm::m_tableFillColor},
    {1001, &AuctionForm::m_mainHeaderColor},
    {1056, &AuctionForm::m_descColor},
}};

FileDialogRequest schemeFileRequest() {
    FileDialogRequest request;
    request.fileName = QStringLiteral("*.txt");
    // Names saved on other systems may end in upper case.
    request.filters = {QStringLiteral("Plik tekstowy (*.txt *.TXT)")};
    request.defaultSuffix = QStringLiteral("txt");
    return request;
}

} // namespace

ColourCommands::ColourCommands(FormHost& host) : m_host(host) {
    // The controls are looked up before the palette exists: its swatches
    // carry numbers that the window's controls use as well.
    std::array<QAbstractButton*, kColourButtons.size()> buttons{};
    for (std::size_t i = 0; i < kColourButtons.size(); ++i) {
        buttons[i] = host.control<QAbstractButton>(kColourButtons[i].button);
    }
    m_schemes = host.control<QComboBox>(kSchemeList);
    auto* save = host.control<QAbstractButton>(kSaveScheme);
    auto* import = host.control<QAbstractButton>(kImportScheme);

    m_palette = new CPaletteDlg(host.window());

    for (std::size_t i = 0; i < kColourButtons.size(); ++i) {
        if (buttons[i] != nullptr) {
            const auto field = kColourButtons[i].field;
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
    delete m_palette.data();
}

void ColourCommands::selectScheme(int index) {
    if (m_schemes != nullptr) {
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
    if (applySchemePreset(form, form.m_schemeCombo)) {
        m_host.push();
    } else if (form.m_schemeCombo == kOwnSchemeEntry) {
        ImportSchemeFile();
    }
}

void ColourCommands::SaveSchemeFile() {
    if (!m_host.pull()) {
        return;
    }
    const QString path = Prompter::current().saveFile(m_host.window(), schemeFileRequest());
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
    const QString path = Prompter::current().openFile(m_host.window(), schemeFileRequest());
    if (path.isEmpty()) {
        return;
    }
    const SchemeFile::Result result =
        SchemeFile::import(coreText(path), m_host.form(), m_host.messages());
    m_host.status().report(result == SchemeFile::Result::Applied ? status::kSchemeImported
                                                                 : status::kSchemeNotImported);
    m_host.push();
}

void ColourCommands::PickColor(WebColor AuctionForm::*field) {
    if (!m_host.pull()) {
        return;
    }
    WebColor colour = m_host.form().*field;
    if (m_palette->PickColor(colour)) {
        m_host.form().*field = colour;
        m_host.push();
    }
}

} // namespace lotrix
