#include "editors/qt/EditorCommands.h"

#include "editors/DescriptionInserts.h"
#include "editors/GalleryMarker.h"
#include "editors/qt/CKeywordsDlg.h"
#include "editors/qt/CLinkDlg.h"
#include "editors/qt/CPanelDlg.h"
#include "editors/qt/CPhotoDlg.h"
#include "editors/qt/CRightClickDlg.h"
#include "editors/qt/CTextEditorDlg.h"
#include "storage/KeywordsFile.h"
#include "storage/PanelFile.h"
#include "storage/RightClickFile.h"
#include "widgets/ControlIds.h"
#include "widgets/FormHost.h"
#include "widgets/MadeOnce.h"
#include "widgets/TextFields.h"
#include "widgets/TextMarkerWatch.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <functional>
#include <utility>

namespace lotrix {

namespace {

namespace mw = ids::mainWindow;

} // namespace

EditorCommands::EditorCommands(FormHost& host) : QObject(host.window()), m_host(host) {
    m_galleryCheck = m_host.control<QAbstractButton>(mw::kGalleryCheck);
    m_description = m_host.control<QPlainTextEdit>(mw::kDescriptionEdit);
    const std::pair<int, Insert> inserts[] = {{mw::kAlignLeftButton, Insert::AlignLeft},
                                              {mw::kCentreButton, Insert::Centre},
                                              {mw::kAlignRightButton, Insert::AlignRight},
                                              {mw::kJustifyButton, Insert::Justify},
                                              {mw::kNewLineButton, Insert::NewLine}};
    for (const auto& button : inserts) {
        onClicked(button.first, [this, insert = button.second] { insertAlignOrBreak(insert); });
    }
    onClicked(mw::kAddLinkButton, [this] { addLink(); });
    onClicked(mw::kAddPhotoButton, [this] { addPhoto(); });
    onClicked(mw::kGalleryCheck, [this] { insertGallery(); });
    onClicked(mw::kTextEditorButton, [this] { openTextEditor(); });
    onClicked(mw::kBlockRightClickCheck, [this] { blockRightClick(); });
    onClicked(mw::kKeywordsCheck, [this] { chooseKeywords(); });
    onClicked(mw::kPanelCheck, [this] { choosePanel(); });

    QTimer::singleShot(0, this, &EditorCommands::makeDialogs);
    m_galleryWatch = new TextMarkerWatch(*m_description->document(), kGalleryMarker, this);
    connect(m_description, &QPlainTextEdit::textChanged, this,
            &EditorCommands::followGalleryMarker);
}

void EditorCommands::makeDialogs() {
    photoDialog();
    linkDialog();
    keywordsDialog();
    rightClickDialog();
    panelDialog();
}

CPhotoDlg& EditorCommands::photoDialog() {
    return madeOnce(m_photoDlg, m_host.form().m_photoDlg, m_host.window());
}

CLinkDlg& EditorCommands::linkDialog() {
    return madeOnce(m_linkDlg, m_host.window());
}

CKeywordsDlg& EditorCommands::keywordsDialog() {
    return madeOnce(m_keywordsDlg, m_host.window());
}

CRightClickDlg& EditorCommands::rightClickDialog() {
    return madeOnce(m_rightClickDlg, m_host.window());
}

CPanelDlg& EditorCommands::panelDialog() {
    return madeOnce(m_panelDlg, m_host.window());
}

// Made at its first use only: with its own photo dialog and palette it is
// the costliest dialog.
CTextEditorDlg& EditorCommands::textEditor() {
    if (m_textEditor == nullptr) {
        m_textEditor = new CTextEditorDlg(m_host.window());
        m_textEditor->setGalleryInDescription(m_galleryPlaced);
    }
    return *m_textEditor;
}

void EditorCommands::followGalleryMarker() {
    const bool placed = m_galleryWatch->present();
    m_host.form().m_insertGallery = placed ? 1 : 0;
    m_galleryPlaced = placed;
    if (m_textEditor != nullptr) {
        m_textEditor->setGalleryInDescription(placed);
    }
    const QSignalBlocker quiet(m_galleryCheck);
    m_galleryCheck->setChecked(placed);
    m_galleryCheck->setEnabled(!placed);
}

void EditorCommands::onClicked(int control, const std::function<void()>& handler) {
    auto* button = m_host.control<QAbstractButton>(control);
    connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
        // A refused pull stops the action; a check box the user just
        // clicked goes back to what the form still holds.
        if (!m_host.pull()) {
            if (button->isCheckable()) {
                const QSignalBlocker blocker(button);
                button->setChecked(!button->isChecked());
            }
            return;
        }
        handler();
    });
}

