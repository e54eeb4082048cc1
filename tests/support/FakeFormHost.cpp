/*
 * Builds a window of bare widgets, each named with its control number as text, and copies values
 * between them and an AuctionForm in both directions. pull() writes the widgets' values into the
 * form and push() shows the form in the widgets; both count their calls, so a test can tell
 * whether a command read or refreshed the window. The constructor fills m_checks, and pull() and
 * push() walk that map and kColourRows, so they cover the same check boxes and colours that were
 * built.
 */
#include "support/FakeFormHost.h"

#include "form/PhotoDialogState.h"
#include "widgets/ControlIds.h"
#include "widgets/FormControls.h"
#include "widgets/TextFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

namespace lotrix::test {

namespace {

namespace mw = ids::mainWindow;

} // namespace

FakeFormHost::FakeFormHost() {
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QString::number(mw::kDescriptionEdit));
    for (int id :
         {mw::kAlignLeftButton, mw::kCentreButton, mw::kAlignRightButton, mw::kJustifyButton,
          mw::kNewLineButton, mw::kAddLinkButton, mw::kAddPhotoButton, mw::kTextEditorButton,
          mw::kSaveSchemeButton, mw::kImportSchemeButton, mw::kPreviewButton}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::number(id));
    }
    m_checks = {{mw::kGalleryCheck, &AuctionForm::m_insertGallery},
                {mw::kBlockRightClickCheck, &AuctionForm::m_blockRightClick},
                {mw::kKeywordsCheck, &AuctionForm::m_keywordsOn},
                {mw::kPanelCheck, &AuctionForm::m_panelOn}};
    for (const auto& [id, field] : m_checks) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::number(id));
    }
    for (const controls::ColourRow& row : controls::kColourRows) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::number(row.button));
        auto* label = new QLabel(this);
        label->setObjectName(QString::number(row.text));
    }
    m_schemes = new QComboBox(this);
    m_schemes->setObjectName(QString::number(controls::kSchemeList.control));
    for (const char* item : controls::kSchemeList.choice.items) {
        m_schemes->addItem(QString::fromUtf8(item));
    }
    // Neither field has a widget here, so pull() and push() leave both as they are.
    m_form.m_photoDlg = mainPhotoDialogStartState();
    m_form.m_rightClickText = "zablokowane";
}

bool FakeFormHost::pull() {
    // Counted before the refusal, so a refused pull shows in `pulls` too, while the form stays
    // untouched.
    ++pulls;
    if (refusePull) {
        return false;
    }
    m_form.m_description = coreText(m_description->toPlainText());
    for (const auto& [id, field] : m_checks) {
        m_form.*field = check(id)->isChecked() ? 1 : 0;
    }
    for (const controls::ColourRow& row : controls::kColourRows) {
        m_form.*row.colour.field = coreText(text(row.text));
    }
    m_form.m_schemeCombo = m_schemes->currentIndex();
    return true;
}

void FakeFormHost::push() {
    ++pushes;
    m_description->setPlainText(qtText(m_form.m_description));
    for (const auto& [id, field] : m_checks) {
        // Without the blocker a changed box would send toggled(), and a command tied to it would
        // run as if the seller had clicked. Only 1 ticks the box: a field of 2 shows unticked, and
        // the next pull() writes 0.
        const QSignalBlocker blocker(check(id));
        check(id)->setChecked(m_form.*field == 1);
    }
    for (const controls::ColourRow& row : controls::kColourRows) {
        control<QLabel>(row.text)->setText(qtText(m_form.*row.colour.field));
    }
    const QSignalBlocker quiet(m_schemes);
    m_schemes->setCurrentIndex(m_form.m_schemeCombo);
}

std::optional<std::string> FakeFormHost::createPage() {
    ++createdPages;
    // The main header has no widget here, so it has to be set through form(). With "Foto" in it
    // the page is "<b>Foto</b>".
    if (m_form.m_mainHeader.empty()) {
        sink.show("Informacja", "Pole \"Nagłówek główny\" nie może być puste!");
        return std::nullopt;
    }
    return "<b>" + m_form.m_mainHeader + "</b>";
}

QCheckBox* FakeFormHost::check(int id) {
    return control<QCheckBox>(id);
}

QPushButton* FakeFormHost::button(int id) {
    return control<QPushButton>(id);
}

void FakeFormHost::click(int id) {
    QTest::mouseClick(button(id), Qt::LeftButton);
}

std::string FakeFormHost::description() const {
    return coreText(m_description->toPlainText());
}

void FakeFormHost::setDescription(const std::string& text) {
    m_description->setPlainText(qtText(text));
}

QString FakeFormHost::text(int id) {
    return control<QLabel>(id)->text();
}

QStringList FakeFormHost::colourTexts() {
    QStringList texts;
    for (const controls::ColourRow& row : controls::kColourRows) {
        texts << text(row.text);
    }
    return texts;
}

} // namespace lotrix::test
