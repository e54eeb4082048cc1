// Two windows on one data directory: the second one only reads, and the
// page mode never waits for or takes the lock.
#include "app/DataDirectoryLock.h"

#include "WindowTestSupport.h"
#include "cli/PageMode.h"
#include "support/DialogControl.h"
#include "support/HangGuard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <sstream>
#include <sys/stat.h>

using namespace lotrix;
using lotrix::test::listing;
using lotrix::test::whenModal;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

using Access = DataDirectoryLock::Access;

// Compared word for word with the one message a blocked save shows, so a change of the wording in
// the program has to be made here too.
const QString kReadOnly =
    QStringLiteral("Lotrix jest otwarty tylko do odczytu: nic nie zostało zapisane.");

// The lock file a window leaves behind when its process dies.
void leaveStaleLock(const std::filesystem::path& dir) {
    // The bytes come from a real lock rather than from a text spelled out here, so the stale file
    // keeps the format the program writes, with only the process number changed.
    const std::filesystem::path file = dir / DataDirectoryLock::kFileName;
    std::string bytes;
    {
        // The inner block bounds the lock's life: the bytes must be read while it is held, since
        // the file is gone once the object is destroyed, as the check after the block confirms.
        DataDirectoryLock live(test::appDirOf(dir));
        QCOMPARE(live.acquire(), Access::Write);
        bytes = test::readBytes(file);
    }
    QVERIFY(!std::filesystem::exists(file));
    // A process number no running process has.
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    // The replacement below cuts off as many characters as the number has, so the file must start
    // with this process's number and a line break.
    QCOMPARE(bytes.substr(0, pid.size() + 1), pid + "\n");
    // With process number 4321 the file starts "4321\n"; substr(4) keeps everything from the line
    // break on, and the result starts "2147483646\n" with the other lines unchanged.
    test::writeBytes(file, "2147483646" + bytes.substr(pid.size()));
}

// The order follows the outcome the tests expect: the first five are regular files, which a window
// takes over, and the last four are not, which leaves it read-only.
enum class Shape { Empty, Garbage, PidZero, Negative, OverCap, Directory, Fifo, DevZero, Dangling };

// What the test leaves at the lock's path.
void makeLock(const std::filesystem::path& file, Shape shape) {
    namespace fs = std::filesystem;
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a shape is added.
    switch (shape) {
    case Shape::Empty:
        test::writeBytes(file, "");
        break;
    case Shape::Garbage:
        test::writeBytes(file, "\x01\xFFnot a lock\n");
        break;
    case Shape::PidZero:
        test::writeBytes(file, "0\nlotrix\nhost\n");
        break;
    case Shape::Negative:
        test::writeBytes(file, "-12\nlotrix\nhost\n");
        break;
    case Shape::OverCap:
        // 1 << 20 is 1048576 digits without a line break, so the file has no first line to read a
        // number from within a sensible length.
        test::writeBytes(file, std::string(1 << 20, '7'));
        break;
    case Shape::Directory:
        fs::create_directory(file);
        break;
    case Shape::Fifo:
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here; a plain open in the lock would hang.
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
        break;
    case Shape::DevZero:
        // Reading this device never reaches an end, so code that reads the whole file before
        // judging it would not return.
        fs::create_symlink("/dev/zero", file);
        break;
    case Shape::Dangling:
        // The target is not created, so a check that follows links reports that nothing exists,
        // although the name is taken.
        fs::create_symlink(file.parent_path() / "gone", file);
        break;
    }
}

} // namespace

