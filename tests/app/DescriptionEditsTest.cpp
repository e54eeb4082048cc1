// The description as the seller edits it: inserts that Ctrl+Z takes back,
// pushes that keep every field's undo history, and the gallery boxes that
// follow the marker really in the text.
#include "WindowTestSupport.h"
#include "editors/GalleryMarker.h"
#include "support/DialogControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <optional>

using namespace lotrix;
using lotrix::test::whenModal;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

// Runs `fill` on the dialog that the window's button opens, then confirms
// it with the dialog's button `confirm`.
void confirmNextDialog(const std::function<void(QDialog&)>& fill, int confirm) {
    // Both values are captured by copy, because the step runs after this function has returned,
    // when a reference to `fill` might no longer be valid.
    whenModal([fill, confirm](QDialog& dialog) {
        fill(dialog);
        test::control(dialog, confirm)->click();
    });
}

void setLine(QDialog& dialog, int id, const QString& text) {
    test::control<QLineEdit>(dialog, id)->setText(text);
}

int galleryMarkers(const std::optional<std::string>& page) {
    // -1 stands for a page that was not created, so that failure can never pass for a page with no
    // marker, which gives 0.
    return page ? static_cast<int>(QString::fromStdString(*page).count(u"<GALERIA>")) : -1;
}

