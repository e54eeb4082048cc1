#include "StandInServer.h"
#include "form/AuctionForm.h"
#include "storage/BlockFiles.h"
#include "storage/DataFile.h"
#include "storage/ProjectFile.h"
#include "support/ProgramRun.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lotrix::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The expected totals in the tests are written out for this number, such as 29 sent and 1 failed,
// so changing it means working them out again.
constexpr int kOffers = 30;

// The numbers run from 5000 to 5029, clear of 9999, which belongs to another seller, and of 77777,
// which the site does not have.
std::string offerId(int i) {
    return std::to_string(5000 + i);
}

// Builds the site's starting state: kOffers offers of seller-1, without photos, and one of
// somebody else. The rules in hostile tell the site which requests to disturb and how; by default
// there are none.
json siteConfig(const json& hostile = json::array()) {
    json offers = json::array();
    for (int i = 0; i < kOffers; ++i) {
        offers.push_back({{"id", offerId(i)},
                          {"name", "Kubek ceramiczny nr " + std::to_string(i)},
                          {"seller", "seller-1"},
                          {"images", json::array()}});
    }
    offers.push_back({{"id", "9999"},
                      {"name", "Cudza oferta"},
                      {"seller", "someone-else"},
                      {"images", json::array()}});
    return {{"offers", offers}, {"hostile", hostile}, {"time_limit", 120}};
}

// A data directory with the shipping block and a logo every project shows,
// and one project per offer, each with its warranty field; the photo cache
// is the directory's own.
struct Shop {
    fs::path dir;
    std::vector<std::string> projects;

    // The cache variable is set for the whole test process and stays set until the next Shop
    // points it at its own directory.
    explicit Shop(const std::string& name) : dir(freshDataDir(name)) {
        ::setenv("XDG_CACHE_HOME", (dir / "cache").string().c_str(), 1);
        QImage logo(640, 480, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        EXPECT_TRUE(logo.save(QString::fromStdString((dir / "logo.png").string()), "PNG"));
        setBlock("<p>Wysyłka w 24 godziny.</p>");
    }

    // Saving under the same name replaces the block. Projects refer to it by name, so a new text
    // reaches them at the next publishing without a change to their files.
    void setBlock(const std::string& content) {
        RecordingMessageSink sink;
        EXPECT_TRUE(blocks::save(appDirOf(dir), "wysylka",
                                 {{{"items", {{{"type", "TEXT"}, {"content", content}}}}}}, sink));
    }

    // The project of the i-th offer, with the block named `block` (none for empty).
    std::string add(int i, const std::string& offer, const std::string& block = "wysylka") {
        AuctionForm form;
        form.m_appDir = appDirOf(dir);
        // The header is the value {{tytul}} takes. For i = 3 the published text reads "Kubek
        // ceramiczny nr 3, gwarancja 15 miesięcy."
        form.m_mainHeader = "Kubek ceramiczny nr " + std::to_string(i);
        json sections = {
            {{"items",
              {{{"type", "TEXT"}, {"content", "<p>{{tytul}}, gwarancja {{gwarancja}}.</p>"}},
               {{"type", "IMAGE"}, {"file", (dir / "logo.png").string()}}}}}};
        // An empty name leaves the project with one section, while a named block adds a second.
        // The tests tell the two kinds apart by that count.
        if (!block.empty()) {
            sections.push_back({{"block", block}});
        }
        ProjectKeys keys;
        keys.setOffer(offer);
        keys.setMarketplace({{"sections", sections}});
        keys.setFields({{"gwarancja", std::to_string(12 + i) + " miesięcy"}});
        std::string path = (dir / ("kubek " + std::to_string(i) + ".lotrix")).string();
        RecordingMessageSink sink;
        EXPECT_TRUE(ProjectFile::save(path, form, keys, sink));
        // Paths are kept in the order of adding. publishAll() passes them in that order, and the
        // printed lines are matched to them by index.
        projects.push_back(path);
        return path;
    }

    // Extra options go in before the project paths. The run gets a directory apart from the
    // shop's, so records and cache in the shop last from one run to the next.
    ProgramOutcome publishAll(const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> args = {"--publish-all", "--data-dir", dir.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), projects.begin(), projects.end());
        return runProgram(LOTRIX_PROGRAM, args, freshDataDir("publish-all-run"));
    }
};

