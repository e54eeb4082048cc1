// A description of a mebibyte, in every shape a seller may paste (an image
// as one long data: address included), must leave the window usable. The
// times of each step are printed; only a generous bound is asserted, since
// machines differ, and it still catches the minutes such a text once took.
#include "WindowTestSupport.h"
#include "widgets/FormTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>
#include <optional>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace {

// 1048576 bytes, not characters: in UTF-8 a Polish letter such as "ż" takes two, so those rows
// hold fewer characters than the plain ones.
constexpr std::size_t kSize = 1 << 20;
// Applies to each timed step on its own, not to the sum of a row.
constexpr qint64 kBoundMs = 5000;

// `piece` repeated to kSize bytes between `head` and `tail`.
std::string repeated(const std::string& head, const std::string& piece, const std::string& tail) {
    std::string text = head;
    // Only whole pieces are added, so no UTF-8 character is cut and the result never exceeds
    // kSize. The nine Polish letters take 18 bytes, so 58254 copies give 1048572, four short of
    // the limit. An empty piece would never end the loop.
    while (text.size() + piece.size() + tail.size() <= kSize) {
        text += piece;
    }
    return text + tail;
}

// Milliseconds that `step` takes, events it leaves behind (layout and
// painting) included.
qint64 timed(const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    // Qt puts off layout and painting to the event loop, so without this a step would look quick
    // and its cost would fall on the next one.
    QCoreApplication::processEvents();
    return clock.elapsed();
}

} // namespace

// All tests share one window, so each has to set the description it needs and not rely on what the
// previous one left.
class HugeTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_fixture = std::make_unique<WindowFixture>("huge-text");
        m_fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void eachStepStaysQuick_data() {
        QTest::addColumn<QByteArray>("text");
        const auto row = [](const char* name, const std::string& text) {
            QTest::newRow(name) << QByteArray::fromStdString(text);
        };
        row("short lines", repeated("", "Rower górski w dobrym stanie, <b>opony nowe</b>.\n", ""));
        row("one unbroken run", std::string(kSize, 'x'));
        row("unbroken Polish letters", repeated("", "żółćęśąźń", ""));
        row("data address", repeated("<img src=\"data:image/png;base64,",
                                     "iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB+/", "\">"));
        row("one paragraph of words", repeated("", "słowo, ", ""));
    }

    void eachStepStaysQuick() {
        QFETCH(QByteArray, text);
        const std::string description = text.toStdString();
        WindowFixture& f = *m_fixture;
        auto* edit = f.control<QPlainTextEdit>(ids::mainWindow::kDescriptionEdit);
        AuctionForm& form = f.window->form();
        // Clears the previous row's text and lets its events run first, so they are not counted in
        // the push.
        edit->clear();
        QCoreApplication::processEvents();

        const qint64 push = timed([&] {
            form.m_description = description;
            f.window->push();
        });
        const qint64 pull = timed([&] {
            // Emptied first, so the comparison below can succeed only if pull() really read the
            // text back from the field.
            form.m_description.clear();
            QVERIFY(f.window->pull());
        });
        // The sizes are compared first, so a cut or grown text is reported as two numbers.
        QCOMPARE(form.m_description.size(), description.size());
        QVERIFY(form.m_description == description);

        std::optional<std::string> built;
        const qint64 page = timed([&] { built = f.window->createPage(); });
        QVERIFY(built);
        QVERIFY(built->find(description) != std::string::npos);
        // The field already shows this text, so this measures a push that has nothing to change.
        const qint64 unchangedPush = timed([&] { f.window->push(); });

        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        qint64 typing = 0;
        for (const char key : {'a', 'b', 'c'}) {
            // Keeps the slowest of the three keys, since a single slow one is what the seller
            // would notice.
            typing = std::max(typing, timed([&] { QTest::keyClick(edit, key); }));
        }
        QVERIFY(f.window->pull());
        QVERIFY(form.m_description == description + "abc");

        QApplication::clipboard()->setText(QString::fromStdString(description));
        // Emptied outside the timed step, so only the paste itself is measured.
        edit->clear();
        const qint64 paste = timed([&] { edit->paste(); });
        QVERIFY(f.window->pull());
        QVERIFY(form.m_description == description);

        qInfo().noquote() << QStringLiteral("%1: push %2 ms, pull %3 ms, page %4 ms, "
                                            "unchanged push %5 ms, key %6 ms, paste %7 ms")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()))
                                 .arg(push)
                                 .arg(pull)
                                 .arg(page)
                                 .arg(unchangedPush)
                                 .arg(typing)
                                 .arg(paste);
        // Checked only after the times are printed, so a row that is too slow still shows all of
        // them.
        for (const qint64 ms : {push, pull, page, unchangedPush, typing, paste}) {
            QVERIFY2(ms < kBoundMs, "a step of the window took longer than 5 s");
        }
    }

    // Ordinary text keeps wrapping at word boundaries: only a long paragraph,
    // typed, pasted or pushed, is wrapped anywhere, and only while it lasts.
    void wrapsAnywhereOnlyWhileAParagraphIsLong() {
        WindowFixture& f = *m_fixture;
        auto* edit = f.control<FormTextEdit>(ids::mainWindow::kDescriptionEdit);
        // Exactly as long as a paragraph may be while it still wraps at words; one more character
        // switches the mode.
        const QString limit(FormTextEdit::kLongParagraph, u'x');
        f.window->form().m_description = "krótki\nopis";
        f.window->push();
        QCOMPARE(edit->wordWrapMode(), QTextOption::WordWrap);

        // The whole text is two characters over the limit, but neither paragraph is, so the mode
        // must not change: length counts per paragraph.
        edit->setPlainText(QStringLiteral("a\n") + limit);
        QCOMPARE(edit->wordWrapMode(), QTextOption::WordWrap);
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, 'y');
        QCOMPARE(edit->wordWrapMode(), QTextOption::WrapAnywhere);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->wordWrapMode(), QTextOption::WordWrap);

        QApplication::clipboard()->setText(limit + u'z');
        // The cursor is still at the end of the long paragraph, so the pasted text joins it.
        edit->paste();
        QCOMPARE(edit->wordWrapMode(), QTextOption::WrapAnywhere);
        f.window->form().m_description = "krótki\nopis";
        f.window->push();
        QCOMPARE(edit->wordWrapMode(), QTextOption::WordWrap);
        f.window->form().m_description = std::string(FormTextEdit::kLongParagraph + 1, 'x');
        f.window->push();
        QCOMPARE(edit->wordWrapMode(), QTextOption::WrapAnywhere);
    }

private:
    // Null until initTestCase() has built the window and again after cleanupTestCase(); the tests
    // in between use it unchecked.
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(HugeTextTest)
#include "HugeTextTest.moc"
