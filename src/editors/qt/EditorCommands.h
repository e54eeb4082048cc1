#pragma once

#include "editors/DescriptionInserts.h"

#include <QObject>
#include <functional>
#include <string>

class QAbstractButton;
class QPlainTextEdit;

namespace lotrix {

class CKeywordsDlg;
class CLinkDlg;
class CPanelDlg;
class CPhotoDlg;
class CRightClickDlg;
class CTextEditorDlg;
class FormHost;
class TextMarkerWatch;

// The main window's content commands: the insert buttons, the link, photo
// and text editor dialogs, the gallery check and the option checks that
// open the keyword, right-click and panel dialogs. Create it once the
// window's controls exist; the dialogs are children of the window and keep
// their fields for the whole run. They are made at their first use or once
// the window's events run, whichever comes first: the window is shown
// without them.
class EditorCommands final : public QObject {
    Q_OBJECT
public:
    explicit EditorCommands(FormHost& host);

    // The gallery check and the text editor's gallery button follow the gallery
    // marker in the description: ticked and disabled while it is there,
    // free again once it is gone; m_insertGallery says the same. Runs at
    // every change of the description and after every push.
    void followGalleryMarker();

    CTextEditorDlg& textEditor();
    CPhotoDlg& photoDialog();
    CLinkDlg& linkDialog();
    CKeywordsDlg& keywordsDialog();
    CRightClickDlg& rightClickDialog();
    CPanelDlg& panelDialog();

private:
    // Every dialog but the text editor, which is made at its first opening only.
    void makeDialogs();
    // Runs the handler after a pull of the window's controls.
    void onClicked(int control, const std::function<void()>& handler);
    void appendToDescription(const std::string& text);
    // Pushes the form, and after an insert puts the focus back into the
    // description, the caret after the insert.
    void pushAfterInsert(bool inserted);

    void insertAlignOrBreak(Insert insert);
    void addLink();
    void addPhoto();
    void insertGallery();
    void openTextEditor();
    void blockRightClick();
    void chooseKeywords();
    void choosePanel();

    FormHost& m_host;
    QAbstractButton* m_galleryCheck = nullptr;
    QPlainTextEdit* m_description = nullptr;
    TextMarkerWatch* m_galleryWatch = nullptr;
    CTextEditorDlg* m_textEditor = nullptr;
    bool m_galleryPlaced = false; // for the text editor when it is made
    CPhotoDlg* m_photoDlg = nullptr;
    CLinkDlg* m_linkDlg = nullptr;
    CKeywordsDlg* m_keywordsDlg = nullptr;
    CRightClickDlg* m_rightClickDlg = nullptr;
    CPanelDlg* m_panelDlg = nullptr;
};

} // namespace lotrix