void undo(QWidget* field) {
    // The key goes to the field itself, so the undo runs through the widget's own key handling, as
    // it does for the seller.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

class DescriptionEditsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::cancelPendingSteps(); }

    // Each row pairs a button with the exact text it must add. The three that open a dialog depend
    // on the values the test fills in there, so the two have to be changed together.
    void insertIsOneUndoableEdit_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("do lewej") << mw::kAlignLeftButton << "<p align=\"left\">";
        QTest::newRow("wyśrodkuj") << mw::kCentreButton << "<p align=\"center\">";
        QTest::newRow("do prawej") << mw::kAlignRightButton << "<p align=\"right\">";
        QTest::newRow("wyjustuj") << mw::kJustifyButton << "<p align=\"justify\">";
        QTest::newRow("nowa linijka") << mw::kNewLineButton << "<br>";
        QTest::newRow("link") << mw::kAddLinkButton << "<a href=\"http://a.pl\">A</a>";
        QTest::newRow("photo") << mw::kAddPhotoButton
                               << "<p align=\"center\"><img src=\"http://a.pl/z.jpg\"></p>";
        QTest::newRow("text editor")
            << mw::kTextEditorButton
            << "<p align=\"left\"><font style=\"font-size: 12pt;\" face=\"Arial\">Ala</font></p>";
        QTest::newRow("gallery") << mw::kGalleryCheck
                                 << QString::fromUtf8(kDescriptionGalleryMarker);
    }

    void insertIsOneUndoableEdit() {
        QFETCH(int, button);
        QFETCH(QString, inserted);
        WindowFixture f("undo-insert");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* description = f.control<QPlainTextEdit>(mw::kDescriptionEdit);
        description->setFocus();
        QTest::keyClicks(description, QStringLiteral("abc"));
        // The cursor is moved away from the end on purpose: the text expected below is "abc"
        // followed by the insert, so an insert at the cursor would fail.
        description->moveCursor(QTextCursor::Start);

        // Only these three buttons open a dialog. Its step has to be set up before the click,
        // since the click does not return until a modal dialog is closed.
        switch (button) {
        case mw::kAddLinkButton:
            confirmNextDialog(
                [](QDialog& d) {
                    setLine(d, ids::link::kTitleEdit, QStringLiteral("A"));
                    setLine(d, ids::link::kUrlEdit, QStringLiteral("http://a.pl"));
                },
                ids::kOk);
            break;
        case mw::kAddPhotoButton:
            confirmNextDialog(
                [](QDialog& d) {
                    setLine(d, ids::photo::kAddressEdit, QStringLiteral("http://a.pl/z.jpg"));
                },
                ids::photo::kInsert);
            break;
        case mw::kTextEditorButton:
            confirmNextDialog(
                [](QDialog& d) {
                    test::control<QPlainTextEdit>(d, ids::textEditor::kTextEdit)
                        ->setPlainText(QStringLiteral("Ala"));
                    test::control(d, ids::textEditor::kAddPieceButton)->click();
                },
                ids::textEditor::kSaveAndClose);
            break;
        default:
            break;
        }
        f.click(button);

        QCOMPARE(f.text(mw::kDescriptionEdit), QStringLiteral("abc") + inserted);
        QCOMPARE(f.window->focusWidget(), description);
        // The cursor must end up behind the insert: for the new line button the text is "abc<br>",
        // so the position is 3 + 4 = 7.
        QCOMPARE(description->textCursor().position(), int(f.text(mw::kDescriptionEdit).size()));
        // One undo must remove the whole insert and nothing else; an insert made of several edits
        // would leave a part of it behind.
        undo(description);
        QCOMPARE(f.text(mw::kDescriptionEdit), QStringLiteral("abc"));
        // The typing before the insert is still in the history.
        undo(description);
        // How many typed letters one undo takes back is up to Qt's merging of keystrokes, so the
        // test asks only that at least one of the three is gone.
        QVERIFY(f.text(mw::kDescriptionEdit).size() < 3);
        QVERIFY(f.prompter.messages.empty());
    }

    // Creating the page pulls and pushes every field; the text each shows
    // is the same, so Ctrl+Z still takes back what was typed.
    void pushOfAnUnchangedFieldKeepsItsHistory_data() {
        QTest::addColumn<int>("field");
        QTest::newRow("phone") << mw::kPhoneEdit;
        QTest::newRow("duration") << mw::kPageEnterTime;
        QTest::newRow("description") << mw::kDescriptionEdit;
        QTest::newRow("terms") << mw::kTermsEdit;
    }

    void pushOfAnUnchangedFieldKeepsItsHistory() {
        QFETCH(int, field);
        WindowFixture f("undo-push");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* widget = f.control<QWidget>(field);
        widget->setFocus();
        // Kept to make sure that the typing really changed the field; without a change the undo
        // check at the end would prove nothing.
        const QString before = f.text(field);
        // Single-line fields are emptied first, so the typed digit is all they hold; the
        // multi-line ones keep their text and gain the digit.
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->clear();
        }
        QTest::keyClicks(widget, QStringLiteral("7"));
        const QString typed = f.text(field);
        QVERIFY(typed != before);
        // Setting a Qt text field's whole text clears its undo history, even when the new text
        // equals the old, so the push has to leave such a field alone.
        QVERIFY(f.window->createPage());
        QCOMPARE(f.text(field), typed);
        undo(widget);
        QVERIFY(f.text(field) != typed);
    }

    void galleryCheckFollowsTheMarkerInTheDescription() {
        WindowFixture f("gallery-follows");
        auto* gallery = f.control<QCheckBox>(mw::kGalleryCheck);
        f.click(mw::kGalleryCheck);
        QVERIFY(gallery->isChecked());
        // While the marker is in the text the box is locked, so a second click cannot insert
        // another one.
        QVERIFY(!gallery->isEnabled());
        QCOMPARE(galleryMarkers(f.window->createPage()), 1);

        // Deleted by hand: the box is free again and the page places the
        // gallery itself.
        f.setText(mw::kDescriptionEdit, QStringLiteral("opis bez galerii"));
        QVERIFY(!gallery->isChecked());
        QVERIFY(gallery->isEnabled());
        // The count stays at 1 with the marker gone from the description, and the form's flag
        // below is 0, so placing the gallery does not count as the seller's choice.
        QCOMPARE(galleryMarkers(f.window->createPage()), 1);
        QCOMPARE(f.window->form().m_insertGallery, 0);

        // Typed by hand, the marker counts as placed.
        f.setText(mw::kDescriptionEdit, QStringLiteral("a <GALERIA> b"));
        QVERIFY(gallery->isChecked());
        QVERIFY(!gallery->isEnabled());
        // Still one: the page must not add its own gallery to the marker that was typed.
        QCOMPARE(galleryMarkers(f.window->createPage()), 1);
    }

    void editorGalleryThrownAwayTakesNeitherBox() {
        WindowFixture f("gallery-editor-escape");
        // Scripted before the editor opens, because Escape with an unsaved change asks its
        // question while the click on the button is still running.
        f.prompter.answerQuestion(QStringLiteral("Odrzuć"));
        whenModal([](QDialog& editor) {
            test::control(editor, ids::textEditor::kGalleryButton)->click();
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        f.click(mw::kTextEditorButton);
        QVERIFY(f.control<QCheckBox>(mw::kGalleryCheck)->isEnabled());
        QVERIFY(!f.control<QCheckBox>(mw::kGalleryCheck)->isChecked());
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});

        // Starts as false, so the test also fails if the second editor never opens and the step
        // never runs.
        bool free = false;
        whenModal([&free](QDialog& editor) {
            free = test::control(editor, ids::textEditor::kGalleryButton)->isEnabled() &&
                   !test::control(editor, ids::textEditor::kGalleryButton)->isChecked();
        });
        f.click(mw::kTextEditorButton);
        QVERIFY(free);
        // The discarded marker must not have reached the form either, not only the boxes.
        QVERIFY(f.window->form().m_description.find(kGalleryMarker) == std::string::npos);
    }
};

QTEST_MAIN(DescriptionEditsTest)
#include "DescriptionEditsTest.moc"
