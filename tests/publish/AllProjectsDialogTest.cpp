#include "StandInServer.h"
#include "app/CAllProjectsDlg.h"
#include "app/ProjectCommands.h"
#include "app/WindowTestSupport.h"
#include "storage/ProjectFile.h"
#include "support/DialogControl.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <map>

namespace lotrix {

namespace {

// The list's columns from left to right. The values are the indexes given to text(), so they have
// to follow the dialog's own order.
enum Column { FileColumn, OfferColumn, SentColumn, ChangedColumn, OutcomeColumn };

// Ids count up from 501: offers(4) gives 501 to 504. The projects written by the tests use the
// same numbers.
nlohmann::json offers(int count) {
    // Made as an array from the start, so that a count of 0 gives an empty array and not a null.
    nlohmann::json all = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        all.push_back({{"id", std::to_string(501 + i)},
                       {"name", "Kubek " + std::to_string(i)},
                       {"seller", "seller-1"},
                       {"images", nlohmann::json::array()}});
    }
    return all;
}

// A signed-in seller: the stand-in knows the token kept in the keys' file.
nlohmann::json signedInSite(int count) {
    // The client and the token have to be the same as in the file signIn() writes, or the server
    // would not know the seller.
    return {{"offers", offers(count)},
            {"clients", {{"c1", "s1"}}},
            {"access_tokens", {{"at-1", 3600}}},
            {"async_polls", 0}};
}

void signIn(const test::StandInServer& site) {
    std::filesystem::create_directories(site.keysFile().parent_path());
    test::writeBytes(site.keysFile(),
                     R"({"client_id":"c1","client_secret":"s1","access_token":"at-1",)"
                     R"("refresh_token":"rt-1","expires_at_ms":9999999999999})");
}

// A data directory whose projects share a logo, with a photo cache of its own.
std::string shop(const std::string& name) {
    const std::filesystem::path dir = test::freshDataDir(name);
    // A cache left by another test could already know the logo, and the count of uploads would
    // then be wrong. The variable holds for the whole process until the next call, so the shop has
    // to be made before the dialog opens.
    qputenv("XDG_CACHE_HOME", (dir / "cache").string().c_str());
    QImage logo(320, 240, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    logo.save(QString::fromStdString((dir / "logo.png").string()), "PNG");
    // Ends in a slash because callers append file names to it directly.
    return dir.string() + "/";
}

// A project of the folder for `offer` (none when empty): a text and the shared logo.
void writeProject(const std::string& appDir, const std::string& name, const std::string& offer,
                  const std::string& text, std::optional<PublishRecord> last = {}) {
    std::filesystem::create_directories(ProjectFile::folder(appDir));
    AuctionForm form;
    form.m_mainHeader = name;
    ProjectKeys keys;
    keys.setOffer(offer);
    // One section with a text and an image. The keys take a ProjectJson, so the JSON built here is
    // handed over as text. The image is the same file for every project of a directory, which lets
    // a test count how often it is uploaded.
    keys.setMarketplace(ProjectJson::parse(
        nlohmann::json{{"sections",
                        {{{"items",
                           {{{"type", "TEXT"}, {"content", text}},
                            {{"type", "IMAGE"}, {"file", appDir + "logo.png"}}}}}}}}
            .dump()));
    // Without a record the list shows the project as never sent.
    keys.setPublished(std::move(last));
    test::RecordingMessageSink sink;
    QVERIFY(ProjectFile::save(ProjectFile::folder(appDir) + name + ProjectFile::kExtension, form,
                              keys, sink));
}

// How many times each offer was sent to.
std::map<std::string, int> patches(const nlohmann::json& state) {
    // A PATCH of /sale/product-offers/501 adds one under "501". An offer that was never sent to
    // has no entry, so the size of the map is the number of offers reached. The answer given to
    // the request is not looked at.
    std::map<std::string, int> sent;
    for (const auto& request : state["log"]) {
        const std::string path = request["path"];
        if (request["method"] == "PATCH" && path.starts_with("/sale/product-offers/")) {
            ++sent[path.substr(std::string("/sale/product-offers/").size())];
        }
    }
    return sent;
}

} // namespace

class AllProjectsDialogTest : public QObject {
    Q_OBJECT

