#include "preview/PreviewCommand.h"

#include "preview/PreviewFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"
#include "widgets/FormHost.h"

#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace lotrix {
namespace {

// The part of the main window the preview uses: button 1249 and a page
// command that, like the real one, refuses an empty main header.
class FakeHost final : public FormHost {
public:
    FakeHost() {
        auto* button = new QPushButton("Podgląd", &m_window);
        button->setObjectName("1249");
    }

    AuctionForm& form() override { return m_form; }
    bool pull() override { return true; }
    void push() override {}
    bool createPage() override {
        ++createdPages;
        if (m_form.m_mainHeader.empty()) {
            sink.show("Informacja", "Pole \"Nagłówek główny\" nie może być puste!");
            return false;
        }
        m_form.m_pageCode = "<b>" + m_form.m_mainHeader + "</b>";
        return true;
    }
    QWidget* window() override { return &m_window; }
    MessageSink& messages() override { return sink; }
    StatusReport& status() override { return reports; }

    void clickPreview() { QTest::mouseClick(control<QPushButton>(1249), Qt::LeftButton); }

    struct : StatusReport {
        void report(const std::string& text) override { last = text; }
        std::string last;
    } reports;
    test::RecordingMessageSink sink;
    int createdPages = 0;

private:
    QWidget m_window;
    AuctionForm m_form;
};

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
        m_host->form().m_mainHeader = "Rower górski";
    }

    void cleanup() {
        delete m_command;
        delete m_launcher;
        delete m_host;
    }

    void writesTheFileAndStartsTheBrowserOnIt() {
        m_host->form().m_browserPath = "'/opt/My Browser/run' --new-window";
        m_host->form().m_photoDlg.m_photoUrls[0] = "file:///zdjecia/a.jpg";

        m_host->clickPreview();

        QCOMPARE(m_host->createdPages, 1);
        QVERIFY(m_host->sink.messages.empty());
        QCOMPARE(test::readBytes(previewFile()), previewFileContent(m_host->form()));
        QCOMPARE(m_host->form().m_pageCode, std::string("<b>Rower górski</b>"));
        QCOMPARE(m_launcher->starts.size(), std::size_t{1});
        QCOMPARE(m_launcher->starts[0].program, QString("/opt/My Browser/run"));
        QCOMPARE(m_launcher->starts[0].arguments,
                 QStringList({"--new-window", QString::fromStdString(previewFile().string())}));
        QVERIFY(m_launcher->openedUrls.empty());
        QCOMPARE(m_host->reports.last, std::string("Otwarto podgląd."));
    }

    void twoPreviewsInARowWriteTheSameFile() {
        m_host->clickPreview();
        const std::string first = test::readBytes(previewFile());
        m_host->clickPreview();
        QCOMPARE(test::readBytes(previewFile()), first);
        QCOMPARE(m_launcher->openedUrls.size(), std::size_t{2});
    }

    void anEmptySettingOpensTheFileWithTheDefaultBrowser() {
        m_host->clickPreview();
        QVERIFY(m_launcher->starts.empty());
        QCOMPARE(m_launcher->openedUrls.size(), std::size_t{1});
        QCOMPARE(m_launcher->openedUrls[0],
                 QUrl::fromLocalFile(QString::fromStdString(previewFile().string())));
    }

    void aRefusedPageWritesNothingAndStartsNothing() {
        m_host->form().m_mainHeader.clear();
        m_host->form().m_browserPath = "/usr/bin/browser";

        m_host->clickPreview();

        QCOMPARE(m_host->sink.messages.size(), std::size_t{1});
        QCOMPARE(m_host->sink.messages[0].caption, std::string("Informacja"));
        QVERIFY(!std::filesystem::exists(previewFile()));
        QVERIFY(m_launcher->starts.empty());
        QVERIFY(m_launcher->openedUrls.empty());
    }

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

        m_host->clickPreview();

        QCOMPARE(m_host->sink.messages.size(), std::size_t{1});
        QCOMPARE(m_host->sink.messages[0].caption, std::string("Błąd"));
        const std::string& text = m_host->sink.messages[0].text;
        const std::string named =
            setting.isEmpty() ? previewFile().string() : setting.toStdString();
        QVERIFY2(text.find(named) != std::string::npos, text.c_str());
        QVERIFY2(text.find(cause.toStdString()) != std::string::npos, text.c_str());
        QVERIFY(std::filesystem::exists(previewFile()));
        QCOMPARE(m_host->reports.last, std::string("Nie otwarto podglądu."));
    }

    void theDesktopLauncherPassesEachArgumentWholeWithoutAShell() {
        const std::filesystem::path made = m_dir / "a b;c $HOME";
        DesktopLauncher launcher;
        QVERIFY(launcher.startDetached("touch", {QString::fromStdString(made.string())}));
        QTRY_VERIFY(std::filesystem::exists(made));
        QVERIFY(!launcher.startDetached("/nie/ma/takiego/programu", {}));
    }

    void aFileThatCannotBeWrittenIsReportedAndStartsNothing() {
        m_host->form().m_appDir = test::appDirOf(m_dir / "nie ma");

        m_host->clickPreview();

        QCOMPARE(m_host->sink.messages.size(), std::size_t{1});
        QVERIFY(m_launcher->starts.empty());
        QVERIFY(m_launcher->openedUrls.empty());
    }
};

} // namespace lotrix

QTEST_MAIN(lotrix::PreviewCommandTest)
#include "PreviewCommandTest.moc"
