// What a seller saves with "save all" must be enough to build the very page
// the window builds: the headless page mode over the same data directory
// gives the window's clipboard text byte for byte.
#include "WindowTestSupport.h"
#include "cli/PageMode.h"
#include "storage/KeywordsFile.h"
#include "storage/LayoutFile.h"
#include "storage/PanelFile.h"
#include "storage/RightClickFile.h"
#include "storage/SettingsFile.h"
#include "support/RecordingMessageSink.h"

#include <QClipboard>
#include <QProcess>
#include <QtTest>
#include <sstream>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

const std::vector<std::string> kKeywords = {"rower", "górski", "100%"};

// The files the seller's dialogs keep, written before the window starts.
void writeDialogFiles(const std::string& appDir, int panelPlace) {
    test::RecordingMessageSink sink;
    AuctionForm settings;
    settings.m_appDir = appDir;
    settings.m_objectsUrl = "https://obiekty.example/";
    settings.m_bannerUrl = "file:///home/ala/mój%20baner.gif";
    settings.m_backgroundUrl = "https://tło.example/t.jpg";
    settings.m_sellerId = 4242;
    settings.m_leftContact = 1;
    settings.m_leftAccount = 1;
    settings.m_rightSeller = 1;
    settings.m_rightTerms = 1;
    settings.m_rightShipping = 1;
    QVERIFY(SettingsFile::save(settings, sink));
    QVERIFY(LayoutFile::save(settings, sink));
    QVERIFY(KeywordsFile::save(appDir, kKeywords, sink));
    QVERIFY(RightClickFile::save(appDir, "Nie kopiuj \"zdjęć\"", sink));
    QVERIFY(PanelFile::save(appDir, "<div>panel</div>\n<b>aukcje</b>", panelPlace, sink));
    QVERIFY(sink.messages.empty());
}

// Every field a seller fills in the window, with texts that printf, HTML
// and the code page could each get wrong.
void fillForm(AuctionForm& form, int layout) {
    form.m_mainHeader = "Rower górski 100% %s \\n <Żółw>";
    form.m_descHeader = "Opis \"najlepszy\"";
    form.m_description = "Linia 1 ąę\nLinia 2 — €\n\n  wcięta";
    form.m_phone = "601 234 567";
    form.m_ggNumber = "1234567";
    form.m_bankAccount = "12 1020 3000 4000 5000 6000 7000";
    form.m_terms = "Zwrot w 14 dni\nbez pytań";
    form.m_shipping1 = "Kurier - 15zł";
    form.m_shipping2 = "";
    form.m_shipping3 = "Paczkomat - 12zł";
    form.m_shipping4 = "Odbiór osobisty";
    form.m_pageEnterTime = "2.5";
    form.m_pageExitTime = "1";
    form.m_siteEnterTime = "0.5";
    form.m_siteExitTime = "3.0";
    form.m_pageEnterCombo = 3;
    form.m_pageExitCombo = 25;
    form.m_siteEnterCombo = 7;
    form.m_siteExitCombo = 12;
    form.m_backgroundCombo = 21;
    form.m_bannerCombo = 17;
    form.m_mainHeaderColour = "#112233";
    form.m_mainHeaderBgColour = "#445566";
    form.m_descColour = "#778899";
    form.m_bgColour = "#AABBCC";
    form.m_tableFillColour = "#DDEEFF";
    form.m_askSeller = 0;
    form.m_gradient = 0;
    form.m_blockRightClick = 1;
    form.m_highlightLinks = 1;
    form.m_panelOn = 1;
    form.m_keywordsOn = 1;
    // What ticking the keywords box sets, from the keyword file.
    form.m_keywords = KeywordsFile::keywordsText(kKeywords);
    form.m_layout = layout;
}

} // namespace

class WindowAndPageModeTest : public QObject {
    Q_OBJECT

private slots:
    void pageModeBuildsTheWindowsPage_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("panelPlace");
        QTest::newRow("left column") << 0 << 0;
        QTest::newRow("rows") << 1 << 1;
        QTest::newRow("right column") << 2 << 2;
        QTest::newRow("centred") << 3 << 0;
        QTest::newRow("pop-out menus") << 4 << 1;
        QTest::newRow("own columns") << 5 << 2;
    }

    void pageModeBuildsTheWindowsPage() {
        QFETCH(int, layout);
        QFETCH(int, panelPlace);
        const auto dir = test::freshDataDir("window-and-page-" + std::to_string(layout));
        writeDialogFiles(test::appDirOf(dir), panelPlace);
        WindowFixture f(WindowFixture::InDir{dir});

        fillForm(f.window->form(), layout);
        f.window->push();
        f.click(mw::kSaveAllButton);
        f.click(mw::kCreatePage);
        const QString clipboard = QApplication::clipboard()->text();
        QVERIFY(clipboard.contains(QStringLiteral("Rower górski 100% %s \\n <Żółw>")));
        QVERIFY(f.prompter.messages.empty());

        std::ostringstream out;
        std::ostringstream err;
        std::vector<std::string> args = {"--page", "--data-dir", dir.string()};
        // The snapshot keeps no own-columns layout: it is chosen again, as in the window.
        if (layout == 5) {
            args.insert(args.end(), {"--layout", "5"});
        }
        const int exitCode = runPageMode(parseCommandLine(args), out, err);
        QCOMPARE(exitCode, 0);
        QCOMPARE(QString::fromStdString(err.str()), QString());
        QCOMPARE(QString::fromStdString(out.str()), clipboard);

        // lotrix-page, the program without Qt, builds the same page.
        QStringList pageArgs;
        for (const std::string& arg : args) {
            if (arg != "--page") {
                pageArgs << QString::fromStdString(arg);
            }
        }
        QProcess pageProgram;
        pageProgram.start(QStringLiteral(LOTRIX_PAGE_PROGRAM), pageArgs);
        QVERIFY(pageProgram.waitForFinished(30000));
        QCOMPARE(pageProgram.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pageProgram.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(pageProgram.readAllStandardError()), QString());
        QCOMPARE(QString::fromUtf8(pageProgram.readAllStandardOutput()), clipboard);
    }
};

QTEST_MAIN(WindowAndPageModeTest)
#include "WindowAndPageModeTest.moc"
