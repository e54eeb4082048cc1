/*
 * Clicks the preview button of a fake main window and checks what comes out: the HTML file on
 * disk, the program or URL given to the launcher, the messages and the final report. The command
 * is never called directly; it is built over the fake host, and the click reaches it through that
 * host. init() makes the objects anew for every test, so a test only has to change the form or the
 * launcher before it clicks. One test leaves the fakes alone and runs the real DesktopLauncher.
 */
#include "preview/qt/PreviewCommand.h"

#include "preview/PreviewFile.h"
#include "support/FakeFormHost.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"
#include "widgets/ControlIds.h"
#include "widgets/FormHost.h"

#include <QTest>
#include <filesystem>

namespace lotrix {
namespace {

using FakeHost = test::FakeFormHost;

// Starts nothing and keeps the requests in order. Both calls note the request before they answer,
// so a refused one is in the lists too.
class RecordingLauncher final : public ProgramLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString& program, const QStringList& arguments) override {
        starts.push_back({program, arguments});
        return succeeds;
    }
    bool openUrl(const QUrl& url) override {
        openedUrls.push_back(url);
        return succeeds;
    }

    bool succeeds = true;
    std::vector<Start> starts;
    std::vector<QUrl> openedUrls;
};

} // namespace

class PreviewCommandTest : public QObject {
    Q_OBJECT

private:
    std::filesystem::path m_dir;
    FakeHost* m_host = nullptr;
    RecordingLauncher* m_launcher = nullptr;
    PreviewCommand* m_command = nullptr;

    std::filesystem::path previewFile() const { return m_dir / "podglad.html"; }

private slots:
    void init() {
        m_dir = test::freshDataDir("preview command");
        m_host = new FakeHost;
        m_launcher = new RecordingLauncher;
        m_command = new PreviewCommand(*m_host, *m_launcher);
        m_host->form().m_appDir = test::appDirOf(m_dir);
        // A page with an empty header is refused, so every test starts with one filled in.
        m_host->form().m_mainHeader = "Rower górski";
    }

    void cleanup() {
        // The command was given the other two objects, so it goes first.
        delete m_command;
        delete m_launcher;
        delete m_host;
    }

    void writesTheFileAndStartsTheBrowserOnIt() {
        // The quotes keep the space inside the program's path; --new-window becomes the first
        // argument and the file's path is added after it.
        m_host->form().m_browserPath = "'/opt/My Browser/run' --new-window";
        m_host->form().m_photoDlg.m_photoUrls[0] = "file:///zdjecia/a.jpg";

        m_host->click(ids::mainWindow::kPreviewButton);

        QCOMPARE(m_host->createdPages, 1);
        QVERIFY(m_host->sink.messages.empty());
        // The expected bytes come from previewFileContent itself, so this shows that the file
        // holds them whole, not that the page is right.
        QCOMPARE(test::readBytes(previewFile()),
                 previewFileContent(m_host->form(), "<b>Rower górski</b>"));
        QCOMPARE(m_launcher->starts.size(), std::size_t{1});
        QCOMPARE(m_launcher->starts[0].program, QString("/opt/My Browser/run"));
        QCOMPARE(m_launcher->starts[0].arguments,
                 QStringList({"--new-window", QString::fromStdString(previewFile().string())}));
        QVERIFY(m_launcher->openedUrls.empty());
        QCOMPARE(m_host->reports.last, std::string("Otwarto podgląd."));
    }

    void twoPreviewsInARowWriteTheSameFile() {
        m_host->click(ids::mainWindow::kPreviewButton);
        const std::string first = test::readBytes(previewFile());
        m_host->click(ids::mainWindow::kPreviewButton);
        QCOMPARE(test::readBytes(previewFile()), first);
        // The browser setting is empty here, so both clicks go through openUrl.
        QCOMPARE(m_launcher->openedUrls.size(), std::size_t{2});
    }

    void anEmptySettingOpensTheFileWithTheDefaultBrowser() {
        m_host->click(ids::mainWindow::kPreviewButton);
        QVERIFY(m_launcher->starts.empty());
        QCOMPARE(m_launcher->openedUrls.size(), std::size_t{1});
        QCOMPARE(m_launcher->openedUrls[0],
                 QUrl::fromLocalFile(QString::fromStdString(previewFile().string())));
    }

    void aRefusedPageWritesNothingAndStartsNothing() {
        m_host->form().m_mainHeader.clear();
        m_host->form().m_browserPath = "/usr/bin/browser";

        m_host->click(ids::mainWindow::kPreviewButton);

        QCOMPARE(m_host->sink.messages.size(), std::size_t{1});
        QCOMPARE(m_host->sink.messages[0].caption, std::string("Informacja"));
        QVERIFY(!std::filesystem::exists(previewFile()));
        QVERIFY(m_launcher->starts.empty());
        QVERIFY(m_launcher->openedUrls.empty());
    }

    // The second column is a part of the message to look for. An open quote has a cause of its
    // own; the other two rows fail because the launcher answers false.
    void aBrowserThatCannotStartIsReported_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("cause");
        const QString menu = "w menu \"Adres do przeglądarki internetowej\"";
        QTest::newRow("missing program") << "/nie/ma/takiej/przegladarki" << menu;
        QTest::newRow("open quote") << "\"/opt/My Browser/run"
                                    << "Polecenie ma niezamknięty cudzysłów.";
        QTest::newRow("default browser") << "" << menu;
    }

    void aBrowserThatCannotStartIsReported() {
        QFETCH(QString, setting);
        QFETCH(QString, cause);
        m_host->form().m_browserPath = setting.toStdString();
        m_launcher->succeeds = false;

        m_host->click(ids::mainWindow::kPreviewButton);

        QCOMPARE(m_host->sink.messages.size(), std::size_t{1});
        QCOMPARE(m_host->sink.messages[0].caption, std::string("Błąd"));
        const std::string& text = m_host->sink.messages[0].text;
        // With an empty setting there is no command to name, so the message names the file.
        const std::string named =
            setting.isEmpty() ? previewFile().string() : setting.toStdString();
        QVERIFY2(text.find(named) != std::string::npos, text.c_str());
        QVERIFY2(text.find(cause.toStdString()) != std::string::npos, text.c_str());
        // The file is there even when no browser starts, also for the row whose command has an
        // open quote.
        QVERIFY(std::filesystem::exists(previewFile()));
        QCOMPARE(m_host->reports.last, std::string("Nie otwarto podglądu."));
    }

    void theDesktopLauncherPassesEachArgumentWholeWithoutAShell() {
        // A shell would split this name at the space and the semicolon and expand $HOME; the exact
        // name appears only if the argument went through untouched.
        const std::filesystem::path made = m_dir / "a b;c $HOME";
        DesktopLauncher launcher;
        QVERIFY(launcher.startDetached("touch", {QString::fromStdString(made.string())}));
        // The started process runs on its own, so its file may come a little later.
        QTRY_VERIFY(std::filesystem::exists(made));
        QVERIFY(!launcher.startDetached("/nie/ma/takiego/programu", {}));
    }

    void aFileThatCannotBeWrittenIsReportedAndStartsNothing() {
        m_host->form().m_appDir = test::appDirOf(m_dir / "nie ma");

        m_host->click(ids::mainWindow::kPreviewButton);

        QCOMPARE(m_host->sink.messages.size(), std::size_t{1});
        QVERIFY(m_launcher->starts.empty());
        QVERIFY(m_launcher->openedUrls.empty());
    }
};

} // namespace lotrix

QTEST_MAIN(lotrix::PreviewCommandTest)
#include "PreviewCommandTest.moc"