// The code is passed as an option, so no prompt is needed. A failed assertion leaves just this
// helper, and the calling test goes on without a sign-in.
void signIn() {
    const ProgramOutcome login = runProgram(LOTRIX_PROGRAM, {"--allegro-login", "--code", "CODE42"},
                                            freshDataDir("publish-all-login"));
    ASSERT_EQ(login.exitCode, 0) << login.err;
}

// How many PATCHes each offer took, those the site never heard left out.
std::map<std::string, int> patchesTaken(const json& state) {
    std::map<std::string, int> taken;
    for (const json& request : state["log"]) {
        const std::string path = request["path"];
        // Requests the site disturbed are marked "hostile" in its log. Leaving them out means a
        // dropped PATCH is not counted as one that changed an offer.
        if (request["method"] == "PATCH" && !request.contains("hostile")) {
            // The offer number is what follows the last slash: "/sale/product-offers/5003" counts
            // for "5003". An offer without a PATCH has no entry, so the map's size is the number
            // of offers changed.
            ++taken[path.substr(path.rfind('/') + 1)];
        }
    }
    return taken;
}

int uploads(const json& state) {
    return static_cast<int>(state["uploads"].size());
}

// The lines of standard output: the projects' and the closing count.
std::vector<std::string> lines(const std::string& out) {
    std::vector<std::string> all;
    // A closing line break adds no empty line: "a\nb\n" gives two entries. If the last line has no
    // break, end is npos, substr() stops at the end of the text, and start is set to the size to
    // end the loop.
    for (std::size_t start = 0; start < out.size();) {
        const std::size_t end = out.find('\n', start);
        all.push_back(out.substr(start, end - start));
        start = end == std::string::npos ? out.size() : end + 1;
    }
    return all;
}

