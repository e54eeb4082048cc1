// Two windows on one data directory: the second one only reads, and the
// page mode never waits for or takes the lock.
#include "app/DataDirectoryLock.h"

#include "WindowTestSupport.h"
#include "cli/PageMode.h"
#include "support/DialogControl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <sstream>

using namespace lotrix;
using lotrix::test::listing;
using lotrix::test::whenModal;
using lotrix::test::WindowFixture;

namespace {

using Access = DataDirectoryLock::Access;

const QString kReadOnly =
    QStringLiteral("Lotrix jest otwarty tylko do odczytu: nic nie zostało zapisane.");

// The lock file a window leaves behind when its process dies.
void leaveStaleLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / DataDirectoryLock::kFileName;
    std::string bytes;
    {
        DataDirectoryLock live(test::appDirOf(dir));
        QCOMPARE(live.acquire(), Access::Write);
        bytes = test::readBytes(file);
    }
    QVERIFY(!std::filesystem::exists(file));
    // A process number no running process has.
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    QCOMPARE(bytes.substr(0, pid.size() + 1), pid + "\n");
    test::writeBytes(file, "2147483646" + bytes.substr(pid.size()));
}

} // namespace

class DataDirectoryLockTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::cancelPendingSteps(); }

    void secondWindowAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Access>("access");
        QTest::newRow("read-only") << "Otwórz tylko do odczytu" << Access::ReadOnly;
        QTest::newRow("quit") << "Zakończ" << Access::Quit;
        QTest::newRow("Escape") << QString() << Access::Quit;
    }

    void secondWindowAsks() {
        QFETCH(QString, answer);
        QFETCH(Access, access);
        test::ScriptedPrompter prompter;
        const std::string appDir = test::appDirOf(test::freshDataDir("lock-second"));
        DataDirectoryLock first(appDir);
        QCOMPARE(first.acquire(), Access::Write);
        QVERIFY(prompter.questions.empty());

        if (!answer.isEmpty()) {
            prompter.answerQuestion(answer);
        }
        DataDirectoryLock second(appDir);
        QCOMPARE(second.acquire(), access);
        QCOMPARE(prompter.questions.size(), std::size_t{1});
        QCOMPARE(prompter.questions[0].caption, QStringLiteral("Lotrix"));
        QCOMPARE(prompter.questions[0].text,
                 QStringLiteral("Lotrix jest już uruchomiony z tym katalogiem danych (%1).")
                     .arg(QCoreApplication::applicationPid()));
        QCOMPARE(
            prompter.questions[0].buttons,
            (QStringList{QStringLiteral("Otwórz tylko do odczytu"), QStringLiteral("Zakończ")}));
    }

    void lockOfAnEndedWindowIsTaken() {
        test::ScriptedPrompter prompter;
        const auto dir = test::freshDataDir("lock-stale");
        leaveStaleLock(dir);
        DataDirectoryLock next(test::appDirOf(dir));
        QCOMPARE(next.acquire(), Access::Write);
        QVERIFY(prompter.questions.empty());
        // Taken over, it keeps out the window after it.
        DataDirectoryLock another(test::appDirOf(dir));
        QCOMPARE(another.acquire(), Access::Quit);
    }

    void readOnlyWindowWritesNoDataFile_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("Zapisz wszystko 1250") << 1250;
        QTest::newRow("right-click message 1246") << 1246;
        QTest::newRow("keywords 1248") << 1248;
        QTest::newRow("panel 1252") << 1252;
        QTest::newRow("own layout 1233") << 1233;
        QTest::newRow("object addresses 32771") << 32771;
    }

    void readOnlyWindowWritesNoDataFile() {
        QFETCH(int, command);
        WindowFixture f("read-only");
        f.window->openReadOnly();
        f.setText(1048, QStringLiteral("601"));
        // As the window that writes the directory left it.
        test::writeBytes(f.path("slowa_kluczowe.txt"), "rower\r\n");
        const auto before = listing(f.dir);
        whenModal([](QDialog& dialog) {
            if (auto* text = findControlIfAny<QPlainTextEdit>(dialog, 1003)) {
                text->setPlainText(QStringLiteral("<b>panel</b>"));
            } else if (auto* line = findControlIfAny<QLineEdit>(dialog, 1003)) {
                line->setText(QStringLiteral("nowe"));
            }
            if (auto* add = findControlIfAny<QAbstractButton>(dialog, 1001)) {
                add->click();
            }
            if (auto* column = findControlIfAny<QCheckBox>(dialog, 1034)) {
                column->setChecked(true);
            }
            test::control(dialog, 1)->click();
        });
        if (command == 32771) {
            f.triggerMenu(command);
        } else {
            f.click(command);
        }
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
        f.setText(1048, QStringLiteral("601"));
        f.prompter.answerQuestion(QStringLiteral("Zapisz i zakończ"));
        // The file dialog cancelled: the window stays.
        f.prompter.answerFile(QString());
        QVERIFY(!f.window->close());
        QCOMPARE(f.prompter.fileRequests.size(), std::size_t{1});
        QVERIFY(f.prompter.messages.empty());
        QVERIFY(!std::filesystem::exists(f.path("zapis.dk")));
        f.prompter.answerQuestion(QStringLiteral("Zakończ bez zapisywania"));
        QVERIFY(f.window->close());
    }

    void pageModeReadsALockedDirectory() {
        test::ScriptedPrompter prompter;
        const auto dir = test::freshDataDir("lock-page-mode");
        DataDirectoryLock window(test::appDirOf(dir));
        QCOMPARE(window.acquire(), Access::Write);
        const std::filesystem::path lockFile = dir / DataDirectoryLock::kFileName;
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
        QCOMPARE(second.acquire(), Access::Quit);
    }
};

QTEST_MAIN(DataDirectoryLockTest)
#include "DataDirectoryLockTest.moc"
