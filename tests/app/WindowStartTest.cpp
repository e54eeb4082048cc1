/*
 * Starts the main window over data directories prepared on disk and checks which project opens,
 * what the status line and the recent list say and which files stay. savedTwoProjects runs a whole
 * window once to write two projects and the settings that remember them; a further WindowFixture
 * on the same directory then plays the next start of the program. State passes between windows
 * through that directory, so a window or a QSettings object is destroyed before the next step
 * reads what it wrote. The working directory belongs to the whole process, which is why
 * WorkingDirectory puts it back.
 */
#include "WindowTestSupport.h"
#include "app/ProjectCommands.h"
#include "storage/FileSystem.h"
#include "storage/TemporaryFiles.h"
#include "widgets/DropDownList.h"
#include "widgets/FolderMemory.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

QString pathOf(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QStringList recentEntries(WindowFixture& f) {
    QStringList paths;
    // The data of each action is its path, whatever the label shows. An action without data would
    // add an empty string, so a comparison of the whole list also proves that the menu holds
    // nothing else.
    for (QAction* action :
         f.window->findChild<QMenu*>(QStringLiteral("recentProjects"))->actions()) {
        paths << action->data().toString();
    }
    return paths;
}

// A data directory whose window saved two projects, `last` the later one.
struct TwoProjects {
    std::filesystem::path dir;
    std::filesystem::path other;
    std::filesystem::path last;
};

TwoProjects savedTwoProjects(const std::string& name) {
    TwoProjects saved;
    // Absolute from the start: the tests change the working directory later, and a relative path
    // would then lead somewhere else.
    saved.dir = std::filesystem::absolute(test::freshDataDir(name));
    saved.other = saved.dir / "projekty" / "hulajnoga.lotrix";
    saved.last = saved.dir / "projekty" / "rower.lotrix";
    // This window is destroyed when the function returns, so the caller's window never shares the
    // directory with it.
    WindowFixture first(WindowFixture::InDir{saved.dir});
    // The order matters: the project saved second is the one the next start opens, and it comes
    // first in the recent list.
    for (const auto& [file, header] :
         {std::pair{saved.other, "Hulajnoga"}, {saved.last, "Rower"}}) {
        first.setText(mw::kMainHeaderEdit, QString::fromUtf8(header));
        // The answer must be waiting before the action is triggered, because the action asks for
        // the file name while it runs.
        first.prompter.answerFile(pathOf(file));
        first.window->findChild<QAction*>(QStringLiteral("projectSaveAs"))->trigger();
    }
    return saved;
}

// Runs in another working directory and goes back to the test's own.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& dir) : m_back(QDir::currentPath()) {
        QDir::setCurrent(pathOf(dir));
    }
    // A failed QCOMPARE or QVERIFY returns from the test at once; the destructor restores the
    // directory on that path too.
    ~WorkingDirectory() { QDir::setCurrent(m_back); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    QString m_back;
};

// The header of a window that opened no project; neither saved project has it, so it tells an
// empty start from a loaded one.
const QString kStartHeader = QStringLiteral("Nagłówek główny");
// Follows the project's name in the title: the file name without its extension, or "bez nazwy"
// when there is none.
const QString kCaption = QStringLiteral(" – Lotrix v2.0  by quorbel");

} // namespace