TEST(PublishAll, EachOfferGetsItsOwnTextAndOnlyChangesGoAgain) {
    StandInServer site("publish-all-site", siteConfig());
    Shop shop("publish-all-shop");
    for (int i = 0; i < kOffers; ++i) {
        // Every fifth project without the block; the last refers to one that does not exist.
        shop.add(i, offerId(i),
                 i == kOffers - 1 ? "brak" : (i % 5 == 0 ? std::string() : "wysylka"));
    }
    // This project has no offer number and is the 31st, so its line is out[kOffers].
    const std::string offerless = shop.add(kOffers, "");
    signIn();

    const ProgramOutcome first = shop.publishAll();
    // One failed project is enough for exit code 1, although 29 others were sent.
    EXPECT_EQ(first.exitCode, 1) << first.err;
    const std::vector<std::string> out = lines(first.out);
    // The 31 projects print a line each, the failed and the skipped one included, and the closing
    // count makes 32.
    ASSERT_EQ(out.size(), shop.projects.size() + 1) << first.out;
    EXPECT_EQ(out[0], shop.projects[0] + "\twysłano do oferty " + offerId(0));
    EXPECT_EQ(out[kOffers], offerless + "\tbez numeru oferty, pominięto");
    EXPECT_EQ(out.back(), "Wysłano: 29, bez zmian: 0, pominięto: 1, błędy: 1.");
    // The failure is told on standard error as well, naming both the project and the block it
    // could not find.
    EXPECT_NE(first.err.find(shop.projects[kOffers - 1] + ": BŁĄD"), std::string::npos)
        << first.err;
    EXPECT_NE(first.err.find("brak"), std::string::npos);

    json state = site.state();
    // The 29 projects sent share one logo file, so a single upload has to serve them all.
    EXPECT_EQ(uploads(state), 1);
    const std::string logo = state["uploads"].begin().key();
    // The bound leaves out the last offer, whose project refers to the missing block and was not
    // sent.
    for (int i = 0; i + 1 < kOffers; ++i) {
        const json& offer = state["offers"][offerId(i)];
        const json& sections = offer["description"]["sections"];
        ASSERT_EQ(sections.size(), i % 5 == 0 ? 1u : 2u) << sections;
        EXPECT_EQ(sections[0]["items"][0]["content"],
                  "<p>Kubek ceramiczny nr " + std::to_string(i) + ", gwarancja " +
                      std::to_string(12 + i) + " miesięcy.</p>");
        EXPECT_EQ(sections[0]["items"][1]["url"], logo);
        // A photo used in the description must also be in the offer's gallery, which was empty at
        // the start.
        EXPECT_EQ(offer["images"], json::array({logo}));
        if (i % 5 != 0) {
            EXPECT_EQ(sections[1]["items"][0]["content"], "<p>Wysyłka w 24 godziny.</p>");
        }
    }
    // The missing block has to stop the project before its PATCH, so this offer still has no
    // description.
    EXPECT_EQ(state["offers"][offerId(kOffers - 1)]["description"], nullptr);
    // What went is kept in its project.
    const json record = json::parse(readBytes(shop.projects[1]))["published"];
    EXPECT_EQ(record["offer"], offerId(1));
    // A SHA-256 digest is 32 bytes, or 64 characters in hexadecimal.
    EXPECT_EQ(record["sha256"].get<std::string>().size(), 64u);

    // Taken from the first run's state, before state is read anew below. It counts offers, not
    // requests.
    const std::size_t patchesBefore = patchesTaken(state).size();
    const ProgramOutcome second = shop.publishAll();
    EXPECT_EQ(lines(second.out).back(), "Wysłano: 0, bez zmian: 29, pominięto: 1, błędy: 1.")
        << second.out << second.err;
    EXPECT_EQ(lines(second.out)[3], shop.projects[3] + "\tbez zmian");
    state = site.state();
    int secondPatches = 0;
    for (const auto& [offer, count] : patchesTaken(state)) {
        secondPatches += count;
    }
    // The log covers both runs, so 29 PATCHes in total mean the second run added none; sending
    // again would have made 58.
    EXPECT_EQ(secondPatches, kOffers - 1);
    EXPECT_EQ(patchesBefore, static_cast<std::size_t>(kOffers - 1));

    // A changed block: exactly the projects that use it go.
    shop.setBlock("<p>Wysyłka tego samego dnia.</p>");
    const ProgramOutcome third = shop.publishAll();
    // Of projects 0 to 28, those numbered 0, 5, 10, 15, 20 and 25 have no block. These 6 stay
    // unchanged and 29 - 6 = 23 go.
    EXPECT_EQ(lines(third.out).back(), "Wysłano: 23, bez zmian: 6, pominięto: 1, błędy: 1.")
        << third.out << third.err;
    state = site.state();
    for (int i = 0; i + 1 < kOffers; ++i) {
        // The counts run from the start of the test: one PATCH from the first run, and a second
        // where the block changed.
        EXPECT_EQ(patchesTaken(state)[offerId(i)], i % 5 == 0 ? 1 : 2) << offerId(i);
        if (i % 5 != 0) {
            EXPECT_EQ(
                state["offers"][offerId(i)]["description"]["sections"][1]["items"][0]["content"],
                "<p>Wysyłka tego samego dnia.</p>");
        }
    }
    // A changed text must not send the logo again, so the first upload still serves.
    EXPECT_EQ(uploads(state), 1);

    // --force sends the unchanged too.
    const ProgramOutcome forced = shop.publishAll({"--force"});
    EXPECT_EQ(lines(forced.out).back(), "Wysłano: 29, bez zmian: 0, pominięto: 1, błędy: 1.");
    // --force repeats the PATCHes but not the upload, since the photo is still known from the
    // cache.
    EXPECT_EQ(uploads(site.state()), 1);
}

