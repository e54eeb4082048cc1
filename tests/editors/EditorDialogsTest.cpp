/*
 * Works the editor dialogs of the main window as a user would and checks the description, the form
 * and the stored files afterwards. For each test init builds a fake host window with
 * EditorCommands on it; a click on a host button or check box opens a dialog and returns only when
 * it has closed, so the steps inside the dialog are given to whenModal first. Questions, messages
 * and file choices go to the scripted prompter, whose answers must also be queued before the step
 * that needs them. Nearly every expected description begins with "opis", the text set by init.
 */
#include "colour/qt/CPaletteDlg.h"
#include "editors/PhotoList.h"
#include "editors/qt/CKeywordsDlg.h"
#include "editors/qt/CLinkDlg.h"
#include "editors/qt/CPanelDlg.h"
#include "editors/qt/CPhotoDlg.h"
#include "editors/qt/CRightClickDlg.h"
#include "editors/qt/CTextEditorDlg.h"
#include "editors/qt/EditorCommands.h"
#include "storage/KeywordsFile.h"
#include "storage/PanelFile.h"
#include "storage/RightClickFile.h"
#include "support/DialogControl.h"
#include "support/FakeFormHost.h"
#include "support/ModalDriver.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDataDir.h"
#include "widgets/ControlIds.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <memory>

using namespace lotrix;
using lotrix::test::control;
using lotrix::test::FakeFormHost;
using lotrix::test::ScriptedPrompter;
using lotrix::test::whenModal;

namespace {

namespace mw = ids::mainWindow;
namespace te = ids::textEditor;

QLineEdit* lineEdit(QWidget& dialog, int id) {
    return control<QLineEdit>(dialog, id);
}
QPlainTextEdit* textEdit(QWidget& dialog, int id) {
    return control<QPlainTextEdit>(dialog, id);
}

// Looks through all recorded messages for an exact match of caption and text. Order and repeats do
// not matter here, so a test that cares about the number of messages checks it separately.
bool hasMessage(const ScriptedPrompter& prompter, const char* caption, const char* text) {
    for (const auto& message : prompter.messages) {
        if (message.caption == QString::fromUtf8(caption) &&
            message.text == QString::fromUtf8(text)) {
            return true;
        }
    }
    return false;
}

} // namespace

class EditorDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogsAreMadeOnceWhenTheEventsRun();
    void insertButtonsAppendAtTheEnd();
    void refusedPullStopsTheAction();
    void linkDialogRefusesEmptyFieldsAndEscapesTheTitle();
    void linkDialogCancelLeavesDescription();
    void photoFromWebAddress();
    void photoFromGalleryList();
    void photoListIsRebuiltAndCleared();
    void ninthPhotoIsRefused();
    void galleryCheckInsertsTheMarkerOnce();
    void textEditorAddsPiecesAndSaves();
    void textEditorRefusals();
    void textEditorGalleryMarker();
    void textEditorAsksBeforeThrowingPiecesAway();
    void enterInTheCodeBreaksTheLine();
    void textEditorModesAndCollapse();
    void textEditorNeonTakesEveryControl();
    void textEditorColourAndOwnPhotoDialog();
    void keywordsDialog();
    void rightClickDialog();
    void lineEditsKeepLongTexts();
    void panelDialog();
    void multiLineFieldsKeepNoBreakSpaces();

private:
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<FakeFormHost> m_host;
    // Made anew by each init for the current host and not deleted by this class. It is of use only
    // until cleanup drops the host.
    EditorCommands* m_commands = nullptr;
    // A file name is appended to it directly, so it has to end with a separator.
    std::string m_appDir;
};

// Each test gets an empty data directory, so keywords, panel code or a message saved by one test
// cannot turn up in the next. The prompter comes first, before anything that could ask a question.
void EditorDialogsTest::init() {
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_host = std::make_unique<FakeFormHost>();
    m_appDir = test::appDirOf(test::freshDataDir("editors"));
    m_host->form().m_appDir = m_appDir;
    m_commands = new EditorCommands(*m_host);
    m_host->setDescription("opis");
}

void EditorDialogsTest::cleanup() {
    // A test may end with a step whose dialog never opened, as refusedPullStopsTheAction does.
    // Left waiting, that step could act on a dialog of the next test.
    test::cancelPendingSteps();
    // The host goes before the prompter, so the prompter is still there while the window and its
    // dialogs are destroyed.
    m_host.reset();
    m_prompter.reset();
}

// The window is shown before its dialogs are made; they are made once the
// events run, each once, and a first use before that makes it then.
void EditorDialogsTest::dialogsAreMadeOnceWhenTheEventsRun() {
    // Lists the titles of the dialogs that exist below the host, open or not. Sorting makes the
    // result independent of the order of creation, and a dialog made twice would appear twice.
    const auto titles = [this] {
        QStringList shown;
        for (const QDialog* dialog : m_host->findChildren<QDialog*>()) {
            shown << dialog->windowTitle();
        }
        shown.sort();
        return shown;
    };
    QCOMPARE(titles(), QStringList());
    CLinkDlg* used = &m_commands->linkDialog();
    QCOMPARE(titles(), QStringList({"Dodaj link"}));
    // Run twice so that events queued during the first round are handled too; a second round must
    // not make further dialogs.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QStringList all({"Blokada prawego klawisza myszki", "Dodaj link", "Dodaj zdjęcie",
                           "Panel aukcji trwających", "Słowa kluczowe"});
    QCOMPARE(titles(), all);
    // The same address shows that the dialog made early by its first use was kept and not replaced
    // when the others were made.
    QCOMPARE(&m_commands->linkDialog(), used);
}

void EditorDialogsTest::insertButtonsAppendAtTheEnd() {
    auto* description = m_host->findChild<QPlainTextEdit*>(QString::number(mw::kDescriptionEdit));
    // The cursor is put at the start to show that the buttons ignore it and append at the end.
    description->moveCursor(QTextCursor::Start);
    // The left-align button comes twice: a further click inserts its tag again and does not switch
    // anything off.
    for (int id : {mw::kAlignLeftButton, mw::kCentreButton, mw::kAlignRightButton,
                   mw::kJustifyButton, mw::kNewLineButton, mw::kAlignLeftButton}) {
        m_host->button(id)->click();
    }
    QCOMPARE(m_host->description(), std::string("opis<p align=\"left\"><p align=\"center\"><p "
                                                "align=\"right\"><p align=\"justify\"><br><p "
                                                "align=\"left\">"));
}

