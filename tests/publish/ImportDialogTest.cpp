#include "StandInServer.h"
#include "app/CImportDlg.h"
#include "app/ProjectCommands.h"
#include "app/WindowTestSupport.h"
#include "storage/ProjectFile.h"
#include "support/DialogControl.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace lotrix {

namespace {

// Indexes given to text(), in the dialog's own order of columns. IdColumn is also the one the
// helpers below search by.
enum Column { NameColumn, IdColumn, StateColumn, OutcomeColumn };

// Serves both as what the site holds and as what a project should hold. The braces count: a list
// of pairs that begin with a string becomes an object, and one more pair of braces round it makes
// an array, so this is one section with one text item.
nlohmann::json description(const std::string& text) {
    return {{"sections", {{{"items", {{{"type", "TEXT"}, {"content", text}}}}}}}};
}

// The description repeats the name: "Kubek biały" gives "<p>Kubek biały z opisu oferty.</p>", the
// text the tests look for later.
nlohmann::json offer(const std::string& id, const std::string& name, const std::string& status) {
    return {{"id", id},
            {"name", name},
            {"seller", "seller-1"},
            {"status", status},
            {"images", nlohmann::json::array()},
            {"description", description("<p>" + name + " z opisu oferty.</p>")}};
}

// A signed-in seller with four offers; the site refuses to show 502.
nlohmann::json shopSite() {
    // Three names contain "Kubek" and one of these offers is inactive, which lets a search by name
    // and status come down to one row. The refusal is tied to the path of 502 alone, so the offer
    // still appears in the list and fails only when it is fetched.
    return {
        {"offers",
         {offer("501", "Kubek biały", "ACTIVE"), offer("502", "Kubek czarny", "ACTIVE"),
          offer("503", "Kubek zielony", "INACTIVE"), offer("504", "Dzbanek", "ACTIVE")}},
        {"clients", {{"c1", "s1"}}},
        {"access_tokens", {{"at-1", 3600}}},
        {"hostile",
         {{{"method", "GET"},
           {"path", "/sale/product-offers/502"},
           {"status", 403},
           {"body", {{"errors", {{{"code", "AccessDenied"}, {"message", "Access denied"}}}}}}}}}};
}

// Tests call this before opening the dialog that is to be signed in. The client and token match
// those of shopSite(), and the expiry is too far ahead to pass during a test.
void signIn(const test::StandInServer& site) {
    std::filesystem::create_directories(site.keysFile().parent_path());
    test::writeBytes(site.keysFile(),
                     R"({"client_id":"c1","client_secret":"s1","access_token":"at-1",)"
                     R"("refresh_token":"rt-1","expires_at_ms":9999999999999})");
}

// The parts of a project file that an import fills in, gathered for comparing.
struct Made {
    std::string offer;
    std::string mainHeader;
    nlohmann::json marketplace;
};

Made project(const std::string& path) {
    AuctionForm form;
    const auto opened = ProjectFile::open(path, form, test::quietReading());
    if (!opened) {
        // A file that does not open gives empty texts and a null description, so the comparison in
        // the test fails with the values shown.
        return {};
    }
    // The description goes through its text to become the same JSON type that description()
    // returns.
    return {opened->keys.offer(), form.m_mainHeader,
            nlohmann::json::parse(opened->keys.marketplace().dump())};
}

// Sets every row one way or the other, so a selection left from an earlier step is dropped. An id
// that is not in the list is passed over silently.
void choose(QTreeWidget* list, const QStringList& ids) {
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        item->setSelected(ids.contains(item->text(IdColumn)));
    }
}

// Looks for the whole id, so "50" does not find 501. Gives null when no row has it.
QTreeWidgetItem* row(QTreeWidget* list, const QString& id) {
    const QList<QTreeWidgetItem*> found = list->findItems(id, Qt::MatchExactly, IdColumn);
    return found.isEmpty() ? nullptr : found.first();
}

// How many times the site was asked for each offer.
int offerReads(const nlohmann::json& state, const std::string& id) {
    int reads = 0;
    for (const auto& request : state["log"]) {
        // The comparison counts as 0 or 1. Only a GET of the offer's own path fits, so listing the
        // offers adds nothing.
        reads += request["method"] == "GET" && request["path"] == "/sale/product-offers/" + id;
    }
    return reads;
}