TEST(PublishAll, OffersComeInAsProjectsAndGoBackWithABlockAndAField) {
    json config = siteConfig();
    // The offers get a text with their own number and a photo of their own, so a description saved
    // under the wrong offer would show.
    for (json& offer : config["offers"]) {
        const std::string photo = "https://a.example.pl/" + offer["id"].get<std::string>() + ".jpg";
        offer["images"] = {photo};
        offer["description"] = {
            {"sections",
             {{{"items",
                {{{"type", "TEXT"},
                  {"content", "<p>Opis " + offer["id"].get<std::string>() + ".</p>"}},
                 {{"type", "IMAGE"}, {"url", photo}}}}}}}};
    }
    // Two offers of one name get two projects; a name Windows refuses is made safe.
    config["offers"][1]["name"] = config["offers"][0]["name"];
    config["offers"][2]["name"] = "Kubek 0,5 l: biały/czarny?";
    // A name the site sends with a line break and a terminal escape prints on its own line.
    config["offers"][3]["name"] = "Kubek\nBłąd: fałsz\t\x1b[2J";
    // The names have to be changed before this line, as the site takes its offers from config when
    // it starts.
    StandInServer site("publish-all-import-site", config);
    Shop shop("publish-all-import-shop");
    const fs::path folder = shop.dir / "oferty";
    fs::create_directories(folder);
    signIn();

    // Imports into the same folder on each call, so later calls meet the projects of the first.
    // The program's own run directory is separate from it.
    const auto import = [&](const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"--allegro-import", "--output-dir", folder.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return runProgram(LOTRIX_PROGRAM, args, freshDataDir("publish-all-import-run"));
    };
    const ProgramOutcome imported = import();
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const std::vector<std::string> out = lines(imported.out);
    // An import prints one line per project, with path, offer number and title parted by tabs, and
    // no closing count. The other seller's offer is not among them.
    ASSERT_EQ(out.size(), static_cast<std::size_t>(kOffers)) << imported.out;
    EXPECT_EQ(out[0], (folder / "Kubek ceramiczny nr 0.lotrix").string() + "\t" + offerId(0) +
                          "\tKubek ceramiczny nr 0");
    EXPECT_EQ(out[1], (folder / "Kubek ceramiczny nr 0 (2).lotrix").string() + "\t" + offerId(1) +
                          "\tKubek ceramiczny nr 0");
    EXPECT_EQ(out[2], (folder / "Kubek 0,5 l biały czarny.lotrix").string() + "\t" + offerId(2) +
                          "\tKubek 0,5 l: biały/czarny?");
    // The control characters in the title are printed as \n, \t and \x1b, so the line keeps its
    // three columns. Just its start and end are compared, which leaves the exact file name for
    // this title open.
    EXPECT_TRUE(out[3].starts_with((folder / "Kubek").string())) << out[3];
    EXPECT_TRUE(out[3].ends_with("\t" + offerId(3) + "\tKubek\\nBłąd: fałsz\\t\\x1b[2J")) << out[3];
    const json project = json::parse(readBytes(folder / "Kubek ceramiczny nr 0 (2).lotrix"));
    EXPECT_EQ(project["offer"], offerId(1));
    EXPECT_EQ(project["mainHeader"], "Kubek ceramiczny nr 0");
    // The description must arrive in the project as the site gave it, with its photo still an
    // address.
    EXPECT_EQ(project["marketplace"], config["offers"][1]["description"]);

    // Again: every offer has its project, none is overwritten; --replace replaces them.
    const std::string before = readBytes(folder / "Kubek ceramiczny nr 0.lotrix");
    const ProgramOutcome again = import();
    EXPECT_EQ(again.exitCode, 0);
    // Projects that were kept are named on standard error, so standard output lists just what was
    // written, here nothing.
    EXPECT_EQ(again.out, "");
    EXPECT_NE(again.err.find("oferta " + offerId(0) + " ma już ten projekt"), std::string::npos);
    EXPECT_EQ(readBytes(folder / "Kubek ceramiczny nr 0.lotrix"), before);
    // Replacing writes to the same paths in the same order. The entry count then shows that no
    // numbered copies were added.
    EXPECT_EQ(lines(import({"--replace"}).out), out);
    EXPECT_EQ(entryCount(folder), kOffers);

    // The seller adds the shipping block and a warranty field to every project.
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The path is what stands before the first tab of the printed line, so this step also
        // shows that the output can be used to find the projects.
        const std::string path = out[i].substr(0, out[i].find('\t'));
        AuctionForm form;
        RecordingMessageSink sink;
        std::optional<ProjectFile::Opened> opened =
            ProjectFile::open(path, form, datafile::Reading{sink, false}, [] { return ""; });
        ASSERT_TRUE(opened);
        // The description is changed as a copy and has to be set back before saving, or the two
        // added sections would be lost.
        ProjectJson description = opened->keys.marketplace();
        description["sections"].push_back(
            {{"items", {{{"type", "TEXT"}, {"content", "<p>Gwarancja: {{gwarancja}}.</p>"}}}}});
        description["sections"].push_back({{"block", "wysylka"}});
        opened->keys.setMarketplace(description);
        opened->keys.setFields({{"gwarancja", std::to_string(i + 1) + " lata"}});
        ASSERT_TRUE(ProjectFile::save(path, form, opened->keys, sink));
        // The imported projects enter the shop's list because publishAll() passes exactly those
        // paths.
        shop.projects.push_back(path);
    }
    const ProgramOutcome published = shop.publishAll();
    ASSERT_EQ(published.exitCode, 0) << published.err;
    const json state = site.state();
    for (int i = 0; i < kOffers; ++i) {
        // The whole list of sections is compared: the imported one with its photo address
        // unchanged, then the warranty with the field filled in, then the text the block name
        // stood for. For i = 0 the warranty reads "1 lata".
        EXPECT_EQ(
            state["offers"][offerId(i)]["description"]["sections"],
            json::parse(
                R"([{"items":[{"type":"TEXT","content":"<p>Opis )" + offerId(i) +
                R"(.</p>"},{"type":"IMAGE","url":"https://a.example.pl/)" + offerId(i) +
                R"(.jpg"}]},{"items":[{"type":"TEXT","content":"<p>Gwarancja: )" +
                std::to_string(i + 1) +
                R"( lata.</p>"}]},{"items":[{"type":"TEXT","content":"<p>Wysyłka w 24 godziny.</p>"}]}])"))
            << offerId(i);
    }
}

