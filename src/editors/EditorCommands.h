#pragma once

#include <QObject>
#include <functional>
#include <string>

class QAbstractButton;

namespace lotrix {

class CKeywordsDlg;
class CLinkDlg;
class CPanelDlg;
class CPhotoDlg;
class CRightClickDlg;
class CTextEditorDlg;
class FormHost;

// The main window's content commands: the insert buttons, the link, photo
// and text editor dialogs, the gallery check and the option checks that
// open the keyword, right-click and panel dialogs. Create it once the
// window's controls exist; the dialogs are children of the window and keep
// their fields for the whole run.
class EditorCommands final : public QObject {
    Q_OBJECT
public:
    explicit EditorCommands(FormHost& host);

    // After a loaded project says the gallery marker is in the description:
    // check 1021 is disabled and the text editor cannot add another marker.
    void setGalleryInserted();

    CTextEditorDlg& textEditor() { return *m_textEditor; }
    CPhotoDlg& photoDialog() { return *m_photoDlg; }
    CKeywordsDlg& keywordsDialog() { return *m_keywordsDlg; }
    CRightClickDlg& rightClickDialog() { return *m_rightClickDlg; }
    CPanelDlg& panelDialog() { return *m_panelDlg; }

private:
    // Runs the handler after a pull of the window's controls.
    void onClicked(int control, const std::function<void()>& handler);
    void disableGalleryCheck();
    void appendToDescription(const std::string& text);

    void insertAlignOrBreak(int control);
    void addLink();
    void addPhoto();
    void insertGallery();
    void openTextEditor();
    void blockRightClick();
    void chooseKeywords();
    void choosePanel();

    FormHost& m_host;
    QAbstractButton* m_galleryCheck = nullptr;
    CTextEditorDlg* m_textEditor = nullptr;
    CPhotoDlg* m_photoDlg = nullptr;
    CLinkDlg* m_linkDlg = nullptr;
    CKeywordsDlg* m_keywordsDlg = nullptr;
    CRightClickDlg* m_rightClickDlg = nullptr;
    CPanelDlg* m_panelDlg = nullptr;
};

} // namespace lotrix