// The host is set to refuse the pull with which both actions begin. The count of 2 shows that each
// action did ask, and the unchanged description and the cleared check box show that neither went
// on.
void EditorDialogsTest::refusedPullStopsTheAction() {
    bool opened = false;
    whenModal<CKeywordsDlg>([&](CKeywordsDlg& dialog) {
        opened = true;
        // Closes the dialog should it open after all, so that the test fails at its last check
        // instead of hanging in a modal loop.
        dialog.reject();
    });
    m_host->refusePull = true;
    m_host->check(mw::kKeywordsCheck)->click();
    m_host->button(mw::kNewLineButton)->click();
    // The click ticks the box by itself, so the refused action has to take the tick away again.
    QVERIFY(!m_host->check(mw::kKeywordsCheck)->isChecked());
    QCOMPARE(m_host->description(), std::string("opis"));
    QCOMPARE(m_host->pulls, 2);
    // Leaves time for a dialog opened with a delay to appear; without the wait the check below
    // could pass too early.
    QTest::qWait(50);
    QVERIFY(!opened);
}

// OK is refused three times, with both fields empty, with only the address and with only the
// title, and each refusal gives one message. The fourth click has both fields and closes the
// dialog.
void EditorDialogsTest::linkDialogRefusesEmptyFieldsAndEscapesTheTitle() {
    bool stayedOpen = false;
    whenModal<CLinkDlg>([&](CLinkDlg& dialog) {
        control(dialog, ids::kOk)->click();
        lineEdit(dialog, ids::link::kUrlEdit)->setText(QStringLiteral("x.pl"));
        control(dialog, ids::kOk)->click();
        lineEdit(dialog, ids::link::kUrlEdit)->clear();
        lineEdit(dialog, ids::link::kTitleEdit)->setText(QStringLiteral("Mój \"sklep\" 'Ala'"));
        control(dialog, ids::kOk)->click();
        stayedOpen = dialog.isVisible();
        lineEdit(dialog, ids::link::kUrlEdit)->setText(QStringLiteral("http://x.pl/?a=\"1\""));
        control(dialog, ids::kOk)->click();
    });
    m_host->button(mw::kAddLinkButton)->click();
    QVERIFY(stayedOpen);
    QCOMPARE(m_prompter->messages.size(), std::size_t{3});
    QVERIFY(hasMessage(*m_prompter, "Informacja", "Podaj tekst i adres linku."));
    QCOMPARE(m_host->description(), std::string("opis<a href=\"http://x.pl/?a=&quot;1&quot;\">Mój "
                                                "&quot;sklep&quot; &#39;Ala&#39;</a>"));
}

void EditorDialogsTest::linkDialogCancelLeavesDescription() {
    whenModal<CLinkDlg>([&](CLinkDlg& dialog) {
        lineEdit(dialog, ids::link::kTitleEdit)->setText(QStringLiteral("tytuł"));
        lineEdit(dialog, ids::link::kUrlEdit)->setText(QStringLiteral("x.pl"));
        control(dialog, ids::kCancel)->click();
    });
    m_host->button(mw::kAddLinkButton)->click();
    QCOMPARE(m_host->description(), std::string("opis"));

    // Starts as "?" so that the later check for empty text also fails when the callback has not
    // run.
    QString title = QStringLiteral("?");
    QString url = QStringLiteral("?");
    whenModal<CLinkDlg>([&](CLinkDlg& dialog) {
        title = lineEdit(dialog, ids::link::kTitleEdit)->text();
        url = lineEdit(dialog, ids::link::kUrlEdit)->text();
        dialog.reject();
    });
    // Opening again after the cancel must show empty fields, not the title and address that were
    // given up.
    m_host->button(mw::kAddLinkButton)->click();
    QVERIFY(title.isEmpty());
    QVERIFY(url.isEmpty());
}

// The dialog starts with a web address as the source, so the list and its buttons are disabled.
// Inserting without an address only brings a message, and the dialog stays open for the next try.
void EditorDialogsTest::photoFromWebAddress() {
    whenModal<CPhotoDlg>([&](CPhotoDlg& dialog) {
        QVERIFY(!control(dialog, ids::photo::kAddButton)->isEnabled());
        QVERIFY(!control(dialog, ids::photo::kClearButton)->isEnabled());
        QVERIFY(!control<QListWidget>(dialog, ids::photo::kList)->isEnabled());
        QVERIFY(!lineEdit(dialog, ids::photo::kWidthEdit)->isEnabled());
        QCOMPARE(control<QGroupBox>(dialog, ids::photo::kAddressGroup)->title(),
                 QStringLiteral("Podaj adres WWW do obrazka:"));
        QCOMPARE(lineEdit(dialog, ids::photo::kWidthEdit)->text(), QStringLiteral("700"));
        control(dialog, ids::photo::kInsert)->click();
        QVERIFY(dialog.isVisible());
        lineEdit(dialog, ids::photo::kAddressEdit)->setText(QStringLiteral("http://x.pl/a.jpg"));
        // The width can be edited only once the fitted size is chosen. The typed 500 then takes
        // the place of the preset 700 and ends up in the width attribute.
        control(dialog, ids::photo::kFittedSizeRadio)->click();
        QVERIFY(lineEdit(dialog, ids::photo::kWidthEdit)->isEnabled());
        lineEdit(dialog, ids::photo::kWidthEdit)->setText(QStringLiteral("500"));
        control(dialog, ids::photo::kInsert)->click();
    });
    m_host->button(mw::kAddPhotoButton)->click();
    QVERIFY(hasMessage(*m_prompter, "Informacja", "Podaj adres do obrazka."));
    QCOMPARE(m_host->description(),
             std::string("opis<p align=\"center\"><A TARGET=\"_blank\" href=\"http://x.pl/a.jpg\">"
                         "<img src=\"http://x.pl/a.jpg\" width=\"500\"></A></p>"));
    // A photo taken from a web address does not count as a gallery picture, so the form's mark
    // stays "nie".
    QCOMPARE(m_host->form().m_photoDlg.m_galleryPicturesUsed, std::string("nie"));
}