    static void selectAll(QTreeWidget* list) {
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            list->topLevelItem(row)->setSelected(true);
        }
    }

private slots:
    // The way in: the Projekt menu of the main window.
    void theProjectMenuOpensTheList() {
        test::StandInServer site("all-projects-menu", signedInSite(0));
        test::WindowFixture fixture("all-projects-menu-window");
        auto* action = fixture.window->findChild<QAction*>(QStringLiteral("projectAllProjects"));
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), QStringLiteral("Wszystkie projekty…"));
        QVERIFY(fixture.window->findChild<QMenu*>(QStringLiteral("projectMenu"))
                    ->actions()
                    .contains(action));
        action->trigger();
        // The dialog is found and visible as soon as trigger() returns, so the action does not
        // wait for it to be closed.
        auto* dialog = fixture.window->findChild<CAllProjectsDlg*>();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    // The folder's projects with offer, last publish and the changed mark;
    // the chosen ones go with their outcome, and a second run sends nothing.
    void listsSendsAndSkipsWhatWent() {
        // Four offers for five projects, as d-szkic has none. The first letters fix the order of
        // the rows: a-kubek is row 0 and e-pole is row 4.
        test::StandInServer site("all-projects-dialog", signedInSite(4));
        signIn(site);
        const std::string appDir = shop("all-projects-dialog-data");
        writeProject(appDir, "a-kubek", "501", "<p>Kubek biały</p>");
        writeProject(appDir, "b-kubek", "502", "<p>Kubek czarny</p>");
        // The record tells of an earlier publish of other content, so this row shows a date and
        // the changed mark together.
        writeProject(appDir, "c-kubek", "503", "<p>Kubek zmieniony</p>",
                     PublishRecord{"503", "2026-12-01T10:00:00Z", std::string(64, '0')});
        writeProject(appDir, "d-szkic", "", "<p>Szkic</p>");
        // A field it uses but does not give fails this project alone.
        writeProject(appDir, "e-pole", "504", "<p>Gwarancja {{gwarancja}}</p>");
        AuctionForm started;
        // The dialog finds the projects through this directory; the rest of the form keeps its
        // defaults.
        started.m_appDir = appDir;
        CAllProjectsDlg* dialog = openAllProjectsDialog(nullptr, started);
        QVERIFY(dialog != nullptr);
        auto* list = test::namedControl<QTreeWidget>(dialog, "allProjectsList");
        QCOMPARE(list->topLevelItemCount(), 5);
        QCOMPARE(list->topLevelItem(0)->text(FileColumn), QStringLiteral("a-kubek.lotrix"));
        QCOMPARE(list->topLevelItem(0)->text(OfferColumn), QStringLiteral("501"));
        QCOMPARE(list->topLevelItem(0)->text(SentColumn), QStringLiteral("nigdy"));
        // A project never sent has nothing to differ from, so it carries no changed mark.
        QCOMPARE(list->topLevelItem(0)->text(ChangedColumn), QString());
        QCOMPARE(list->topLevelItem(2)->text(SentColumn), QStringLiteral("2026-12-01T10:00:00Z"));
        QCOMPARE(list->topLevelItem(2)->text(ChangedColumn),
                 QStringLiteral("zmieniony od wysłania"));
        QCOMPARE(list->topLevelItem(3)->text(OfferColumn), QString());

        auto* status = test::namedControl<QLabel>(dialog, "allProjectsStatus");
        // Nothing is selected yet. The refusal comes within the click itself, so it is compared
        // without waiting.
        test::namedControl<QPushButton>(dialog, "allProjectsSend")->click();
        QCOMPARE(status->text(), QStringLiteral("Zaznacz projekty do wysłania."));

        selectAll(list);
        test::namedControl<QPushButton>(dialog, "allProjectsSend")->click();
        // Sent are 501, 502 and 503, skipped is d-szkic and failed is e-pole: 3 + 0 + 1 + 1 makes
        // the five selected rows.
        QTRY_COMPARE_WITH_TIMEOUT(
            status->text(), QStringLiteral("Wysłano: 3, bez zmian: 0, pominięto: 1, błędy: 1."),
            10000);
        // Skipped and failed projects move the bar as well, so it ends at 5 and not at 3.
        QCOMPARE(test::namedControl<QProgressBar>(dialog, "allProjectsProgress")->value(), 5);
        QCOMPARE(list->topLevelItem(4)->text(OutcomeColumn),
                 QStringLiteral("nie wysłano do oferty 504: Opis ma błędy, więc nic nie zostało "
                                "wysłane. Popraw je i spróbuj jeszcze raz."));
        QCOMPARE(list->topLevelItem(1)->text(OutcomeColumn),
                 QStringLiteral("wysłano do oferty 502"));
        QCOMPARE(list->topLevelItem(3)->text(OutcomeColumn),
                 QStringLiteral("bez numeru oferty, pominięto"));
        // The offers were given to the server as an array, but its state holds them by id.
        const nlohmann::json held = site.state()["offers"];
        QCOMPARE(held["501"]["description"]["sections"][0]["items"][0]["content"],
                 "<p>Kubek biały</p>");
        QCOMPARE(held["503"]["description"]["sections"][0]["items"][0]["content"],
                 "<p>Kubek zmieniony</p>");
        // The list read again: each sent project knows when it went, none is changed.
        for (int row = 0; row < 3; ++row) {
            QVERIFY(list->topLevelItem(row)->text(SentColumn) != QStringLiteral("nigdy"));
            QCOMPARE(list->topLevelItem(row)->text(ChangedColumn), QString());
        }

        // The three sent projects now match their records and are passed over. The failed one is
        // tried again and fails again, and the draft still has no offer.
        selectAll(list);
        test::namedControl<QPushButton>(dialog, "allProjectsSend")->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            status->text(), QStringLiteral("Wysłano: 0, bez zmian: 3, pominięto: 1, błędy: 1."),
            10000);
        QCOMPARE(list->topLevelItem(0)->text(OutcomeColumn), QStringLiteral("bez zmian"));
        // The log covers both runs, so a second sending would show as 2. Offer 504 is missing
        // because its project failed before any PATCH.
        QCOMPARE(patches(site.state()),
                 (std::map<std::string, int>{{"501", 1}, {"502", 1}, {"503", 1}}));
        // The logo all of them show went up once.
        const nlohmann::json log = site.state()["log"];
        // Three projects with the same image were sent, yet one upload is expected over both runs.
        QCOMPARE(std::count_if(log.begin(), log.end(),
                               [](const nlohmann::json& request) {
                                   return request["method"] == "POST" &&
                                          request["path"] == "/sale/images";
                               }),
                 1);
        dialog->close();
    }

    // The project open in the window and sent from the list: the window's
    // next save keeps the record the list wrote, so the next run skips it.
    void theOpenProjectKeepsWhatTheListRecorded() {
        test::StandInServer site("all-projects-open", signedInSite(1));
        signIn(site);
        const std::string appDir = shop("all-projects-open-data");
        writeProject(appDir, "kubek", "501", "<p>Kubek</p>");
        const std::string path = ProjectFile::folder(appDir) + "kubek" + ProjectFile::kExtension;
        // The window works in the shop's directory, so the dialog it opens lists the very file the
        // window has open.
        test::WindowFixture fixture(test::WindowFixture::InDir{appDir});
        QVERIFY(fixture.window->projects().openFile(QString::fromStdString(path)));
        fixture.window->findChild<QAction*>(QStringLiteral("projectAllProjects"))->trigger();
        auto* dialog = fixture.window->findChild<CAllProjectsDlg*>();
        QVERIFY(dialog != nullptr);
        selectAll(test::namedControl<QTreeWidget>(dialog, "allProjectsList"));
        test::namedControl<QPushButton>(dialog, "allProjectsSend")->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            test::namedControl<QLabel>(dialog, "allProjectsStatus")->text(),
            QStringLiteral("Wysłano: 1, bez zmian: 0, pominięto: 0, błędy: 0."), 10000);
        dialog->close();
        // Taking over the new record must not make the open project look edited.
        QVERIFY(!fixture.window->projects().hasUnsavedChanges());
        // Reads the file afresh from disk; the form and the sink are only there because open()
        // needs them.
        const std::optional<PublishRecord> sent = [&] {
            AuctionForm form;
            test::RecordingMessageSink sink;
            return ProjectFile::open(path, form, datafile::Reading{sink, false})->keys.published();
        }();
        // Has to hold before the comparison below, since two missing records would also be equal.
        QVERIFY(sent.has_value());

        // If the window still held the keys it read when opening the file, this save would put
        // them back and wipe out the record.
        QVERIFY(fixture.window->projects().save());
        AuctionForm form;
        test::RecordingMessageSink sink;
        QCOMPARE(ProjectFile::open(path, form, datafile::Reading{sink, false})->keys.published(),
                 sent);
    }

    // A run stopped half-way and sent again sends each offer exactly once in all.
    void stoppedRunResumesWithoutSendingTwice() {
        // Gives kubek-0 to kubek-7 for offers 501 to 508. With one digit each, the order of the
        // names is the order of the numbers.
        constexpr int kProjects = 8;
        test::StandInServer site("all-projects-stop", signedInSite(kProjects));
        signIn(site);
        const std::string appDir = shop("all-projects-stop-data");
        for (int i = 0; i < kProjects; ++i) {
            writeProject(appDir, "kubek-" + std::to_string(i), std::to_string(501 + i),
                         "<p>Kubek " + std::to_string(i) + "</p>");
        }
        AuctionForm started;
        started.m_appDir = appDir;
        CAllProjectsDlg* dialog = openAllProjectsDialog(nullptr, started);
        auto* list = test::namedControl<QTreeWidget>(dialog, "allProjectsList");
        auto* progress = test::namedControl<QProgressBar>(dialog, "allProjectsProgress");
        auto* status = test::namedControl<QLabel>(dialog, "allProjectsStatus");
        auto* stop = test::namedControl<QPushButton>(dialog, "allProjectsStop");
        QVERIFY(!stop->isEnabled());
        // Stopped while the second project's outcome is being shown.
        connect(progress, &QProgressBar::valueChanged, stop, [stop](int value) {
            // The click happens inside the bar's signal, so the request to stop is in before the
            // third project is begun.
            if (value == 2) {
                stop->click();
            }
        });
        selectAll(list);
        test::namedControl<QPushButton>(dialog, "allProjectsSend")->click();
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(QStringLiteral("Zatrzymano po 2 z 8.")),
                                 10000);
        // Offers 501 and 502 were reached; row 2 belongs to 503 and has not been sent.
        QCOMPARE(patches(site.state()).size(), std::size_t{2});
        QCOMPARE(list->topLevelItem(2)->text(SentColumn), QStringLiteral("nigdy"));
        // The next run passes 2 on the bar again and would be stopped there too.
        disconnect(progress, nullptr, stop, nullptr);

        // All eight are selected again: the two already sent count as unchanged and the other six
        // go out, 6 + 2 = 8.
        selectAll(list);
        test::namedControl<QPushButton>(dialog, "allProjectsSend")->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            status->text(), QStringLiteral("Wysłano: 6, bez zmian: 2, pominięto: 0, błędy: 0."),
            10000);
        // Over both runs every id from 501 to 508 has to stand at exactly 1. A repeated sending
        // would give 2, and a lost one would leave its id out.
        std::map<std::string, int> once;
        for (int i = 0; i < kProjects; ++i) {
            once[std::to_string(501 + i)] = 1;
        }
        QCOMPARE(patches(site.state()), once);
        dialog->close();
    }
};

} // namespace lotrix

QTEST_MAIN(lotrix::AllProjectsDialogTest)
#include "AllProjectsDialogTest.moc"