class WindowStartTest : public QObject {
    Q_OBJECT

private slots:
    // The window's own pictures and the style's are read as PNG files: no
    // image plugin is loaded for the window to show and paint. First, before
    // anything else of this program could load one.
    void theWindowShowsWithoutImagePlugins() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        // Opened here only to learn whether the system has the list at all. It is read after the
        // window has painted, when a plugin would already be mapped.
        if (!maps.open(QIODevice::ReadOnly)) {
            QSKIP("No /proc/self/maps here.");
        }
        maps.close();
        // As the program does before its window.
        useListPopups();
        WindowFixture f("start-no-image-plugins");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // grab() renders the widgets into a pixmap, so pictures that are loaded only on painting
        // are asked for as well.
        QVERIFY(!f.window->grab().isNull());
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        // Qt keeps its image plugins in a folder named imageformats, so a loaded one shows by its
        // path. A failure prints the whole list.
        QVERIFY2(!loaded.contains("/imageformats/"), loaded.constData());
    }

    void aNamedProjectOpensAloneBesideABrokenLast() {
        const TwoProjects saved = savedTwoProjects("start-named");
        // A last one the reader could not even refuse would stop this start.
        test::writeBytes(saved.last, "{\"format\":1,\"x\":1e400}");

        WindowFixture f(WindowFixture::InDir{saved.dir, pathOf(saved.other)});
        QCOMPARE(f.status(), QStringLiteral("Wczytano projekt."));
        QVERIFY(f.prompter.messages.empty());
        QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("Hulajnoga"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("hulajnoga") + kCaption);
        // Never read, so never dropped from the list.
        QCOMPARE(recentEntries(f), QStringList({pathOf(saved.other), pathOf(saved.last)}));
    }

    void aProjectOpenedByARelativePathIsReopenedFromAnywhere() {
        const TwoProjects saved = savedTwoProjects("start-relative");
        {
            // Declared before the window, so it outlives it: the window closes while the working
            // directory is still the projects folder.
            const WorkingDirectory projects(saved.dir / "projekty");
            WindowFixture f(WindowFixture::InDir{saved.dir, QStringLiteral("hulajnoga.lotrix")});
            QCOMPARE(f.text(mw::kMainHeaderEdit), QStringLiteral("Hulajnoga"));
            QCOMPARE(f.window->projects().path(), pathOf(saved.other));
        }
        // From here a remembered bare "hulajnoga.lotrix" would name a file beside the data
        // directory; loading the project proves that its full path was kept.
        const WorkingDirectory elsewhere(saved.dir.parent_path());
        WindowFixture next(WindowFixture::InDir{saved.dir});
        QCOMPARE(next.status(), QStringLiteral("Wczytano projekt."));
        QCOMPARE(next.text(mw::kMainHeaderEdit), QStringLiteral("Hulajnoga"));
        QCOMPARE(next.window->projects().path(), pathOf(saved.other));
    }

    // Where an older version ran is not known: its relative path is dropped
    // even when the working directory holds a file of that name.
    void aRelativeLastOfAnOlderVersionIsDropped() {
        const TwoProjects saved = savedTwoProjects("start-older-relative");
        {
            // The inner scope ends the QSettings object, which writes its changes on destruction,
            // before the window reads the same file.
            QSettings settings(pathOf(saved.dir / FolderMemory::kSettingsFileName),
                               QSettings::IniFormat);
            settings.setValue(QStringLiteral("projects/last"), QStringLiteral("rower.lotrix"));
        }
        const WorkingDirectory projects(saved.dir / "projekty");
        WindowFixture f(WindowFixture::InDir{saved.dir});
        QCOMPARE(f.text(mw::kMainHeaderEdit), kStartHeader);
        QCOMPARE(f.window->projects().path(), QString());
        // Only the remembered last project is dropped; the recent list keeps both full paths in
        // their order.
        QCOMPARE(recentEntries(f), QStringList({pathOf(saved.last), pathOf(saved.other)}));
        f.window.reset();
        const QSettings settings(pathOf(saved.dir / FolderMemory::kSettingsFileName),
                                 QSettings::IniFormat);
        // A removed key and an empty value both read as an empty string, so either passes.
        QCOMPARE(settings.value(QStringLiteral("projects/last")).toString(), QString());
    }

    void aKilledSaveLeavesNoTemporaryInTheProjectsFolder() {
        const std::filesystem::path dir = test::freshDataDir("start-stale-project");
        const std::filesystem::path projects = dir / "projekty";
        std::filesystem::create_directory(projects);
        // Beyond any process id a system gives.
        constexpr long kGone = 2147483646;
        const std::string stale = tempfile::nameFor("rower.lotrix", kGone, 0);
        const std::string live = tempfile::nameFor("rower.lotrix", os::currentProcessId(), 1);
        test::writeBytes(projects / stale, std::string(4096, 'x'));
        test::writeBytes(projects / live, "x");
        test::writeBytes(projects / "rower.lotrix", "{}");

        const WindowFixture f(WindowFixture::InDir{dir});
        QVERIFY(!std::filesystem::exists(projects / stale));
        // The name carries the id of this running test, so it stands for a save still in progress,
        // which must not lose its file.
        QVERIFY(std::filesystem::exists(projects / live));
        QVERIFY(std::filesystem::exists(projects / "rower.lotrix"));
        QCOMPARE(test::entryCount(projects), 2);
    }

    void anUnreadableLastProjectStartsAnEmptyOneOnce_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("broken JSON") << QByteArray("{\"format\": 1, \"header\": \"Rower");
        QTest::newRow("number beyond any double") << QByteArray("{\"format\":1,\"x\":1e400}");
        QTest::newRow("arrays nested past any stack")
            << "{\"format\":1,\"marketplace\":" + QByteArray(100000, '[') +
                   QByteArray(100000, ']') + "}";
        QTest::newRow("one key twice")
            << QByteArray(R"({"format":1,"mainHeader":"a","mainHeader":"b"})");
        // (16 << 20) / 3 is 5592405 repeats of three bytes, 16777215 in all. The closing "[]"
        // follows the last comma, so the JSON itself stays valid.
        QTest::newRow("16 MiB of empty lists")
            << "{\"format\":1,\"x\":[" + QByteArray("[],").repeated((16 << 20) / 3) + "[]]}";
    }

    void anUnreadableLastProjectStartsAnEmptyOneOnce() {
        QFETCH(QByteArray, bytes);
        const TwoProjects saved = savedTwoProjects("start-unreadable-last");
        test::writeBytes(saved.last, bytes.toStdString());

        WindowFixture f(WindowFixture::InDir{saved.dir});
        // The status is this prefix, then the reason, which differs between the rows; only the
        // prefix and the path are checked.
        QVERIFY2(f.status().startsWith(QStringLiteral("Nie otwarto ostatniego projektu: ")),
                 qPrintable(f.status()));
        QVERIFY2(f.status().contains(pathOf(saved.last)), qPrintable(f.status()));
        QVERIFY(f.prompter.messages.empty());
        QCOMPARE(f.text(mw::kMainHeaderEdit), kStartHeader);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("bez nazwy") + kCaption);
        QCOMPARE(f.window->projects().path(), QString());
        QCOMPARE(recentEntries(f), QStringList{pathOf(saved.other)});
        // The file stays as it was, for the seller to look at.
        QCOMPARE(test::readBytes(saved.last), bytes.toStdString());

        f.window.reset();
        WindowFixture next(WindowFixture::InDir{saved.dir});
        // An empty status shows that the failure is told once. The other project is not opened in
        // place of the dropped one either.
        QCOMPARE(next.status(), QString());
        QCOMPARE(next.text(mw::kMainHeaderEdit), kStartHeader);
        QCOMPARE(recentEntries(next), QStringList{pathOf(saved.other)});
    }
};

QTEST_MAIN(WindowStartTest)
#include "WindowStartTest.moc"
