/*
 * Drives the text field of the marketplace dialog with synthetic keys, button clicks and a
 * clipboard paste, then compares the markup held in the dialog's description. The tests open their
 * own window fixture with the sections they need and find widgets by object name. The field gets
 * the focus before keys are sent, since shortcuts such as Ctrl+Z depend on where the focus is. The
 * widget, its parsed blocks and the stored markup have to agree, so a change in one of them
 * usually shows up as a mismatch with another.
 */
#include "app/WindowTestSupport.h"
#include "conversion/TextBlocks.h"
#include "description/StoredDescription.h"
#include "marketplace/EditorFixture.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "sectioneditor/SectionTextEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

using namespace lotrix;
using lotrix::test::openEdited;
using lotrix::test::part;
using lotrix::test::WindowFixture;

namespace {

namespace mp = marketplace;

// Reads the markup from the dialog's description, not from the widget, so a passing comparison
// also proves that the edit reached the model. The text has to be the first item of its section; a
// missing section or item makes at() throw.
std::string storedText(CMarketplaceDlg* dialog, std::size_t section = 0) {
    return dialog->description().sections.at(section).items.at(0).value;
}

// The format buttons a script names: "[1]" a heading 1, "[b]" a bulleted
// item; "[B]" bold; "[up]" the caret a line up.
const std::pair<QString, QString> kButtons[] = {
    {QStringLiteral("[1]"), QStringLiteral("marketplaceHeading1")},
    {QStringLiteral("[2]"), QStringLiteral("marketplaceHeading2")},
    {QStringLiteral("[p]"), QStringLiteral("marketplaceParagraph")},
    {QStringLiteral("[b]"), QStringLiteral("marketplaceBulletList")},
    {QStringLiteral("[n]"), QStringLiteral("marketplaceNumberedList")},
    {QStringLiteral("[B]"), QStringLiteral("marketplaceBold")}};

// Types the script into the field: text, "\n" as Enter, buttons as above.
void play(CMarketplaceDlg* dialog, SectionTextEdit* text, const QString& script) {
    // A token is a bracketed name, one newline, or a run of other characters: "[b]a\nb[2]" gives
    // "[b]", "a", Enter, "b", "[2]". A "[" that is never closed matches none of the three and is
    // skipped without a failure.
    static const QRegularExpression kToken(QStringLiteral("\\[[^\\]]*\\]|\\n|[^\\[\\n]+"));
    for (auto it = kToken.globalMatch(script); it.hasNext();) {
        const QString token = it.next().captured();
        if (token == QStringLiteral("\n")) {
            // The two keys are tested before the bracket case, because "[up]" also starts with a
            // bracket but has no entry in kButtons.
            QTest::keyClick(text, Qt::Key_Return);
        } else if (token == QStringLiteral("[up]")) {
            QTest::keyClick(text, Qt::Key_Up);
        } else if (token.startsWith(QLatin1Char('['))) {
            const auto* button = std::find_if(std::begin(kButtons), std::end(kButtons),
                                              [&](const auto& b) { return b.first == token; });
            // Has to come before button->second is read, since the end of the array is no entry. A
            // failure here returns from play alone; the calling test goes on to its own
            // comparisons.
            QVERIFY2(button != std::end(kButtons), qPrintable(token));
            // Clicked in code, which leaves the focus where it is, so the script can go on typing
            // in the field.
            part<QPushButton>(dialog, button->second)->click();
        } else {
            QTest::keyClicks(text, token);
        }
    }
}

// Fails the test at any message of Qt that two shortcuts share a key.
class AmbiguityWatch {
public:
    // Counts the messages and fails nothing by itself: the test has to compare seen() with 0. The
    // counter is not reset here, so it adds up over the whole run of the program.
    AmbiguityWatch() { s_previous = qInstallMessageHandler(&AmbiguityWatch::handle); }
    ~AmbiguityWatch() { qInstallMessageHandler(s_previous); }
    // Not copyable, because the destructor of a copy would put the previous handler back while the
    // first watch is still meant to listen.
    AmbiguityWatch(const AmbiguityWatch&) = delete;
    AmbiguityWatch& operator=(const AmbiguityWatch&) = delete;
    static int seen() { return s_seen; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QStringLiteral("Ambiguous shortcut"))) {
            ++s_seen;
        }
        // Passes the message on whether it was counted or not, so the test log stays complete.
        s_previous(type, context, text);
    }
    // Static because Qt takes a plain function as its message handler and hands it no object to
    // find the state through. One watch at a time: a second one would store handle itself as the
    // previous handler and call it without end.
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_seen = 0;
};

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills a table first, and the slot
// of the same name without the ending then runs once for each row.
class EditorTextTest final : public QObject {
    Q_OBJECT

private slots:
    // Texts as a project stores them: shown with their kinds, typed in at
    // the end, and stored again as they were but for the typing.
    void aStoredTextIsShownAndStoredAsItIs_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed"); // typed after bold, bold goes on
        QTest::newRow("paragraphsAfterAList")
            << "<ul><li>rama</li><li>koła</li></ul><p>Zobacz zdjęcia.</p><h2>Stan</h2>"
               "<p>Dobry.</p>"
            << "<ul><li>rama</li><li>koła</li></ul><p>Zobacz zdjęcia.</p><h2>Stan</h2>"
               "<p>Dobry.x</p>";
        // The end of the text lies inside the bold of the last item, so the typed x has to land
        // before </b> and </li>, not in a new paragraph after the list.
        QTest::newRow("listLast")
            << "<h1>Zestaw</h1><ol><li>pompka</li><li><b>dętka</b></li></ol>"
            << "<h1>Zestaw</h1><ol><li>pompka</li><li><b>dętkax</b></li></ol>";
        QTest::newRow("headingLast") << "<p>Opis</p><ul><li>a</li></ul><h2>Stan</h2>"
                                     << "<p>Opis</p><ul><li>a</li></ul><h2>Stanx</h2>";
        // The &lt; has to come back as an entity: a bare < in the stored text would be read as the
        // start of a tag.
        QTest::newRow("boldLast") << "<p>Cena &lt; 300 <b>zł</b></p>"
                                  << "<p>Cena &lt; 300 <b>złx</b></p>";
    }
    void aStoredTextIsShownAndStoredAsItIs() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        WindowFixture fixture("editor-stored-text");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::text(stored.toStdString())}}});
        QVERIFY(dialog != nullptr);
        auto* text = part<SectionTextEdit>(dialog, QStringLiteral("marketplaceText"));
        // The field has to hold the same blocks as the converter makes of the stored markup,
        // before anything is typed that could hide a difference.
        QCOMPARE(text->blocks(), mp::textBlocks(stored.toStdString()));

        // A heading shows larger than the text after it.
        const QTextBlock first = text->document()->begin();
        // Applies to the row listLast alone, the one that starts with a heading; the others start
        // with a list or a paragraph.
        if (first.blockFormat().headingLevel() > 0) {
            // The adjustment is a step relative to the normal font size, so above 0 means larger.
            QVERIFY(first.charFormat().property(QTextFormat::FontSizeAdjustment).toInt() > 0);
        }

        text->setFocus();
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral("x"));
        QCOMPARE(QString::fromStdString(storedText(dialog)), typed);
        // Taking the x away again has to give the stored markup character for character, which
        // shows that typing rewrote nothing else in the text.
        QTest::keyClick(text, Qt::Key_Backspace);
        QCOMPARE(QString::fromStdString(storedText(dialog)), stored);
    }

    // What the seller types and presses, and what is stored of it.
    void typingAndFormatsGiveTheBlocksShown_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked"); // the format button shown at the end
        // The first Enter opens item b, the second an empty item, and the third, pressed in that
        // empty item, leaves the list, so c becomes a paragraph and no empty item is stored.
        QTest::newRow("enterInAnEmptyItemEndsTheList") << "[b]a\nb\n\nc"
                                                       << "<ul><li>a</li><li>b</li></ul><p>c</p>"
                                                       << "marketplaceParagraph";
        QTest::newRow("aHeadingIsFollowedByAParagraph") << "[1]Rower\nopis"
                                                        << "<h1>Rower</h1><p>opis</p>"
                                                        << "marketplaceParagraph";
        // The format applies to the block with the caret: b leaves the list while a stays in it.
        QTest::newRow("anItemBecomesAParagraph") << "[n]a\nb[p]"
                                                 << "<ol><li>a</li></ol><p>b</p>"
                                                 << "marketplaceParagraph";
        QTest::newRow("anItemBecomesAHeading") << "[b]a\nb[2]"
                                               << "<ul><li>a</li></ul><h2>b</h2>"
                                               << "marketplaceHeading2";
        QTest::newRow("theListButtonInItsListTurnsItOff") << "[b]a\nb[b]"
                                                          << "<ul><li>a</li></ul><p>b</p>"
                                                          << "marketplaceParagraph";
        // The caret is in c after typing and "[up]" takes it to b. Changing b alone cuts the list
        // in three, since the items on both sides keep their bullets.
        QTest::newRow("oneItemOfAListChangesKind")
            << "[b]a\nb\nc[up][n]"
            << "<ul><li>a</li></ul><ol><li>b</li></ol><ul><li>c</li></ul>"
            << "marketplaceNumberedList";
        // The second press ends the bold, so c is plain again. The block stays a paragraph
        // throughout, which is what the checked column names.
        QTest::newRow("boldWhileTyping") << "a[B]b[B]c"
                                         << "<p>a<b>b</b>c</p>"
                                         << "marketplaceParagraph";
        // Two Enters after a end the list, so b is a paragraph and the next Enter gives another
        // one. The heading is chosen while that block is still empty, and c then has to take it.
        QTest::newRow("aParagraphAfterAListStaysOne") << "[b]a\n\nb\n[2]c"
                                                      << "<ul><li>a</li></ul><p>b</p><h2>c</h2>"
                                                      << "marketplaceHeading2";
    }
    void typingAndFormatsGiveTheBlocksShown() {
        QFETCH(QString, script);
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        WindowFixture fixture("editor-typing");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::text({})}}});
        QVERIFY(dialog != nullptr);
        auto* text = part<SectionTextEdit>(dialog, QStringLiteral("marketplaceText"));
        text->setFocus();
        play(dialog, text, script);
        QCOMPARE(QString::fromStdString(storedText(dialog)), stored);
        for (const auto& [token, name] : kButtons) {
            // Bold is a format of characters and can be on in any kind of block, so it is left
            // out. Of the other five buttons exactly the expected one may be checked.
            if (token != QStringLiteral("[B]")) {
                QCOMPARE(part<QPushButton>(dialog, name)->isChecked(), name == checked);
            }
        }
        // What is stored opens as it was typed.
        QCOMPARE(mp::textBlocks(stored.toStdString()), text->blocks());
    }

    // A long paste is converted while the window answers, the field waiting
    // read-only, and lands as one step.
    void aLongPasteLandsWhileTheWindowAnswers() {
        WindowFixture fixture("editor-long-paste");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::text({})}}});
        QVERIFY(dialog != nullptr);
        auto* text = part<SectionTextEdit>(dialog, QStringLiteral("marketplaceText"));
        text->setFocus();
        QString html;
        int lines = 0;
        // Counts characters, not bytes. A line has about 43 of them, so the loop makes roughly
        // 9,500 paragraphs.
        while (html.size() < qsizetype{400} * 1024) {
            html += QStringLiteral("<p>Linia %1: zażółć <b>gęślą</b> jaźń</p>").arg(lines++);
        }
        auto* mime = new QMimeData;
        mime->setHtml(html);
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(mime);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        // Checked straight after the key press, with no wait between: the field has to be locked
        // already when the paste handler returns. A paste converted inside the handler would fail
        // here.
        QVERIFY(text->isReadOnly());
        QVERIFY2(fixture.status().startsWith(QStringLiteral("Wklejanie ")),
                 qPrintable(fixture.status()));
        // Keeps the event loop running while it polls, for up to 20 seconds, which lets the
        // conversion finish and hand over its result.
        QTRY_VERIFY_WITH_TIMEOUT(!text->isReadOnly(), 20000);
        // The counter stands one past the last line written, hence lines - 1. Finding that line
        // shows that the end of the paste arrived and not just its beginning.
        const std::string last = "Linia " + std::to_string(lines - 1) + ":";
        QVERIFY(storedText(dialog).find(last) != std::string::npos);
        QCOMPARE(fixture.status(), QStringLiteral("Wklejono tekst."));
        QCOMPARE(part<QAction>(dialog, QStringLiteral("marketplaceUndo"))->text(),
                 QStringLiteral("Cofnij: wklejenie"));
    }

    void theBoldButtonShowsTheBoldAtTheCaret() {
        WindowFixture fixture("editor-bold");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::text("<p>a <b>bold</b></p>")}}});
        QVERIFY(dialog != nullptr);
        auto* text = part<SectionTextEdit>(dialog, QStringLiteral("marketplaceText"));
        auto* bold = part<QPushButton>(dialog, QStringLiteral("marketplaceBold"));
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        QVERIFY(bold->isChecked());
        // One step right of the start puts the caret between "a" and the space, where the
        // characters on both sides are plain, so the expected state does not hang on which
        // neighbour decides.
        text->moveCursor(QTextCursor::Start);
        text->moveCursor(QTextCursor::Right);
        QVERIFY(!bold->isChecked());
    }

    // Undo and redo by key, from the text and from the list, each step named
    // on the buttons. Run with the platform's own key bindings as well, X11's
    // among them, where Ctrl+Shift+Z is the standard redo key.
    void undoAndRedoByKeyboard() {
        // Declared before the fixture, so it listens from before the window is built until after
        // it is gone.
        const AmbiguityWatch watch;
        // Holds on X11 alone; on other platforms the check is skipped and both redo keys are still
        // pressed below.
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            QVERIFY(QKeySequence::keyBindings(QKeySequence::Redo)
                        .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        }
        WindowFixture fixture("editor-history");
        CMarketplaceDlg* dialog = openEdited(
            fixture, {{{mp::Item::text("<p>Rama</p>")}}, {{mp::Item::text("<p>Koła</p>")}}});
        QVERIFY(dialog != nullptr);
        auto* undo = part<QAction>(dialog, QStringLiteral("marketplaceUndo"));
        auto* redo = part<QAction>(dialog, QStringLiteral("marketplaceRedo"));
        QCOMPARE(undo->text(), QStringLiteral("Cofnij"));
        QVERIFY(!undo->isEnabled());

        auto* text = part<SectionTextEdit>(dialog, QStringLiteral("marketplaceText"));
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        // Eight key presses that have to become a single undo step: further down, one Ctrl+Z takes
        // the whole word away.
        QTest::keyClicks(text, QStringLiteral(" stalowa"));
        QCOMPARE(undo->text(), QStringLiteral("Cofnij: pisanie"));
        part<QPushButton>(dialog, QStringLiteral("marketplaceHeading2"))->click();
        QCOMPARE(undo->text(), QStringLiteral("Cofnij: zmiana formatu"));
        auto* list = part<QListWidget>(dialog, QStringLiteral("marketplaceSections"));
        list->setFocus();
        // Alt+Down moves the selected section down by one, so the edited text is found at index 1.
        // The history now holds three steps: typing, format, move.
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(undo->text(), QStringLiteral("Cofnij: przeniesienie sekcji"));
        QCOMPARE(storedText(dialog, 1), std::string("<h2>Rama stalowa</h2>"));

        // The first undo is sent to the list, the next two to the text, so both widgets have to
        // pass Ctrl+Z to the same history.
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(storedText(dialog, 0), std::string("<h2>Rama stalowa</h2>"));
        QCOMPARE(redo->text(), QStringLiteral("Ponów: przeniesienie sekcji"));
        // Looked up again after the sections moved, so the test does not rely on the same field
        // widget still being there.
        text = part<SectionTextEdit>(dialog, QStringLiteral("marketplaceText"));
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        // The first Ctrl+Z took back the heading and this one the typing, which leaves the text as
        // it was opened.
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(storedText(dialog, 0), std::string("<p>Rama</p>"));
        QCOMPARE(text->toPlainText(), QStringLiteral("Rama"));

        // Both redo keys, from the text.
        QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
        // Redo goes forward in the order of the edits: Ctrl+Y brings the typing back, then
        // Ctrl+Shift+Z the heading and after it the move.
        QCOMPARE(storedText(dialog, 0), std::string("<p>Rama stalowa</p>"));
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(storedText(dialog, 0), std::string("<h2>Rama stalowa</h2>"));
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(storedText(dialog, 1), std::string("<h2>Rama stalowa</h2>"));
        // All three steps are done again, so nothing is left to redo.
        QVERIFY(!redo->isEnabled());
        QCOMPARE(AmbiguityWatch::seen(), 0);
    }
};

// Creates the QApplication that widgets need. The test class is declared in a .cpp, so its moc
// output has to be included after it.
QTEST_MAIN(EditorTextTest)
#include "EditorTextTest.moc"