// The longest a single wait may take; a wait ends as soon as its condition holds.
constexpr int kWaitMs = 10000;

} // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The seller's offers listed, searched, two chosen made into two projects;
    // then an offer with a project kept, one the site refuses said, one made.
    void chosenOffersBecomeProjects() {
        test::StandInServer site("import-dialog", shopSite());
        signIn(site);
        const std::string appDir = test::appDirOf(test::freshDataDir("import-dialog-data"));
        CImportDlg* dialog = openImportDialog(nullptr, appDir);
        QVERIFY(dialog != nullptr);
        auto* list = test::namedControl<QTreeWidget>(dialog, "importOffers");
        auto* line = test::namedControl<QLabel>(dialog, "importLine");
        // Nothing has been clicked yet: opening the dialog is enough to load the list.
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 4, kWaitMs);
        QCOMPARE(line->text(),
                 QStringLiteral("Ofert: 4. Zaznacz te, z których powstaną projekty."));
        QCOMPARE(list->topLevelItem(0)->text(NameColumn), QStringLiteral("Kubek biały"));
        QCOMPARE(list->topLevelItem(0)->text(IdColumn), QStringLiteral("501"));
        QCOMPARE(list->topLevelItem(0)->text(StateColumn), QStringLiteral("Aktywna"));
        QCOMPARE(list->topLevelItem(2)->text(StateColumn), QStringLiteral("Nieaktywna"));

        // By name and by status.
        auto* status = test::namedControl<QComboBox>(dialog, "importStatus");
        test::namedControl<QLineEdit>(dialog, "importSearch")->setText(QStringLiteral("kubek"));
        // Chosen by the value behind the entry, not by its place or label. "kubek" fits 501, 502
        // and 503, and of these only 503 is inactive, so one row remains.
        status->setCurrentIndex(status->findData(QStringLiteral("INACTIVE")));
        test::namedControl<QPushButton>(dialog, "importFind")->click();
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 1, kWaitMs);
        QCOMPARE(list->topLevelItem(0)->text(IdColumn), QStringLiteral("503"));
        // The first entry sets no limit on the status: active and inactive offers all come back,
        // four rows again.
        status->setCurrentIndex(0);
        test::namedControl<QLineEdit>(dialog, "importSearch")->clear();
        test::namedControl<QPushButton>(dialog, "importFind")->click();
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 4, kWaitMs);

        auto* fetch = test::namedControl<QPushButton>(dialog, "importFetch");
        // With no row selected the answer comes within the click, so there is no wait before the
        // comparison.
        fetch->click();
        QCOMPARE(line->text(), QStringLiteral("Zaznacz oferty do pobrania."));
        choose(list, {QStringLiteral("501"), QStringLiteral("503")});
        fetch->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            line->text(), QStringLiteral("Zapisane projekty: 2, bez zmian: 0, błędy: 0."), kWaitMs);
        QCOMPARE(test::namedControl<QProgressBar>(dialog, "importProgress")->value(), 2);
        QCOMPARE(row(list, QStringLiteral("501"))->text(OutcomeColumn),
                 QStringLiteral("zapisano Kubek biały.lotrix"));
        const std::string folder = ProjectFile::folder(appDir);
        const Made white = project(folder + "Kubek biały.lotrix");
        QCOMPARE(white.offer, std::string("501"));
        QCOMPARE(white.mainHeader, std::string("Kubek biały"));
        QCOMPARE(white.marketplace, description("<p>Kubek biały z opisu oferty.</p>"));
        // The file is named after the offer, and the number inside ties the project to it.
        QCOMPARE(project(folder + "Kubek zielony.lotrix").offer, std::string("503"));
        // Two offers chosen, two files: nothing else may appear in the folder.
        QCOMPARE(test::entryCount(folder), 2);
        // Offer 504 was listed but not chosen, so its description was never asked for.
        QCOMPARE(offerReads(site.state(), "504"), 0);

        // One offer for each outcome: 501 already has its project, 502 is refused and 504 is new.
        // As 504 is still saved, a refusal in the middle does not end the run.
        choose(list, {QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("504")});
        fetch->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            line->text(), QStringLiteral("Zapisane projekty: 1, bez zmian: 1, błędy: 1."), kWaitMs);
        QCOMPARE(row(list, QStringLiteral("501"))->text(OutcomeColumn),
                 QStringLiteral("oferta 501 ma już projekt Kubek biały.lotrix, który pozostał "
                                "bez zmian"));
        QCOMPARE(row(list, QStringLiteral("502"))->text(OutcomeColumn),
                 QStringLiteral("Oferta 502 nie należy do zalogowanego konta."));
        QCOMPARE(row(list, QStringLiteral("504"))->text(OutcomeColumn),
                 QStringLiteral("zapisano Dzbanek.lotrix"));
        QCOMPARE(project(folder + "Dzbanek.lotrix").offer, std::string("504"));
        // The two files from before and Dzbanek.lotrix; the refused offer leaves nothing behind.
        QCOMPARE(test::entryCount(folder), 3);

        // Replacing: the project keeps its file and takes the offer's description again.
        test::namedControl<QCheckBox>(dialog, "importReplace")->setChecked(true);
        // The same offer was left alone in the run before. With replacing switched on it counts as
        // saved, and the number of files stays at 3 because its own file is written again.
        choose(list, {QStringLiteral("501")});
        fetch->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            line->text(), QStringLiteral("Zapisane projekty: 1, bez zmian: 0, błędy: 0."), kWaitMs);
        QCOMPARE(row(list, QStringLiteral("501"))->text(OutcomeColumn),
                 QStringLiteral("zastąpiono Kubek biały.lotrix"));
        QCOMPARE(test::entryCount(folder), 3);
        dialog->close();
    }

    // A run cancelled after its first offer makes that one alone; without a
    // sign-in nothing is asked of the site.
    void cancelledRunAndNoSignIn() {
        test::StandInServer site("import-dialog-cancel", shopSite());
        const std::string appDir = test::appDirOf(test::freshDataDir("import-dialog-cancel-data"));
        // Opened before signIn(), so there is no token to use yet. The name ends in an underscore
        // because unsigned is a keyword.
        CImportDlg* unsigned_ = openImportDialog(nullptr, appDir);
        auto* said = test::namedControl<QLabel>(unsigned_, "importLine");
        QTRY_COMPARE_WITH_TIMEOUT(said->text(),
                                  QStringLiteral("Nie zalogowano w Allegro: zaloguj się przez "
                                                 "„Wyślij do oferty…” i spróbuj ponownie."),
                                  kWaitMs);
        // The missing sign-in has to be noticed before any request, not learned from the site's
        // answer.
        QVERIFY(site.state()["log"].empty());
        unsigned_->close();

        signIn(site);
        // A new dialog is opened after the keys' file is written, and this one loads the offers.
        CImportDlg* dialog = openImportDialog(nullptr, appDir);
        auto* list = test::namedControl<QTreeWidget>(dialog, "importOffers");
        auto* line = test::namedControl<QLabel>(dialog, "importLine");
        auto* cancel = test::namedControl<QPushButton>(dialog, "importCancel");
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 4, kWaitMs);
        QVERIFY(!cancel->isEnabled());
        connect(test::namedControl<QProgressBar>(dialog, "importProgress"),
                &QProgressBar::valueChanged, cancel, [cancel](int value) {
                    // The bar reaches 1 when the first offer is done. Clicking inside its signal
                    // puts the request to cancel in before the next offer is begun.
                    if (value == 1) {
                        cancel->click();
                    }
                });
        choose(list, {QStringLiteral("501"), QStringLiteral("503"), QStringLiteral("504")});
        test::namedControl<QPushButton>(dialog, "importFetch")->click();
        QTRY_COMPARE_WITH_TIMEOUT(line->text(),
                                  QStringLiteral("Przerwano po 1 z 3. Zapisane projekty: 1, bez "
                                                 "zmian: 0, błędy: 0."),
                                  kWaitMs);
        // One offer was finished before the cancel, and its file stays.
        QCOMPARE(test::entryCount(ProjectFile::folder(appDir)), 1);
        // Offer 504 is the last of the three chosen, so a run that stops after the first never
        // reads it.
        QCOMPARE(offerReads(site.state(), "504"), 0);
        QVERIFY(!cancel->isEnabled());
        dialog->close();
    }

    // The window's Projekt menu: the import, and the description fetched
    // again for a project of an offer, asked first.
    void projectMenuFetchesTheOffersDescription() {
        test::StandInServer site("import-fetch-description", shopSite());
        signIn(site);
        test::WindowFixture fixture("import-fetch-description-window");
        auto* menu = fixture.window->findChild<QMenu*>(QStringLiteral("projectMenu"));
        auto* import = fixture.window->findChild<QAction*>(QStringLiteral("projectImport"));
        auto* fetch =
            fixture.window->findChild<QAction*>(QStringLiteral("projectFetchDescription"));
        QVERIFY(import != nullptr && fetch != nullptr);
        QCOMPARE(import->text(), QStringLiteral("Pobierz z Allegro…"));
        QCOMPARE(fetch->text(), QStringLiteral("Pobierz opis z oferty"));
        QVERIFY(menu->actions().contains(import) && menu->actions().contains(fetch));
        // No project of an offer yet.
        QVERIFY(!fetch->isEnabled());
        import->trigger();
        auto* dialog = fixture.window->findChild<CImportDlg*>();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        dialog->close();

        // Differs from the site's text for 501, so it is always clear which of the two
        // descriptions the project holds.
        const nlohmann::json mine = description("<p>Mój poprawiony opis.</p>");
        AuctionForm form;
        form.m_mainHeader = "Kubek biały";
        ProjectKeys keys;
        keys.setOffer("501");
        keys.setMarketplace(ProjectJson::parse(mine.dump()));
        const std::string path = fixture.path("kubek.lotrix").string();
        test::RecordingMessageSink sink;
        QVERIFY(ProjectFile::save(path, form, keys, sink));
        QVERIFY(fixture.window->projects().openFile(QString::fromStdString(path)));
        // The open project now has an offer number, and that is what makes the action available.
        QVERIFY(fetch->isEnabled());

        const QString question = QStringLiteral(
            "Zastąpić opis projektu opisem oferty 501 z Allegro?\n\nTej zmiany nie można "
            "cofnąć poleceniem Cofnij; plik projektu zmieni się dopiero przy zapisie.");
        // The answer is set before the action runs, because the question is asked and answered
        // inside trigger().
        fixture.prompter.answerQuestion(QStringLiteral("Anuluj"));
        fetch->trigger();
        QCOMPARE(fixture.prompter.questions.size(), std::size_t{1});
        QCOMPARE(fixture.prompter.questions[0].text, question);
        QCOMPARE(fixture.prompter.questions[0].buttons,
                 (QStringList{QStringLiteral("Zastąp opis"), QStringLiteral("Anuluj")}));
        // Gives a request started by mistake the chance to run, so that the two checks below would
        // notice it.
        QCoreApplication::processEvents();
        QCOMPARE(nlohmann::json::parse(fixture.window->projects().marketplace().dump()), mine);
        // Refusing the question keeps the site from being asked at all.
        QCOMPARE(offerReads(site.state(), "501"), 0);

        fixture.prompter.answerQuestion(QStringLiteral("Zastąp opis"));
        fetch->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(
            fixture.status(),
            QStringLiteral("Opis projektu zastąpiono opisem oferty 501 „Kubek biały”."), kWaitMs);
        // The prompter keeps the earlier question as well, so the second one makes two.
        QCOMPARE(fixture.prompter.questions.size(), std::size_t{2});
        QCOMPARE(nlohmann::json::parse(fixture.window->projects().marketplace().dump()),
                 description("<p>Kubek biały z opisu oferty.</p>"));
        // The keys were checked above; this is the description the window itself shows, which has
        // to change along with them.
        const auto shown = fixture.window->marketplaceDescription();
        QVERIFY(shown.has_value());
        QCOMPARE(shown->sections.at(0).items.at(0).value,
                 std::string("<p>Kubek biały z opisu oferty.</p>"));
        QVERIFY(fixture.window->projects().hasUnsavedChanges());
        // The file changes only when the seller saves.
        QCOMPARE(project(path).marketplace, mine);
        QVERIFY(fixture.prompter.messages.empty());
    }
};

} // namespace lotrix

QTEST_MAIN(lotrix::ImportDialogTest)
#include "ImportDialogTest.moc"