void EditorCommands::appendToDescription(const std::string& text) {
    m_host.form().m_description += text;
}

void EditorCommands::pushAfterInsert(bool inserted) {
    // The push shows an insert as one edit of the field, which Ctrl+Z takes
    // back, and leaves the caret after it.
    m_host.push();
    if (inserted) {
        m_description->setFocus();
    }
}

void EditorCommands::insertAlignOrBreak(Insert insert) {
    appendToDescription(insertText(insert));
    pushAfterInsert(true);
}

void EditorCommands::addLink() {
    CLinkDlg& dialog = linkDialog();
    const bool confirmed = dialog.run() == QDialog::Accepted;
    if (confirmed) {
        appendToDescription(BuildLinkHtml(dialog.m_linkUrl, dialog.m_linkTitleHtml));
    }
    pushAfterInsert(confirmed);
}

void EditorCommands::addPhoto() {
    CPhotoDlg& dialog = photoDialog();
    const bool confirmed = dialog.run() == QDialog::Accepted;
    if (confirmed) {
        appendToDescription(dialog.state().m_photoHtml);
    }
    pushAfterInsert(confirmed);
}

void EditorCommands::insertGallery() {
    pushAfterInsert(insertDescriptionGallery(m_host.form()));
}

void EditorCommands::openTextEditor() {
    const bool saved = textEditor().run() == QDialog::Accepted;
    // Its photo list stays between openings, and its photos may be in the
    // description already.
    m_host.form().m_editorPhotoUrls = m_textEditor->photoState().m_photoUrls;
    if (saved) {
        appendToDescription(m_textEditor->fields().m_generatedCode);
    }
    pushAfterInsert(saved);
}

void EditorCommands::blockRightClick() {
    AuctionForm& form = m_host.form();
    if (form.m_blockRightClick == 1) {
        CRightClickDlg& dialog = rightClickDialog();
        if (dialog.run() == QDialog::Accepted) {
            form.m_rightClickText = dialog.m_alertText;
            if (m_host.maySaveData()) {
                RightClickFile::save(form.m_appDir, form.m_rightClickText, m_host.messages());
            }
        } else {
            form.m_rightClickText = RightClickFile::kDefaultText;
            form.m_blockRightClick = 0;
        }
    }
    m_host.push();
}

void EditorCommands::chooseKeywords() {
    AuctionForm& form = m_host.form();
    if (form.m_keywordsOn == 1) {
        CKeywordsDlg& dialog = keywordsDialog();
        if (dialog.run(form.m_appDir) == QDialog::Accepted) {
            form.m_keywords = dialog.m_keywordsText;
            if (m_host.maySaveData()) {
                KeywordsFile::save(form.m_appDir, dialog.m_keywordList, m_host.messages());
            }
        } else {
            form.m_keywords.clear();
            form.m_keywordsOn = 0;
        }
    }
    m_host.push();
}

void EditorCommands::choosePanel() {
    AuctionForm& form = m_host.form();
    if (form.m_panelOn != 1) {
        m_host.push();
        return;
    }
    // The code and place come from the form, where start-up and a loaded
    // project put them.
    CPanelDlg& dialog = panelDialog();
    dialog.m_panelCode = form.m_panelCode;
    dialog.m_panelPlace = form.m_panelPlace;
    if (dialog.run() != QDialog::Accepted) {
        form.m_panelOn = 0;
        m_host.push();
        return;
    }
    form.m_panelCode = dialog.m_panelCode;
    form.m_panelPlace = dialog.m_panelPlace;
    if (m_host.maySaveData()) {
        PanelFile::save(form.m_appDir, form.m_panelCode, form.m_panelPlace, m_host.messages());
    }
    m_host.push();
    applyPanelPlace(form);
    m_host.push();
}

} // namespace lotrix
