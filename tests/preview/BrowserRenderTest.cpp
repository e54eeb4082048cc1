/*
 * Renders a preview in headless Chromium and checks the document that results after its scripts
 * have run. A filled form goes through PageGenerator and writePreviewFile, and renderedDom hands
 * the written file to the browser and returns what it prints. The photos and the hidden menus are
 * then looked up in that text. Without Chromium the test is skipped.
 */
#include "editors/PhotoList.h"
#include "form/AuctionForm.h"
#include "form/PageLayout.h"
#include "generator/PageGenerator.h"
#include "preview/PreviewFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <unistd.h>

namespace lotrix {
namespace {

// In milliseconds, as QProcess takes it; the failure message divides it by 1000.
constexpr int kBrowserTimeoutMs = 60'000;

// Tries the fixed path first and then the search path. The result is empty when neither has the
// program.
QString findChromium() {
    QString installed = "/usr/bin/chromium";
    if (QStandardPaths::findExecutable(installed).isEmpty()) {
        return QStandardPaths::findExecutable("chromium");
    }
    return installed;
}

// The document as headless Chromium has it after the page's scripts ran.
std::string renderedDom(const QString& chromium, const std::filesystem::path& file,
                        const std::filesystem::path& profile) {
    // A profile directory of its own keeps the run apart from the settings and the running windows
    // of the user's browser.
    QStringList arguments = {"--headless",
                             "--disable-gpu",
                             "--no-first-run",
                             "--disable-background-networking",
                             "--disable-component-update",
                             "--disable-sync",
                             "--user-data-dir=" + QString::fromStdString(profile.string())};
    // Chromium's sandbox refuses to run as root.
    if (geteuid() == 0) {
        arguments << "--no-sandbox";
    }
    // With this switch Chromium prints the document to standard output and exits, so the output
    // can be read after the wait.
    arguments << "--dump-dom"
              << QUrl::fromLocalFile(QString::fromStdString(file.string())).toString();
    QProcess browser;
    browser.start(chromium, arguments);
    // The wait also fails when the program could not start. After the kill a second wait lets the
    // process end before the QProcess object is destroyed.
    if (!browser.waitForFinished(kBrowserTimeoutMs)) {
        browser.kill();
        browser.waitForFinished();
        ADD_FAILURE() << "Chromium did not finish within " << kBrowserTimeoutMs / 1000 << " s";
        return {};
    }
    EXPECT_EQ(browser.exitCode(), 0) << browser.readAllStandardError().toStdString();
    return browser.readAllStandardOutput().toStdString();
}

TEST(PreviewInChromium, ShowsLettersPhotosAndClosedMenus) {
    const QString chromium = findChromium();
    if (chromium.isEmpty()) {
        GTEST_SKIP() << "Chromium is not installed (Debian package \"chromium\"); the preview is "
                        "not rendered.";
    }
    const std::filesystem::path dir = test::freshDataDir("preview render");

    AuctionForm form;
    // The start texts go in first, so that the values set below replace them.
    applyStartTexts(form);
    form.m_appDir = test::appDirOf(dir);
    form.m_mainHeader = "Zażółć gęślą jaźń";
    form.m_layout = static_cast<int>(PageLayout::PopOutMenus);
    form.m_phone = "601 000 000";
    form.m_bankAccount = "12 3456 7890 1234 5678 9012 3456";
    form.m_terms = "Wysyłka w ciągu 2 dni.";
    form.m_photoDlg.m_photoUrls[0] = "file:///zdjecia/przod.jpg";
    form.m_photoDlg.m_photoUrls[1] = "file:///zdjecia/rower%20bok.jpg";
    // The space and the quotes of this path must come out as %20 and %22, or the quotes would end
    // the src attribute.
    form.m_photoDlg.m_photoUrls[2] = FileUrlFromPath("/zdjecia/rower \"Cross\".jpg");
    // These scripts read pictures_big, which the preview file defines ahead of the page. The
    // finished img tags appear in the document only if both scripts ran in that order.
    form.m_description = "Opis<p align=center><script>document.write('<img border=\"0\" "
                         "src=\"'+pictures_big[1]+'\">');</script></p>"
                         "<p align=center><script>document.write('<img border=\"0\" "
                         "src=\"'+pictures_big[2]+'\">');</script></p>";

    test::RecordingMessageSink messages;
    PageGenerator generator(messages);
    const std::optional<std::string> page = generator.BuildPage(form);
    ASSERT_TRUE(page.has_value());
    ASSERT_TRUE(writePreviewFile(form, *page, messages));
    const std::string dom =
        renderedDom(chromium, dir / kPreviewFileName, test::freshDataDir("chromium profile"));

    EXPECT_NE(dom.find("Zażółć gęślą jaźń"), std::string::npos) << dom;
    EXPECT_NE(dom.find("<img border=\"0\" src=\"file:///zdjecia/rower%20bok.jpg\">"),
              std::string::npos)
        << dom;
    EXPECT_NE(dom.find("<img border=\"0\" src=\"file:///zdjecia/rower%20%22Cross%22.jpg\">"),
              std::string::npos)
        << dom;
    for (int menu = 0; menu < 5; ++menu) {
        SCOPED_TRACE(menu);
        // The part [^>]* keeps the match inside one opening tag, so a hidden element further on
        // cannot count for this menu.
        const std::regex hidden("<div id=\"m" + std::to_string(menu) +
                                "\"[^>]*style=\"display: none;\"");
        EXPECT_TRUE(std::regex_search(dom, hidden)) << dom;
    }
}

} // namespace
} // namespace lotrix