void EditorDialogsTest::photoFromGalleryList() {
    for (const char* path : {"/zdjęcia/a b.jpg", "/zdjęcia/b.jpg", "/inne/c#1.png"}) {
        m_prompter->answerFile(QString::fromUtf8(path));
    }
    // An empty path stands for a file question closed without a choice. The fourth click therefore
    // still asks, giving four requests, but adds no entry, leaving three.
    m_prompter->answerFile(QString());
    QStringList entries;
    QString addressAfterAdding;
    QString addressOfSecond;
    whenModal<CPhotoDlg>([&](CPhotoDlg& dialog) {
        control(dialog, ids::photo::kGallerySourceRadio)->click();
        QVERIFY(control(dialog, ids::photo::kAddButton)->isEnabled());
        QCOMPARE(control<QGroupBox>(dialog, ids::photo::kAddressGroup)->title(),
                 QStringLiteral("Odnajdź na dysku zdjęcie i ustal poniższe opcje:"));
        for (int i = 0; i < 4; ++i) {
            control(dialog, ids::photo::kAddButton)->click();
        }
        auto* list = control<QListWidget>(dialog, ids::photo::kList);
        for (int i = 0; i < list->count(); ++i) {
            entries << list->item(i)->text();
        }
        // After adding, the address is that of the newest photo; selecting a row then replaces it
        // with the address of that row.
        addressAfterAdding = lineEdit(dialog, ids::photo::kAddressEdit)->text();
        list->setCurrentRow(1);
        addressOfSecond = lineEdit(dialog, ids::photo::kAddressEdit)->text();
        control(dialog, ids::photo::kInsert)->click();
    });
    m_host->button(mw::kAddPhotoButton)->click();
    QCOMPARE(entries, (QStringList{QStringLiteral("1. a b.jpg"), QStringLiteral("2. b.jpg"),
                                   QStringLiteral("3. c#1.png")}));
    // "#" has to be written as "%23", since it would otherwise start the fragment part of the URL,
    // and a space becomes "%20". The Polish letters stay as they are.
    QCOMPARE(addressAfterAdding, QStringLiteral("file:///inne/c%231.png"));
    QCOMPARE(addressOfSecond, QStringLiteral("file:///zdjęcia/b.jpg"));
    QCOMPARE(m_prompter->fileRequests.size(), std::size_t{4});
    QCOMPARE(m_prompter->fileRequests[0].filters,
             QStringList{QStringLiteral("Plik graficzny (*.*)")});
    // The index in pictures_big counts from 0 while the list shows numbers from 1: the selected
    // row 1 is shown as "2. b.jpg" and gives pictures_big[1].
    QCOMPARE(m_host->description(),
             std::string("opis<p align=center><script>document.write('<img border=\"0\" "
                         "src=\"'+pictures_big[1]+'\">');</script></p>"));
    QCOMPARE(m_host->form().m_photoDlg.m_galleryPicturesUsed, std::string("tak"));
    QCOMPARE(m_host->form().m_photoDlg.m_photoUrls[0], std::string("file:///zdjęcia/a%20b.jpg"));
}

// The list widget is filled from the form's state at each opening. The first row is selected, yet
// the address stays that of the second photo, so rebuilding the list must not overwrite the stored
// address.
void EditorDialogsTest::photoListIsRebuiltAndCleared() {
    PhotoDialogState& state = m_host->form().m_photoDlg;
    state.m_photoSource = 1;
    AddPhotoFile(state, "/a.jpg");
    AddPhotoFile(state, "/b.jpg");
    state.m_photoAddress = "file:///b.jpg";
    int rowsAtOpening = -1;
    int selectedAtOpening = -1;
    QString addressAtOpening;
    int rowsAfterClear = -1;
    whenModal<CPhotoDlg>([&](CPhotoDlg& dialog) {
        auto* list = control<QListWidget>(dialog, ids::photo::kList);
        rowsAtOpening = list->count();
        selectedAtOpening = list->currentRow();
        addressAtOpening = lineEdit(dialog, ids::photo::kAddressEdit)->text();
        control(dialog, ids::photo::kClearButton)->click();
        // Clearing empties the address together with the list. The next insert is refused with the
        // message about the empty list, which differs from the one for a missing web address.
        rowsAfterClear = list->count();
        QVERIFY(lineEdit(dialog, ids::photo::kAddressEdit)->text().isEmpty());
        control(dialog, ids::photo::kInsert)->click();
        QVERIFY(dialog.isVisible());
        control(dialog, ids::photo::kClose)->click();
    });
    m_host->button(mw::kAddPhotoButton)->click();
    QCOMPARE(rowsAtOpening, 2);
    QCOMPARE(selectedAtOpening, 0);
    QCOMPARE(addressAtOpening, QStringLiteral("file:///b.jpg"));
    QCOMPARE(rowsAfterClear, 0);
    QVERIFY(hasMessage(*m_prompter, "Lotrix", "Na liście nie ma żadnych zdjęć."));
    QCOMPARE(m_host->description(), std::string("opis"));

    // Opened once more to show that the clearing reached the stored state and not just the widget,
    // even though the dialog was closed without inserting.
    int rowsAtReopening = -1;
    whenModal<CPhotoDlg>([&](CPhotoDlg& dialog) {
        rowsAtReopening = control<QListWidget>(dialog, ids::photo::kList)->count();
        dialog.reject();
    });
    m_host->button(mw::kAddPhotoButton)->click();
    QCOMPARE(rowsAtReopening, 0);
}

// The list is filled to its limit of 8 before the dialog opens. The refusal has to come before the
// file question, so the queued answer stays unused and no file request is recorded.
void EditorDialogsTest::ninthPhotoIsRefused() {
    PhotoDialogState& state = m_host->form().m_photoDlg;
    state.m_photoSource = 1;
    for (int i = 0; i < kPhotoListSize; ++i) {
        AddPhotoFile(state, "/" + std::to_string(i) + ".jpg");
    }
    m_prompter->answerFile(QStringLiteral("/9.jpg"));
    int rows = -1;
    whenModal<CPhotoDlg>([&](CPhotoDlg& dialog) {
        control(dialog, ids::photo::kAddButton)->click();
        rows = control<QListWidget>(dialog, ids::photo::kList)->count();
        dialog.reject();
    });
    m_host->button(mw::kAddPhotoButton)->click();
    QCOMPARE(rows, 8);
    QVERIFY(m_prompter->fileRequests.empty());
    QVERIFY(hasMessage(*m_prompter, "Lotrix", "Do listy można dodać tylko 8 zdjęć."));
}