TEST(PublishAll, ARunCutOffAndRunAgainSendsEachOfferOnce) {
    // The network goes after the tenth PATCH, for the rest of the first run
    // (a PATCH the connection dropped may be tried again by the transport).
    StandInServer site("publish-all-cut-site", siteConfig({{{"method", "PATCH"},
                                                            {"path", "/sale/product-offers/.*"},
                                                            {"after", 10},
                                                            {"times", kOffers - 10},
                                                            {"drop", true}}}));
    // The Shop keeps its files across the cut, which is what lets the second run know the offers
    // already sent.
    Shop shop("publish-all-cut-shop");
    for (int i = 0; i < kOffers; ++i) {
        shop.add(i, offerId(i));
    }
    signIn();

    const ProgramOutcome cut = shop.publishAll();
    EXPECT_EQ(cut.exitCode, 1);
    const std::vector<std::string> cutLines = lines(cut.out);
    // The number sent is read from the output because it depends on retries: were each dropped
    // PATCH tried twice, the 20 drops would use up 10 offers and leave 20 sent.
    const auto went = std::count_if(cutLines.begin(), cutLines.end(), [](const std::string& line) {
        return line.find("\twysłano do oferty ") != std::string::npos;
    });
    // The first ten PATCHes get through, and at least one offer must fail, or the second run would
    // have nothing to finish.
    EXPECT_GE(went, 10);
    EXPECT_LT(went, kOffers) << cut.out;
    const ProgramOutcome again = shop.publishAll();
    EXPECT_EQ(again.exitCode, 0) << again.out << again.err;
    // The second run sends the remainder and skips the rest as unchanged. With 10 sent before, it
    // would report 20 sent and 10 unchanged.
    EXPECT_EQ(lines(again.out).back(), "Wysłano: " + std::to_string(kOffers - went) +
                                           ", bez zmian: " + std::to_string(went) +
                                           ", pominięto: 0, błędy: 0.");

    const std::map<std::string, int> taken = patchesTaken(site.state());
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(kOffers));
    // Across both runs an offer took one PATCH that reached it, so none was left out and none was
    // sent twice.
    for (const auto& [offer, count] : taken) {
        EXPECT_EQ(count, 1) << offer;
    }
    // The logo went up in the first run, and the second run takes its address from the cache.
    EXPECT_EQ(uploads(site.state()), 1);
}