// The other window is played by a second lock object in the same process, which is enough for the
// directory to count as held. For the same reason the holder's number in the question is the
// test's own.
class DataDirectoryLockTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, one that failed halfway
    // included, so a dialog step left pending does not carry over into the next.
    void cleanup() { test::cancelPendingSteps(); }

    void secondWindowAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Access>("access");
        QTest::addColumn<bool>("takenAhead");
        // Three answers, each with and without the early start, make six rows; the suffix keeps
        // their names apart.
        for (const bool ahead : {false, true}) {
            const char* const when = ahead ? ", taken while the window is built" : "";
            QTest::addRow("read-only%s", when)
                << "Otwórz tylko do odczytu" << Access::ReadOnly << ahead;
            QTest::addRow("quit%s", when) << "Zakończ" << Access::Quit << ahead;
            // The empty answer means that the test scripts none, and an unanswered question has to
            // end in Quit.
            QTest::addRow("Escape%s", when) << QString() << Access::Quit << ahead;
        }
    }

    void secondWindowAsks() {
        QFETCH(QString, answer);
        QFETCH(Access, access);
        QFETCH(bool, takenAhead);
        // The locks are not handed this object, yet their questions arrive in it, so it has to
        // exist before the first acquire().
        test::ScriptedPrompter prompter;
        const std::string appDir = test::appDirOf(test::freshDataDir("lock-second"));
        // Has to stay alive to the end of the test: destroying it would release the directory and
        // the second lock would find nothing to ask about.
        DataDirectoryLock first(appDir);
        QCOMPARE(first.acquire(), Access::Write);
        QVERIFY(prompter.questions.empty());

        if (!answer.isEmpty()) {
            prompter.answerQuestion(answer);
        }
        DataDirectoryLock second(appDir);
        // The early start may only change when the work is done: the answer, the access and the
        // single question below are the same in both cases.
        if (takenAhead) {
            second.startTaking();
        }
        QCOMPARE(second.acquire(), access);
        QCOMPARE(prompter.questions.size(), std::size_t{1});
        QCOMPARE(prompter.questions[0].caption, QStringLiteral("Lotrix"));
        QCOMPARE(prompter.questions[0].text,
                 QStringLiteral("Lotrix jest już uruchomiony z tym katalogiem danych (%1).")
                     .arg(QCoreApplication::applicationPid()));
        // The list stands in its own parentheses because the preprocessor would otherwise split
        // the macro's arguments at the comma inside the braces.
        QCOMPARE(
            prompter.questions[0].buttons,
            (QStringList{QStringLiteral("Otwórz tylko do odczytu"), QStringLiteral("Zakończ")}));
    }

    void lockOfAnEndedWindowIsTaken() {
        test::ScriptedPrompter prompter;
        const auto dir = test::freshDataDir("lock-stale");
        leaveStaleLock(dir);
        DataDirectoryLock next(test::appDirOf(dir));
        next.startTaking();
        QCOMPARE(next.acquire(), Access::Write);
        QVERIFY(prompter.questions.empty());
        // Taken over, it keeps out the window after it.
        DataDirectoryLock another(test::appDirOf(dir));
        // No answer is scripted, so the result is Quit as in the Escape rows; Write here would
        // mean that the takeover left no valid lock behind.
        QCOMPARE(another.acquire(), Access::Quit);
    }

    // Each within the hang guard's bound: nothing waits on a pipe or reads a
    // device without end.
    void hostileLockFile_data() {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<Access>("access");
        QTest::newRow("empty: stale") << Shape::Empty << Access::Write;
        QTest::newRow("garbage: stale") << Shape::Garbage << Access::Write;
        QTest::newRow("process 0: stale") << Shape::PidZero << Access::Write;
        QTest::newRow("negative process: stale") << Shape::Negative << Access::Write;
        QTest::newRow("over the size cap: stale") << Shape::OverCap << Access::Write;
        QTest::newRow("directory: read-only") << Shape::Directory << Access::ReadOnly;
        QTest::newRow("FIFO: read-only") << Shape::Fifo << Access::ReadOnly;
        QTest::newRow("link to /dev/zero: read-only") << Shape::DevZero << Access::ReadOnly;
        QTest::newRow("dangling link: read-only") << Shape::Dangling << Access::ReadOnly;
    }

    void hostileLockFile() {
        QFETCH(Shape, shape);
        QFETCH(Access, access);
        // Set up before the lock file is made, so that everything that could block on it runs
        // under the guard.
        const test::HangGuard guard;
        test::ScriptedPrompter prompter;
        const auto dir = test::freshDataDir("lock-hostile");
        const std::filesystem::path file = dir / DataDirectoryLock::kFileName;
        makeLock(file, shape);
        DataDirectoryLock lock(test::appDirOf(dir));
        // As the window takes it: while it is built.
        lock.startTaking();
        QCOMPARE(lock.acquire(), access);
        QVERIFY(prompter.questions.empty());
        if (access == Access::Write) {
            QVERIFY(prompter.messages.empty());
            // Taken over: the next window finds it held.
            DataDirectoryLock another(test::appDirOf(dir));
            // Quit shows that the unusable content was replaced by a lock that a later window
            // recognises, not merely ignored.
            QCOMPARE(another.acquire(), Access::Quit);
            return;
        }
        // A single message, although both startTaking() and acquire() have run by now.
        QCOMPARE(prompter.messages.size(), std::size_t{1});
        QCOMPARE(prompter.messages[0].caption, QStringLiteral("Lotrix"));
        QCOMPARE(prompter.messages[0].text,
                 QStringLiteral("Plik blokady nie jest zwykłym plikiem: %1\n\n"
                                "Lotrix otworzy katalog danych tylko do odczytu. Usuń ten element "
                                "(gdy żaden Lotrix nie działa z tym katalogiem) i uruchom program "
                                "ponownie.")
                     .arg(QString::fromStdString(test::appDirOf(dir) + "lotrix.lock")));
        // Left for the seller to remove.
        std::error_code ec;
        // symlink_status looks at the link itself and not at its target, so a link replaced by a
        // regular lock file would be noticed.
        QVERIFY(std::filesystem::symlink_status(file, ec).type() !=
                std::filesystem::file_type::regular);
    }

    void readOnlyWindowWritesNoDataFile_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("Zapisz wszystko") << mw::kSaveAllButton;
        QTest::newRow("right-click message") << mw::kBlockRightClickCheck;
        QTest::newRow("keywords") << mw::kKeywordsCheck;
        QTest::newRow("panel") << mw::kPanelCheck;
        QTest::newRow("own layout") << mw::kCustomLayoutRadio;
        // This is a menu command and not a control of the window, which is why the test triggers
        // it in a branch of its own.
        QTest::newRow("object addresses") << ids::menu::kAddresses;
    }

    void readOnlyWindowWritesNoDataFile() {
        QFETCH(int, command);
        WindowFixture f("read-only");
        f.window->openReadOnly();
        f.setText(mw::kPhoneEdit, QStringLiteral("601"));
        // As the window that writes the directory left it.
        test::writeBytes(f.path("slowa_kluczowe.txt"), "rower\r\n");
        // Taken after the test's own write above, so that any difference found at the end comes
        // from the command.
        const auto before = listing(f.dir);
        // One answer for each of the dialogs those commands open.
        whenModal([](QDialog& dialog) {
            // One step serves several dialogs, so each lookup may find nothing, and only the
            // fields that are there get filled in. The panel's editor is tried first and the
            // shared line number second.
            if (auto* text = findControlIfAny<QPlainTextEdit>(dialog, ids::panel::kCodeEdit)) {
                text->setPlainText(QStringLiteral("<b>panel</b>"));
            } else if (auto* line =
                           findControlIfAny<QLineEdit>(dialog, ids::rightClick::kAlertEdit)) {
                // The keywords and addresses dialogs' first field has this number too.
                line->setText(QStringLiteral("nowe"));
            }
            if (auto* add = findControlIfAny<QAbstractButton>(dialog, ids::keywords::kAddButton)) {
                add->click();
            }
            if (auto* column = findControlIfAny<QCheckBox>(dialog, ids::layout::kRightTermsCheck)) {
                column->setChecked(true);
            }
            test::control(dialog, ids::kOk)->click();
        });
        if (command == ids::menu::kAddresses) {
            f.triggerMenu(command);
        } else {
            f.click(command);
        }
        // One message for the whole command, so saving everything must not repeat it for each data
        // file.
        QCOMPARE(f.prompter.messages.size(), std::size_t{1});
        QCOMPARE(f.prompter.messages[0].caption, QStringLiteral("Lotrix"));
        QCOMPARE(f.prompter.messages[0].text, kReadOnly);
        QCOMPARE(listing(f.dir), before);
    }

    // A project is the seller's own file, saved wherever they choose; the
    // data files stay as the other window keeps them.
    void readOnlyWindowSavesOnClosingOnlyIntoAProjectFile() {
        WindowFixture f("read-only-closing");
        f.window->openReadOnly();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.setText(mw::kPhoneEdit, QStringLiteral("601"));
        f.prompter.answerQuestion(QStringLiteral("Zapisz i zakończ"));
        // The file dialog cancelled: the window stays.
        f.prompter.answerFile(QString());
        // close() returns false when the window refuses to close; cancelling the file dialog must
        // not lose what was typed.
        QVERIFY(!f.window->close());
        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        QVERIFY(f.prompter.messages.empty());
        QVERIFY(!std::filesystem::exists(f.path("zapis.dk")));
        // The first close used up both scripted answers, so the second one needs its own.
        f.prompter.answerQuestion(QStringLiteral("Zakończ bez zapisywania"));
        QVERIFY(f.window->close());
    }

    void pageModeReadsALockedDirectory() {
        test::ScriptedPrompter prompter;
        const auto dir = test::freshDataDir("lock-page-mode");
        DataDirectoryLock window(test::appDirOf(dir));
        QCOMPARE(window.acquire(), Access::Write);
        const std::filesystem::path lockFile = dir / DataDirectoryLock::kFileName;
        // Read before the page mode runs, to compare with the file afterwards.
        const std::string lockBytes = test::readBytes(lockFile);
        std::ostringstream out;
        std::ostringstream err;
        QCOMPARE(runPageMode(parseCommandLine({"--page", "--data-dir", dir.string()}), out, err),
                 0);
        QVERIFY(out.str().find("Nagłówek główny") != std::string::npos);
        QVERIFY(prompter.questions.empty());
        // The window's lock is left as it was.
        QCOMPARE(test::readBytes(lockFile), lockBytes);
        DataDirectoryLock second(test::appDirOf(dir));
        // Equal bytes alone would not show that the lock still works; a further window must still
        // be turned away.
        QCOMPARE(second.acquire(), Access::Quit);
    }
};

QTEST_MAIN(DataDirectoryLockTest)
#include "DataDirectoryLockTest.moc"