// The main window and the text editor share one marker. Inserting it from the main window ticks
// and locks the box there, and the editor must show its own button ticked and locked as well.
void EditorDialogsTest::galleryCheckInsertsTheMarkerOnce() {
    m_host->check(mw::kGalleryCheck)->click();
    QCOMPARE(m_host->description(), std::string("opis<br><br><tt><GALERIA></tt><br><br>"));
    QVERIFY(m_host->check(mw::kGalleryCheck)->isChecked());
    QVERIFY(!m_host->check(mw::kGalleryCheck)->isEnabled());
    // The editor's field is already set before the editor has been opened for the first time.
    QCOMPARE(m_commands->textEditor().fields().m_galleryInserted, 1);

    // Both values start as the opposite of what is expected, so the checks fail if the callback
    // does not run.
    bool editorCheckEnabled = true;
    bool editorCheckTicked = false;
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        editorCheckEnabled = control(dialog, te::kGalleryButton)->isEnabled();
        editorCheckTicked = control(dialog, te::kGalleryButton)->isChecked();
        dialog.reject();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(!editorCheckEnabled);
    QVERIFY(editorCheckTicked);
}

// A piece can be added with the button or with Enter in the text field, and both empty the field.
// The new-line button writes "<br>" into the input and adds no piece. Bold is switched on between
// the pieces, so only the second one has "font-weight: 700".
void EditorDialogsTest::textEditorAddsPiecesAndSaves() {
    QString afterNewLine;
    QString inputAfterEnter = QStringLiteral("?");
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        textEdit(dialog, te::kTextEdit)->setPlainText(QStringLiteral("Ala"));
        control(dialog, te::kAddPieceButton)->click();
        QVERIFY(textEdit(dialog, te::kTextEdit)->toPlainText().isEmpty());
        textEdit(dialog, te::kTextEdit)->setPlainText(QStringLiteral("ma"));
        control(dialog, te::kNewLineButton)->click();
        afterNewLine = textEdit(dialog, te::kTextEdit)->toPlainText();
        control(dialog, te::kBoldButton)->click();
        QTest::keyClick(textEdit(dialog, te::kTextEdit), Qt::Key_Return);
        inputAfterEnter = textEdit(dialog, te::kTextEdit)->toPlainText();
        control(dialog, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QCOMPARE(afterNewLine, QStringLiteral("ma<br>"));
    QVERIFY(inputAfterEnter.isEmpty());
    QCOMPARE(m_host->description(),
             std::string("opis<p align=\"left\"><font style=\"font-size: 12pt;\" "
                         "face=\"Arial\">Ala</font></p><p align=\"left\"><font "
                         "style=\"font-size: 12pt; font-weight: 700\" "
                         "face=\"Arial\">ma<br></font></p>"));
    QVERIFY(m_prompter->messages.empty());
}

// Adding without text and saving without pieces are each refused with their own message. The piece
// added afterwards is not saved, so the description stays as it was: pieces reach it only through
// saving.
void EditorDialogsTest::textEditorRefusals() {
    bool stayedOpen = false;
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        control(dialog, te::kAddPieceButton)->click();
        control(dialog, te::kSaveAndClose)->click();
        stayedOpen = dialog.isVisible();
        textEdit(dialog, te::kTextEdit)->setPlainText(QStringLiteral("Ala"));
        control(dialog, te::kAddPieceButton)->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(stayedOpen);
    QVERIFY(hasMessage(*m_prompter, "Informacja", "Proszę wpisać tekst."));
    QVERIFY(hasMessage(*m_prompter, "Informacja", "Nie dodałeś żadnego tekstu."));
    QCOMPARE(m_host->description(), std::string("opis"));
}

void EditorDialogsTest::textEditorGalleryMarker() {
    // Only prepares the reading of the button's state. The two variables are filled during the
    // next click that opens the editor, so they must outlive that click and be read after it.
    const auto editorGalleryButton = [](bool& ticked, bool& enabled) {
        whenModal<CTextEditorDlg>([&ticked, &enabled](CTextEditorDlg& dialog) {
            ticked = control(dialog, te::kGalleryButton)->isChecked();
            enabled = control(dialog, te::kGalleryButton)->isEnabled();
        });
    };
    QString code;
    // Queued before the editor opens: the inserted marker is code that Escape would throw away,
    // and the editor asks about that.
    m_prompter->answerQuestion(QStringLiteral("Odrzuć"));
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        control(dialog, te::kGalleryButton)->click();
        code = textEdit(dialog, te::kCodeEdit)->toPlainText();
        QVERIFY(!control(dialog, te::kGalleryButton)->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    m_host->button(mw::kTextEditorButton)->click();
    QCOMPARE(code, QStringLiteral("<br><tt><GALERIA></tt><br>"));
    // The marker went with the thrown-away code: neither button is taken.
    QCOMPARE(m_host->description(), std::string("opis"));
    QVERIFY(m_host->check(mw::kGalleryCheck)->isEnabled());
    QCOMPARE(m_host->form().m_insertGallery, 0);
    // Preset to the opposite of the expected state, so that an opening in which nothing is read
    // cannot pass.
    bool ticked = true;
    bool enabled = false;
    editorGalleryButton(ticked, enabled);
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(!ticked);
    QVERIFY(enabled);

    // The marker removed from the code by hand frees the button at once.
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        control(dialog, te::kGalleryButton)->click();
        // Replaces the whole code by text without a marker. The button's state follows what the
        // code holds now, not whether the button was clicked before, so it is free again while the
        // editor is still open.
        textEdit(dialog, te::kCodeEdit)->setPlainText(QStringLiteral("<hr>"));
        ticked = control(dialog, te::kGalleryButton)->isChecked();
        enabled = control(dialog, te::kGalleryButton)->isEnabled();
        control(dialog, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(!ticked);
    QVERIFY(enabled);
    QCOMPARE(m_host->description(), std::string("opis<hr>"));
    QCOMPARE(m_host->form().m_insertGallery, 0);
    QVERIFY(m_host->check(mw::kGalleryCheck)->isEnabled());

    // This time the code is saved with its marker. It becomes part of the description, sets
    // m_insertGallery and locks the check box of the main window as well as the editor's button.
    whenModal<CTextEditorDlg>([](CTextEditorDlg& dialog) {
        control(dialog, te::kGalleryButton)->click();
        control(dialog, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QCOMPARE(m_host->description(), std::string("opis<hr><br><tt><GALERIA></tt><br>"));
    QCOMPARE(m_host->form().m_insertGallery, 1);
    QVERIFY(m_host->check(mw::kGalleryCheck)->isChecked());
    QVERIFY(!m_host->check(mw::kGalleryCheck)->isEnabled());
    editorGalleryButton(ticked, enabled);
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(ticked);
    QVERIFY(!enabled);

    // Deleted from the description by hand, the marker frees both again.
    m_host->setDescription("opis<hr><br><tt></tt><br>");
    QVERIFY(!m_host->check(mw::kGalleryCheck)->isChecked());
    QVERIFY(m_host->check(mw::kGalleryCheck)->isEnabled());
    editorGalleryButton(ticked, enabled);
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(!ticked);
    QVERIFY(enabled);
    // The main window puts two "<br>" on each side of the marker, while the editor puts one. The
    // emptied tags of the old marker stay where they are.
    m_host->check(mw::kGalleryCheck)->click();
    QCOMPARE(m_host->description(),
             std::string("opis<hr><br><tt></tt><br><br><br><tt><GALERIA></tt><br><br>"));
    QVERIFY(!m_host->check(mw::kGalleryCheck)->isEnabled());
}

void EditorDialogsTest::textEditorAsksBeforeThrowingPiecesAway() {
    // Without pieces Escape closes at once.
    bool closed = false;
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        // Text that was typed but not added is not a piece, so it is dropped without a question.
        textEdit(dialog, te::kTextEdit)->setPlainText(QStringLiteral("nie dodany"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        closed = !dialog.isVisible();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(closed);
    QVERIFY(m_prompter->questions.empty());

    // Kept: the pieces are still there and can be saved.
    bool keptOpen = false;
    m_prompter->answerQuestion(QStringLiteral("Anuluj"));
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        textEdit(dialog, te::kTextEdit)->setPlainText(QStringLiteral("Ala"));
        control(dialog, te::kAddPieceButton)->click();
        // close() returns false when the dialog refuses to close. The title bar's way out
        // therefore asks the same question as Escape, and "Anuluj" keeps the dialog open.
        QVERIFY(!dialog.close());
        keptOpen = dialog.isVisible();
        control(dialog, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(keptOpen);
    // Still one question: saving the pieces afterwards asks nothing.
    QCOMPARE(m_prompter->questions.size(), std::size_t{1});
    QCOMPARE(m_prompter->questions[0].caption, QStringLiteral("Lotrix"));
    QCOMPARE(m_prompter->questions[0].text, QStringLiteral("Odrzucić dodany tekst?"));
    QCOMPARE(m_prompter->questions[0].buttons,
             (QStringList{QStringLiteral("Odrzuć"), QStringLiteral("Anuluj")}));
    QVERIFY(m_host->description().find(">Ala</font>") != std::string::npos);

    // Thrown away on the user's word only.
    const std::string before = m_host->description();
    m_prompter->answerQuestion(QStringLiteral("Odrzuć"));
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        textEdit(dialog, te::kTextEdit)->setPlainText(QStringLiteral("Ola"));
        control(dialog, te::kAddPieceButton)->click();
        // The second question is answered with "Odrzuć", so the dialog closes and the new piece
        // never reaches the description.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        closed = !dialog.isVisible();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QVERIFY(closed);
    QCOMPARE(m_prompter->questions.size(), std::size_t{2});
    QCOMPARE(m_host->description(), before);
}

// Unlike in the text field, Enter in the code field starts a new line and adds no piece. With the
// text field empty, an attempt to add one would bring a message, so the empty message list proves
// that none was made. Code written by hand can be saved without any piece.
void EditorDialogsTest::enterInTheCodeBreaksTheLine() {
    QString code;
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        auto* edit = textEdit(dialog, te::kCodeEdit);
        edit->setPlainText(QStringLiteral("<hr>"));
        edit->moveCursor(QTextCursor::End);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("<b>"));
        code = edit->toPlainText();
        control(dialog, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QCOMPARE(code, QStringLiteral("<hr>\n<b>"));
    QVERIFY(m_prompter->messages.empty());
    QCOMPARE(m_host->description(), std::string("opis<hr>\n<b>"));
}

void EditorDialogsTest::textEditorModesAndCollapse() {
    // Collects the enabled state of a group of controls of different classes. A result without
    // true means that the whole group is disabled, and one without false that the whole group is
    // enabled, so a mixed group fails either check.
    const auto enabled = [](QWidget& dialog, const auto& controls) {
        QList<bool> states;
        for (int id : controls) {
            states << control<QWidget>(dialog, id)->isEnabled();
        }
        return states;
    };
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        // The controls that are of use only in neon mode. They must all be enabled in that mode
        // and disabled in the other two.
        const std::initializer_list<int> neonOnly = {
            te::kDirectionRadios[0], te::kDirectionRadios[1], te::kDelayEdit,
            te::kAmountEdit,         te::kBehaviourRadios[0], te::kBehaviourRadios[1],
            te::kBehaviourRadios[2], te::kNeonColourButton};
        QCOMPARE(control<QGroupBox>(dialog, te::kTextGroup)->title(),
                 QStringLiteral("Wpisz tekst:"));
        QCOMPARE(control<QLabel>(dialog, te::kColourLabel)->text(), QStringLiteral("Kolor tekstu"));
        QVERIFY(!enabled(dialog, neonOnly).contains(true));
        QVERIFY(!control<QWidget>(dialog, te::kLinkEdit)->isEnabled());
        QVERIFY(!enabled(dialog, te::kAlignButtons).contains(false));

        // Neon mode changes the captions, enables its own controls and in turn locks the alignment
        // buttons.
        control(dialog, te::kModeRadios[1])->click();
        QCOMPARE(control<QGroupBox>(dialog, te::kTextGroup)->title(),
                 QStringLiteral("Wpisz treść neonu:"));
        QCOMPARE(control<QLabel>(dialog, te::kColourLabel)->text(), QStringLiteral("Kolor neonu"));
        QVERIFY(!enabled(dialog, neonOnly).contains(false));
        QVERIFY(!enabled(dialog, te::kAlignButtons).contains(true));

        // Link mode is the only one that enables the link field, and it disables the neon controls
        // again.
        control(dialog, te::kModeRadios[2])->click();
        QCOMPARE(control<QGroupBox>(dialog, te::kTextGroup)->title(),
                 QStringLiteral("Wpisz tytuł linku:"));
        QCOMPARE(control<QLabel>(dialog, te::kColourLabel)->text(), QStringLiteral("Kolor linku"));
        QVERIFY(control<QWidget>(dialog, te::kLinkEdit)->isEnabled());
        QVERIFY(!enabled(dialog, neonOnly).contains(true));
        lineEdit(dialog, te::kLinkEdit)->setText(QStringLiteral("sklep.pl"));
        control(dialog, te::kAlignButtons[2])->click();
        textEdit(dialog, te::kTextEdit)->setPlainText(QStringLiteral("Sklep"));
        control(dialog, te::kAddPieceButton)->click();

        const int expandedHeight = dialog.height();
        control(dialog, te::kCollapseButton)->click();
        QCOMPARE(control(dialog, te::kCollapseButton)->text(), QStringLiteral("Rozwiń"));
        QVERIFY(dialog.isCollapsed());
        QVERIFY(dialog.height() < expandedHeight);
        // The button must stay inside the reduced window, or the user could not expand it again.
        QVERIFY(control(dialog, te::kCollapseButton)->geometry().bottom() < dialog.height());
        control(dialog, te::kCollapseButton)->click();
        QCOMPARE(control(dialog, te::kCollapseButton)->text(), QStringLiteral("Zwiń"));
        QCOMPARE(dialog.height(), expandedHeight);
        // Saved while collapsed on purpose, so that the next opening can show that it starts
        // expanded.
        control(dialog, te::kCollapseButton)->click();
        control(dialog, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QCOMPARE(m_host->description(),
             std::string("opis<p align=\"center\"><a href=\"http://sklep.pl\"><span "
                         "style=\"font-size: 12pt;\"><font face=\"Arial\">Sklep</font></span></a>"
                         "</p>"));

    // A new opening goes back to the text mode, the first alignment and the expanded window, but
    // the link address stays from the last time.
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        QVERIFY(!dialog.isCollapsed());
        QVERIFY(control(dialog, te::kModeRadios[0])->isChecked());
        QVERIFY(control(dialog, te::kAlignButtons[0])->isChecked());
        QCOMPARE(lineEdit(dialog, te::kLinkEdit)->text(), QStringLiteral("sklep.pl"));
        QCOMPARE(control<QComboBox>(dialog, te::kSizeCombo)->currentText(), QStringLiteral("12"));
        QCOMPARE(control<QComboBox>(dialog, te::kFontCombo)->currentText(),
                 QStringLiteral("Arial (standardowa)"));
        dialog.reject();
    });
    m_host->button(mw::kTextEditorButton)->click();
}

// Each setting is given a value that can be recognised in the result: a delay of 120 becomes
// scrolldelay, an amount of 4 scrollamount, the second direction "right" and the second behaviour
// "slide".
void EditorDialogsTest::textEditorNeonTakesEveryControl() {
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        control(dialog, te::kModeRadios[1])->click();
        auto* font = control<QComboBox>(dialog, te::kFontCombo);
        // findText returns -1 for an entry that does not exist, and setting that index would leave
        // the box without a choice. The test therefore needs "Tahoma" here and "100" below to be
        // in the lists.
        font->setCurrentIndex(font->findText(QStringLiteral("Tahoma")));
        auto* size = control<QComboBox>(dialog, te::kSizeCombo);
        size->setCurrentIndex(size->findText(QStringLiteral("100")));
        for (int id : {te::kBoldButton, te::kUnderlineButton, te::kDirectionRadios[1],
                       te::kBehaviourRadios[1]}) {
            control(dialog, id)->click();
        }
        control<QSpinBox>(dialog, te::kDelayEdit)->setValue(120);
        control<QSpinBox>(dialog, te::kAmountEdit)->setValue(4);
        textEdit(dialog, te::kTextEdit)->setPlainText(QStringLiteral("Promocja"));
        control(dialog, te::kAddPieceButton)->click();
        control(dialog, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QCOMPARE(m_host->description(),
             std::string("opis<font face=\"Tahoma\"  style=\"font-size: 100pt; font-weight: 700; "
                         "text-decoration: underline\"><marquee scrollamount=\"4\" "
                         "scrolldelay=\"120\" direction=\"right\" behavior=\"slide\"><b><i>"
                         "Promocja</i></b></marquee></font>"));
}

// Two dialogs are opened from within the editor. The callback for each is registered right before
// the click that opens it, because that click returns only after the inner dialog has closed.
void EditorDialogsTest::textEditorColourAndOwnPhotoDialog() {
    m_prompter->answerFile(QStringLiteral("/x.jpg"));
    QString colourText;
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& editor) {
        // The swatch of row 0, column 1.
        whenModal<CPaletteDlg>([](CPaletteDlg& palette) { control(palette, 1002)->click(); });
        control(editor, te::kTextColourButton)->click();
        colourText = control<QLabel>(editor, te::kTextColourText)->text();

        whenModal<CPhotoDlg>([](CPhotoDlg& photo) {
            control(photo, ids::photo::kGallerySourceRadio)->click();
            control(photo, ids::photo::kAddButton)->click();
            control(photo, ids::photo::kInsert)->click();
        });
        control(editor, te::kAddPhotoButton)->click();
        textEdit(editor, te::kTextEdit)->setPlainText(QStringLiteral("x"));
        control(editor, te::kAddPieceButton)->click();
        control(editor, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    QCOMPARE(colourText, QStringLiteral("#FF99FF"));
    // The main list takes up the indices 0 to 7 even when it is empty, so the editor's first photo
    // is 8 + 0 = pictures_big[8]. The photo went into the code straight from its dialog and stands
    // before the text piece, which was added later.
    QCOMPARE(m_host->description(),
             std::string("opis<p align=center><script>document.write('<img border=\"0\" "
                         "src=\"'+pictures_big[8]+'\">');</script></p><p align=\"left\"><font "
                         "color=\"#FF99FF\" style=\"font-size: 12pt;\" "
                         "face=\"Arial\">x</font></p>"));
    // The editor's list follows the main one in the picture array, and the
    // preview learns its addresses.
    QCOMPARE(m_host->form().m_editorPhotoUrls[0], std::string("file:///x.jpg"));
    // The editor has a photo dialog with a state of its own: a photo added there marks only that
    // state, and the main window's list and mark remain untouched.
    QCOMPARE(m_commands->textEditor().photoDialog().state().m_galleryPicturesUsed,
             std::string("tak"));
    QCOMPARE(m_host->form().m_photoDlg.m_galleryPicturesUsed, std::string("nie"));
    QVERIFY(m_host->form().m_photoDlg.m_photoNames[0].empty());
}

// Follows the keywords through using, unticking, cancelling and emptying. The form holds them as
// one text with a space after each keyword, also after the last, while the file keeps them as
// separate entries, so "górski rower" is still one keyword when loaded.
void EditorDialogsTest::keywordsDialog() {
    int rowsAtFirstOpening = -1;
    whenModal<CKeywordsDlg>([&](CKeywordsDlg& dialog) {
        rowsAtFirstOpening = control<QListWidget>(dialog, ids::keywords::kList)->count();
        // The field is still empty here, so this click must add nothing; the stored list later has
        // only the two typed keywords.
        control(dialog, ids::keywords::kAddButton)->click();
        lineEdit(dialog, ids::keywords::kNewKeywordEdit)->setText(QStringLiteral("rower"));
        control(dialog, ids::keywords::kAddButton)->click();
        QVERIFY(lineEdit(dialog, ids::keywords::kNewKeywordEdit)->text().isEmpty());
        lineEdit(dialog, ids::keywords::kNewKeywordEdit)->setText(QStringLiteral("górski rower"));
        // Enter in the field adds the keyword and leaves the dialog open, as the button used next
        // shows.
        QTest::keyClick(lineEdit(dialog, ids::keywords::kNewKeywordEdit), Qt::Key_Return);
        control(dialog, ids::keywords::kUseButton)->click();
    });
    m_host->check(mw::kKeywordsCheck)->click();
    QCOMPARE(rowsAtFirstOpening, 0);
    QCOMPARE(m_host->form().m_keywords, std::string("rower górski rower "));
    QVERIFY(m_host->check(mw::kKeywordsCheck)->isChecked());
    const std::vector<std::string> stored{"rower", "górski rower"};
    QCOMPARE(KeywordsFile::load(m_appDir, test::quietReading()), stored);

    // Taking the tick away opens no dialog and leaves the keywords in the form.
    m_host->check(mw::kKeywordsCheck)->click();
    QCOMPARE(m_host->form().m_keywords, std::string("rower górski rower "));

    QStringList rebuilt;
    whenModal<CKeywordsDlg>([&](CKeywordsDlg& dialog) {
        auto* list = control<QListWidget>(dialog, ids::keywords::kList);
        for (int i = 0; i < list->count(); ++i) {
            rebuilt << list->item(i)->text();
        }
        // A double click on an entry removes it. The signal is emitted directly, which spares the
        // test from finding the row's place on the screen.
        emit list->itemDoubleClicked(list->item(0));
        QCOMPARE(list->count(), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    m_host->check(mw::kKeywordsCheck)->click();
    QCOMPARE(rebuilt, (QStringList{QStringLiteral("rower"), QStringLiteral("górski rower")}));
    // Cancelling empties the form's keywords and clears the tick, but the file is not written, so
    // the entry removed in the dialog is still stored.
    QVERIFY(m_host->form().m_keywords.empty());
    QVERIFY(!m_host->check(mw::kKeywordsCheck)->isChecked());
    QCOMPARE(KeywordsFile::load(m_appDir, test::quietReading()), stored);

    whenModal<CKeywordsDlg>([&](CKeywordsDlg& dialog) {
        // The rows are removed from the widget itself, so using the list now stores what it shows,
        // which is nothing.
        control<QListWidget>(dialog, ids::keywords::kList)->clear();
        control(dialog, ids::keywords::kUseButton)->click();
    });
    m_host->check(mw::kKeywordsCheck)->click();
    QVERIFY(m_host->form().m_keywords.empty());
    QVERIFY(KeywordsFile::load(m_appDir, test::quietReading()).empty());
}

void EditorDialogsTest::rightClickDialog() {
    // What the window's start-up hands over from the file.
    m_commands->rightClickDialog().m_alertText = "Stare";
    QString firstField;
    whenModal<CRightClickDlg>([&](CRightClickDlg& dialog) {
        firstField = lineEdit(dialog, ids::rightClick::kAlertEdit)->text();
        // The per cent sign would show if the text were passed on as a format string; it has to
        // come through unchanged.
        lineEdit(dialog, ids::rightClick::kAlertEdit)->setText(QStringLiteral("Nie kopiuj 100%"));
        control(dialog, ids::kOk)->click();
    });
    m_host->check(mw::kBlockRightClickCheck)->click();
    QCOMPARE(firstField, QStringLiteral("Stare"));
    QCOMPARE(m_host->form().m_rightClickText, std::string("Nie kopiuj 100%"));
    QCOMPARE(RightClickFile::load(m_appDir, test::quietReading()), std::string("Nie kopiuj 100%"));
    QVERIFY(m_host->check(mw::kBlockRightClickCheck)->isChecked());

    // Only clears the tick, so that the next click opens the dialog again. The message text in the
    // form stays.
    m_host->check(mw::kBlockRightClickCheck)->click();
    QCOMPARE(m_host->form().m_rightClickText, std::string("Nie kopiuj 100%"));

    QString secondField;
    whenModal<CRightClickDlg>([&](CRightClickDlg& dialog) {
        secondField = lineEdit(dialog, ids::rightClick::kAlertEdit)->text();
        lineEdit(dialog, ids::rightClick::kAlertEdit)->setText(QStringLiteral("inny"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    m_host->check(mw::kBlockRightClickCheck)->click();
    QCOMPARE(secondField, QStringLiteral("Nie kopiuj 100%"));
    // After a cancel the form falls back to the default message "zablokowane", while the file
    // keeps the text saved last. The typed "inny" is lost.
    QCOMPARE(m_host->form().m_rightClickText, std::string("zablokowane"));
    QVERIFY(!m_host->check(mw::kBlockRightClickCheck)->isChecked());
    QCOMPARE(RightClickFile::load(m_appDir, test::quietReading()), std::string("Nie kopiuj 100%"));
    QVERIFY(m_host->sink.messages.empty());

    // An emptied field is stored and used as it is, not as the default message.
    whenModal<CRightClickDlg>([](CRightClickDlg& dialog) {
        lineEdit(dialog, ids::rightClick::kAlertEdit)->clear();
        control(dialog, ids::kOk)->click();
    });
    m_host->check(mw::kBlockRightClickCheck)->click();
    QCOMPARE(m_host->form().m_rightClickText, std::string());
    // Looks at the file itself: a size of 0 shows that the empty text was really written, and
    // file_size throws if the file does not exist.
    QCOMPARE(std::filesystem::file_size(m_appDir + "blokada.dk"), std::uintmax_t{0});
}

// A QLineEdit takes at most 32767 characters by default, so a text of 40000 would be cut when
// shown and then stored short. The dialog has to raise that limit, and the full length must
// survive both showing and accepting.
void EditorDialogsTest::lineEditsKeepLongTexts() {
    const std::string longText(40000, 'x');
    m_commands->rightClickDialog().m_alertText = longText;
    int shownLength = 0;
    whenModal<CRightClickDlg>([&](CRightClickDlg& dialog) {
        shownLength =
            static_cast<int>(lineEdit(dialog, ids::rightClick::kAlertEdit)->text().size());
        control(dialog, ids::kOk)->click();
    });
    m_host->check(mw::kBlockRightClickCheck)->click();
    QCOMPARE(shownLength, 40000);
    QCOMPARE(m_host->form().m_rightClickText, longText);
}

// Goes through the panel dialog five times in a row: cancelled with nothing set, accepted with
// Enter, accepted unchanged, and cancelled after edits, each starting from what the one before
// left behind.
void EditorDialogsTest::panelDialog() {
    QString firstCode = QStringLiteral("?");
    bool firstPlaceShown = false;
    whenModal<CPanelDlg>([&](CPanelDlg& dialog) {
        firstCode = textEdit(dialog, ids::panel::kCodeEdit)->toPlainText();
        firstPlaceShown = control(dialog, ids::panel::kPlaceRadios[0])->isChecked();
        dialog.reject();
    });
    m_host->check(mw::kPanelCheck)->click();
    QVERIFY(firstCode.isEmpty());
    QVERIFY(firstPlaceShown);

    // Set directly in the form to show that the dialog takes its fields from there when it opens.
    m_host->form().m_panelCode = "<b>panel</b>";
    m_host->form().m_panelPlace = 1;
    QString shownCode;
    bool placeShown = false;
    whenModal<CPanelDlg>([&](CPanelDlg& dialog) {
        shownCode = textEdit(dialog, ids::panel::kCodeEdit)->toPlainText();
        placeShown = control(dialog, ids::panel::kPlaceRadios[1])->isChecked();
        textEdit(dialog, ids::panel::kCodeEdit)->setPlainText(QStringLiteral("<i>aukcje</i>"));
        control(dialog, ids::panel::kPlaceRadios[2])->click();
        // Enter in this code field accepts the dialog and adds no line break, unlike in the code
        // field of the text editor.
        QTest::keyClick(textEdit(dialog, ids::panel::kCodeEdit), Qt::Key_Return);
    });
    m_host->check(mw::kPanelCheck)->click();
    QCOMPARE(shownCode, QStringLiteral("<b>panel</b>"));
    QVERIFY(placeShown);
    // Choosing the third place, number 2, puts the code into the description at the moment the
    // dialog is accepted.
    QCOMPARE(m_host->description(), std::string("opis<i>aukcje</i>"));
    QVERIFY(m_host->check(mw::kPanelCheck)->isChecked());
    // A separate form that is given only the directory, so the values checked below can have come
    // only from the file.
    AuctionForm stored;
    stored.m_appDir = m_appDir;
    PanelFile::load(stored, test::quietReading());
    QCOMPARE(stored.m_panelCode, std::string("<i>aukcje</i>"));
    QCOMPARE(stored.m_panelPlace, 2);

    // The box has to be unticked first, as only ticking it opens the dialog. Unticking does not
    // take the panel out of the description, so accepting again appends a second copy.
    m_host->check(mw::kPanelCheck)->click();
    whenModal<CPanelDlg>([](CPanelDlg& dialog) { control(dialog, ids::kOk)->click(); });
    m_host->check(mw::kPanelCheck)->click();
    QCOMPARE(m_host->description(), std::string("opis<i>aukcje</i><i>aukcje</i>"));

    m_host->check(mw::kPanelCheck)->click();
    whenModal<CPanelDlg>([](CPanelDlg& dialog) {
        textEdit(dialog, ids::panel::kCodeEdit)->setPlainText(QStringLiteral("zmiana"));
        control(dialog, ids::panel::kPlaceRadios[0])->click();
        control(dialog, ids::kCancel)->click();
    });
    m_host->check(mw::kPanelCheck)->click();
    // The cancel clears the tick and drops both edits: code and place in the form, the description
    // and the stored code are the same as before.
    QVERIFY(!m_host->check(mw::kPanelCheck)->isChecked());
    QCOMPARE(m_host->description(), std::string("opis<i>aukcje</i><i>aukcje</i>"));
    QCOMPARE(m_host->form().m_panelCode, std::string("<i>aukcje</i>"));
    QCOMPARE(m_host->form().m_panelPlace, 2);
    PanelFile::load(stored, test::quietReading());
    QCOMPARE(stored.m_panelCode, std::string("<i>aukcje</i>"));
}

// QPlainTextEdit::toPlainText turns the no-break space U+00A0 into an ordinary space, so the
// dialogs must read these fields in another way. Line breaks must still arrive as "\n".
void EditorDialogsTest::multiLineFieldsKeepNoBreakSpaces() {
    const QString typed = QString::fromUtf8("w\u00A0domu\n100\u00A0zł");
    whenModal<CTextEditorDlg>([&](CTextEditorDlg& dialog) {
        textEdit(dialog, te::kTextEdit)->setPlainText(typed);
        control(dialog, te::kAddPieceButton)->click();
        control(dialog, te::kSaveAndClose)->click();
    });
    m_host->button(mw::kTextEditorButton)->click();
    // Checks the editor's own field and not the description, because the description also passes
    // through a QPlainTextEdit and could change the spaces by itself.
    QCOMPARE(m_commands->textEditor().fields().m_generatedCode,
             std::string("<p align=\"left\"><font style=\"font-size: 12pt;\" face=\"Arial\">"
                         "w\u00A0domu\n100\u00A0zł</font></p>"));

    whenModal<CPanelDlg>([&](CPanelDlg& dialog) {
        textEdit(dialog, ids::panel::kCodeEdit)->setPlainText(typed);
        control(dialog, ids::kOk)->click();
    });
    m_host->check(mw::kPanelCheck)->click();
    QCOMPARE(m_host->form().m_panelCode, std::string("w\u00A0domu\n100\u00A0zł"));
}

// The test class is defined in this source file, so the moc output with its slots is included
// right after the main function.
QTEST_MAIN(EditorDialogsTest)
#include "EditorDialogsTest.moc"