TEST(PublishAll, BadProjectsAreNamedAndTheOthersGo) {
    // The site asks twice to slow down before it shows one offer.
    StandInServer site("publish-all-bad-site",
                       siteConfig({{{"method", "GET"},
                                    {"path", "/sale/product-offers/" + offerId(4)},
                                    {"status", 429},
                                    {"headers", {{"Retry-After", "0"}}},
                                    {"times", 2}}}));
    Shop shop("publish-all-bad-shop");
    // The five projects mix three that must fail with two that must go, and a good one stands last
    // to show that the failures before it do not end the run.
    const std::string foreign = shop.add(0, "9999");
    const std::string first = shop.add(1, offerId(1));
    const std::string twin = shop.add(2, offerId(1));
    const std::string missing = shop.add(3, "77777");
    const std::string good = shop.add(4, offerId(4));
    signIn();

    const ProgramOutcome run = shop.publishAll();
    EXPECT_EQ(run.exitCode, 1);
    // The lines keep the order of the projects. Of the two for the same offer the first is sent,
    // and the second is refused with the first one's path in the message.
    EXPECT_EQ(lines(run.out),
              (std::vector<std::string>{
                  foreign + "\tnie wysłano do oferty 9999: Oferta 9999 nie należy do "
                            "zalogowanego konta.",
                  first + "\twysłano do oferty " + offerId(1),
                  twin + "\toferta " + offerId(1) + " jest już w projekcie " + first +
                      " tego wysyłania, więc ten projekt nie został wysłany",
                  missing + "\tnie wysłano do oferty 77777: Nie ma oferty o numerze 77777.",
                  good + "\twysłano do oferty " + offerId(4),
                  "Wysłano: 2, bez zmian: 0, pominięto: 0, błędy: 3."}))
        << run.err;
    const std::map<std::string, int> taken = patchesTaken(site.state());
    // The map has just two entries, so the three refused projects sent no PATCH at all, not even
    // one that the site turned down.
    EXPECT_EQ(taken, (std::map<std::string, int>{{offerId(1), 1}, {offerId(4), 1}}));
    // Two answers of 429 with Retry-After 0 are followed by a third try that gets through. The
    // delay is told on standard error, while the project still counts as sent.
    EXPECT_NE(run.err.find(good + ": Allegro: Allegro prosi o wolniejsze wysyłanie."),
              std::string::npos);
}

TEST(PublishAll, APhotoTheSiteNoLongerHasGoesAgain) {
    // The photo host shows nothing: what the cache knows is gone from the site.
    StandInServer site(
        "publish-all-cache-site",
        siteConfig({{{"method", "GET"}, {"path", "/original/.*"}, {"status", 404}}}));
    Shop shop("publish-all-cache-shop");
    shop.add(0, offerId(0));
    shop.add(1, offerId(1));
    signIn();
    // The first run uploads the logo and fills the cache. Both projects use that address, hence
    // the single upload.
    ASSERT_EQ(shop.publishAll().exitCode, 0);
    ASSERT_EQ(uploads(site.state()), 1);
    // Kept from before the second run, to be compared with the address the new upload gives.
    const json firstAddress = site.state()["offers"][offerId(0)]["images"];

    // Nothing in the projects has changed, so without --force they would be passed over and the
    // photo would not be asked for.
    const ProgramOutcome run = shop.publishAll({"--force"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The notice names the first project, the one whose publishing finds the photo gone.
    EXPECT_NE(run.err.find(shop.projects[0] + ": Allegro: Zdjęcia " +
                           (shop.dir / "logo.png").string() +
                           " nie ma już na Allegro; zostanie wysłane ponownie."),
              std::string::npos)
        << run.err;
    const json state = site.state();
    // Uploaded again once, then taken from the cache for the second project.
    ASSERT_EQ(uploads(state), 2);
    // Both offers end on the same address, and it differs from the first, so the second project
    // took the renewed cache entry and not the old one.
    EXPECT_EQ(state["offers"][offerId(0)]["images"], state["offers"][offerId(1)]["images"]);
    EXPECT_NE(state["offers"][offerId(0)]["images"], firstAddress);
}

} // namespace
} // namespace lotrix::test
