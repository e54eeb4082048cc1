#include "StandInServer.h"
#include "form/AuctionForm.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectSnapshot.h"
#include "support/ProgramRun.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lotrix::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// This photo is already on the web, so publishing passes its address on and uploads nothing for
// it.
const char* const kWebPhoto = "https://zdjecia.example.pl/rower.jpg";
// The photo an offer has before anything is published. It stays first in the offer's list, ahead
// of the photos that come with the description.
const char* const kOldPhoto = "https://a.example.pl/old.jpg";

// No description is given, so it reads back as null until one is published. The refusal tests rely
// on that to show that nothing was sent.
json offer(const std::string& id, const std::string& seller) {
    return {
        {"id", id}, {"name", "Rower górski " + id}, {"seller", seller}, {"images", {kOldPhoto}}};
}

// Offer 1001 belongs to the account that signs in, 2002 to another. Changes replace whole
// top-level keys: {"access_ttl", 3600} takes the place of 30, and a new "offers" would drop both
// offers.
json siteConfig(const json& changes = json::object()) {
    json config = {{"offers", {offer("1001", "seller-1"), offer("2002", "someone-else")}},
                   {"access_ttl", 30}};
    // A table row that writes {} for its config passes a null value here, and update() throws for
    // anything but an object.
    if (changes.is_object()) {
        config.update(changes);
    }
    return config;
}

// Remembers the outcome of every run, so that a test can later search all the output for secrets.
struct Runs {
    std::vector<ProgramOutcome> all;
    ProgramOutcome run(const std::vector<std::string>& args) {
        // Each run gets a fresh data directory of its own, so a project has to be named in the
        // arguments to be found.
        all.push_back(runProgram(LOTRIX_PROGRAM, args, freshDataDir("publish-run")));
        return all.back();
    }
};

// A saved project with a web photo and two local ones: a PNG by its file:
// address and a BMP by a path relative to the data directory.
fs::path projectWithPhotos(const std::string& name, const std::string& extra = {}) {
    fs::path dir = freshDataDir(name);
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // EXPECT is used and not ASSERT, because ASSERT returns without a value and does not compile
    // in a function that returns one.
    EXPECT_TRUE(picture.save(QString::fromStdString((dir / "jeden.png").string()), "PNG"));
    EXPECT_TRUE(picture.save(QString::fromStdString((dir / "dwa.bmp").string()), "BMP"));
    AuctionForm form;
    // Ties the form to `dir`: the snapshot is saved there, and "dwa.bmp" in the description is
    // looked up from there. A run is then pointed at it with --data-dir.
    form.m_appDir = appDirOf(dir);
    form.m_mainHeader = "Rower górski";
    form.m_descHeader = "Stan bardzo dobry";
    form.m_description = "<p>Rama <b>aluminiowa</b>, przerzutki Shimano.</p>" + extra +
                         "<img src=\"" + kWebPhoto + "\"><img src=\"file://" +
                         (dir / "jeden.png").string() + "\"><img src=\"dwa.bmp\">";
    RecordingMessageSink sink;
    EXPECT_TRUE(ProjectSnapshot::save(form, sink));
    return dir;
}

// Returns the contents and not the names, from all levels of the folder, for the search for
// secrets.
std::vector<std::string> filesUnder(const fs::path& dir) {
    std::vector<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            texts.push_back(readBytes(entry.path()));
        }
    }
    return texts;
}

TEST(PublishModes, ProjectGoesToTheOfferWithItsPhotos) {
    // One busy answer to the change and one unfinished poll must be got over without the user
    // noticing. The `tooBusy` row below shows the other side, where four busy answers end the run.
    StandInServer site("publish-site", siteConfig({{"async_polls", 1}, {"busy_patches", 1}}));
    const fs::path project = projectWithPhotos("publish-project");
    Runs runs;

    const ProgramOutcome login = runs.run({"--allegro-login", "--code", "CODE42"});
    ASSERT_EQ(login.exitCode, 0) << login.err;
    // Standard output carries the approval line and nothing else. Notices, such as the one about
    // where the keys are kept, go to the error output, so a script can read the former alone.
    EXPECT_EQ(login.out, "Otwórz http://127.0.0.1/skojarz-aplikacje?code=ABC123XYZ i potwierdź kod "
                         "ABC123XYZ.\n");
    EXPECT_NE(login.err.find(
                  "Allegro: Brak magazynu haseł systemu: klucze Allegro są przechowywane w pliku"),
              std::string::npos);

    const ProgramOutcome offers = runs.run({"--allegro-offers", "--search", "górski"});
    EXPECT_EQ(offers.exitCode, 0) << offers.err;
    // One line for each offer, with the number, the state and the name separated by tabs. Offer
    // 2002 also has "górski" in its name but belongs to another seller, so it is missing.
    EXPECT_EQ(offers.out, "1001\tACTIVE\tRower górski 1001\n");

    const ProgramOutcome published =
        runs.run({"--publish", "1001", "--data-dir", project.string()});
    ASSERT_EQ(published.exitCode, 0) << published.err;
    EXPECT_NE(published.err.find("Allegro: Allegro przyjęło opis oferty 1001.\n"),
              std::string::npos);

    const json state = site.state();
    const json& result = state["offers"]["1001"];
    // One photo from before, one from the web and two uploads make four. The checks below use
    // these positions: 0 old, 1 web, 2 PNG, 3 BMP.
    ASSERT_EQ(result["images"].size(), 4u) << result["images"];
    // Each photo where the seller put it: the web one, then the two from the disk.
    const json& sections = result["description"]["sections"];
    ASSERT_EQ(sections.size(), 3u) << sections;
    // A section takes two photos side by side, so the web photo and the PNG share section 1 and
    // the BMP is left for section 2. dump() gives the address with its quotes, which lets it be
    // set into the JSON text.
    EXPECT_EQ(sections[1]["items"],
              json::parse(R"([{"type":"IMAGE","url":"https://zdjecia.example.pl/rower.jpg"},
                  {"type":"IMAGE","url":)" +
                          result["images"][2].dump() + "}]"));
    EXPECT_EQ(sections[2]["items"],
              json::parse(R"([{"type":"IMAGE","url":)" + result["images"][3].dump() + "}]"));
    EXPECT_EQ(result["images"][0], kOldPhoto);
    EXPECT_EQ(result["images"][1], kWebPhoto);
    // The server keeps uploads under the address it gave out, so the offer's own photo list leads
    // to what was received.
    const json& png = state["uploads"][result["images"][2].get<std::string>()];
    const json& bmp = state["uploads"][result["images"][3].get<std::string>()];
    EXPECT_EQ(png["type"], "image/png");
    // The PNG arrives with the size it has on the disk, while the BMP is turned into a JPEG first,
    // so only its type is compared.
    EXPECT_EQ(png["size"], readBytes(project / "jeden.png").size());
    EXPECT_EQ(bmp["type"], "image/jpeg");

    // Every request to the API named the program as the site requires.
    for (const json& request : state["log"]) {
        if (!request["path"].get<std::string>().starts_with("/auth/")) {
            EXPECT_TRUE(request["user_agent"].get<std::string>().starts_with("Lotrix/"));
        }
    }
    EXPECT_TRUE(fs::exists(site.keysFile()));
    // Masking with perms::all leaves the nine read, write and execute bits. What remains must be
    // 0600: no access for the group or others.
    EXPECT_EQ(fs::status(site.keysFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // No token or secret the site gave is anywhere but in the keys' file.
    std::vector<std::string> elsewhere = filesUnder(project);
    for (const ProgramOutcome& run : runs.all) {
        elsewhere.push_back(run.out);
        elsewhere.push_back(run.err);
    }
    const std::string keys = readBytes(site.keysFile());
    for (const json& secret : state["issued"]) {
        const std::string value = secret.get<std::string>();
        if (value.starts_with("device-")) {
            continue; // the device code lives only during the sign-in
        }
        for (const std::string& text : elsewhere) {
            EXPECT_EQ(text.find(value), std::string::npos) << value;
        }
    }
    // The newest secret must be in the keys file. This shows that the search above looked for
    // values the program really received and kept.
    EXPECT_NE(keys.find(state["issued"].back().get<std::string>()), std::string::npos);

    const ProgramOutcome logout = runs.run({"--allegro-logout"});
    EXPECT_EQ(logout.exitCode, 0) << logout.err;
    // Signing out removes the file itself, and the next command fails with 1 because there is
    // nothing left to sign in with.
    EXPECT_FALSE(fs::exists(site.keysFile()));
    EXPECT_EQ(runs.run({"--allegro-offers"}).exitCode, 1);
}

// Follows a description that was exported, edited and saved back. The edited one has to win over
// the form's, which still has only the first two photos.
TEST(PublishModes, EveryPhotoLandsWhereTheSellerPutIt) {
    StandInServer site("publish-three-photos", siteConfig());
    const fs::path dir = freshDataDir("publish-three-photos-project");
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "przod.png").string()), "PNG"));
    picture.fill(Qt::darkRed);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "tyl.png").string()), "PNG"));
    AuctionForm form;
    form.m_appDir = appDirOf(dir);
    form.m_mainHeader = "Rower górski";
    form.m_description = std::string("<p>Rama aluminiowa.</p><img src=\"") + kWebPhoto +
                         "\"><img src=\"file://" + (dir / "przod.png").string() + "\">";
    const std::string path = (dir / "rower.lotrix").string();
    RecordingMessageSink sink;
    // Saved with empty keys at first, so that the export below builds its description from the
    // form.
    ASSERT_TRUE(ProjectFile::save(path, form, ProjectKeys(), sink));
    Runs runs;
    // The seller opens the form's description in the editor and adds a photo from the disk.
    const ProgramOutcome exported = runs.run({"--marketplace", "--project", path});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    ProjectJson edited = ProjectJson::parse(exported.out)["description"];
    // The new photo has "file" where a web photo has "url". It stands in a section of its own with
    // a text before it, so the photos are not simply at the end of one list.
    edited["sections"].push_back({{"items",
                                   {{{"type", "TEXT"}, {"content", "<p>Tył roweru.</p>"}},
                                    {{"type", "IMAGE"}, {"file", (dir / "tyl.png").string()}}}}});
    ProjectKeys keys;
    keys.setMarketplace(edited);
    // Overwrites the same project file, now with the edited description beside the unchanged form.
    ASSERT_TRUE(ProjectFile::save(path, form, keys, sink));

    ASSERT_EQ(runs.run({"--allegro-login", "--code", "CODE42"}).exitCode, 0);
    const ProgramOutcome published = runs.run({"--publish", "1001", "--project", path});
    ASSERT_EQ(published.exitCode, 0) << published.err;

    const json state = site.state();
    const json& result = state["offers"]["1001"];
    // Positions follow the order in the description: 0 old, 1 web, 2 "przod.png" from the form, 3
    // "tyl.png" from the editor.
    ASSERT_EQ(result["images"].size(), 4u) << result["images"];
    EXPECT_EQ(result["images"][0], kOldPhoto);
    EXPECT_EQ(result["images"][1], kWebPhoto);
    const json& front = state["uploads"][result["images"][2].get<std::string>()];
    const json& back = state["uploads"][result["images"][3].get<std::string>()];
    EXPECT_EQ(front["size"], readBytes(dir / "przod.png").size());
    EXPECT_EQ(back["size"], readBytes(dir / "tyl.png").size());
    // The description sent is the edited one, each disk photo replaced by its address.
    json expected = edited;
    // Shows that the export marked the front photo as a file. Without it the loop could pass over
    // that photo and the comparison would say nothing about how it was replaced.
    bool frontSeen = false;
    for (json& section : expected["sections"]) {
        for (json& item : section["items"]) {
            if (item.contains("file")) {
                const bool isFront = item["file"].get<std::string>().ends_with("przod.png");
                frontSeen = frontSeen || isFront;
                item.erase("file");
                // Index 2 is the front photo and 3 the back one. If the two addresses were swapped
                // on the way, the comparison below would fail.
                item["url"] = result["images"][isFront ? 2 : 3];
            }
        }
    }
    EXPECT_TRUE(frontSeen) << edited;
    EXPECT_EQ(result["description"], json::parse(expected.dump()));
}

TEST(PublishModes, PhotoUploadsAndTheSendingWaitWhenTheSiteSlowsThemDown) {
    json config = siteConfig({{"throttled_patches", 1}});
    // The first three uploads are refused with a wait of 0 s, so the program repeats them without
    // slowing the test. One refusal of the change itself comes from "throttled_patches".
    config["hostile"] = {{{"method", "POST"},
                          {"path", "/sale/images"},
                          {"status", 429},
                          {"headers", {{"Retry-After", "0"}}},
                          {"times", 3}}};
    StandInServer site("publish-slowed", config);
    const fs::path project = projectWithPhotos("publish-slowed-project");
    Runs runs;
    ASSERT_EQ(runs.run({"--allegro-login", "--code", "CODE42"}).exitCode, 0);
    const ProgramOutcome published =
        runs.run({"--publish", "1001", "--data-dir", project.string()});
    ASSERT_EQ(published.exitCode, 0) << published.err;
    // Counts how often the notice appears. Searching on from at + 1 goes past the one just found,
    // as the search would otherwise stand still.
    std::size_t told = 0;
    for (std::size_t at = published.err.find("Allegro prosi o wolniejsze wysyłanie.");
         at != std::string::npos;
         at = published.err.find("Allegro prosi o wolniejsze wysyłanie.", at + 1)) {
        ++told;
    }
    // The user is told of each wait: three for the uploads and one for the change, 3 + 1 = 4.
    EXPECT_EQ(told, 4u) << published.err;
    const json state = site.state();
    int uploads = 0;
    for (const json& request : state["log"]) {
        uploads += request["path"] == "/sale/images" ? 1 : 0;
    }
    // Three refused, then each of the two photos taken once.
    EXPECT_EQ(uploads, 5);
    EXPECT_EQ(state["uploads"].size(), 2u);
    EXPECT_EQ(state["offers"]["1001"]["images"].size(), 4u);
}

TEST(PublishModes, APublicationCanBeUndone) {
    const json before = {
        {"sections",
         {{{"items", {{{"type", "TEXT"}, {"content", "<p>Stary opis roweru.</p>"}}}}}}}};
    json config = siteConfig();
    // The config holds offers as an array, where 1001 is the first. The server's state holds them
    // by number, hence ["1001"] further down.
    config["offers"][0]["description"] = before;
    StandInServer site("publish-undo", config);
    const fs::path project = projectWithPhotos("publish-undo-project");
    Runs runs;
    ASSERT_EQ(runs.run({"--allegro-login", "--code", "CODE42"}).exitCode, 0);
    // Tried before any publication, so no copy exists and the command must fail and say so.
    const ProgramOutcome nothingKept =
        runs.run({"--publish-restore", "1001", "--data-dir", project.string()});
    EXPECT_EQ(nothingKept.exitCode, 1);
    EXPECT_NE(nothingKept.err.find("Allegro: Nie ma zachowanego opisu oferty 1001"),
              std::string::npos)
        << nothingKept.err;

    const ProgramOutcome published =
        runs.run({"--publish", "1001", "--data-dir", project.string()});
    ASSERT_EQ(published.exitCode, 0) << published.err;
    // The copy lies in the project's data directory under the offer's number, so both commands
    // have to be given the same --data-dir.
    const fs::path copy = project / "kopie-ofert" / "1001.json";
    EXPECT_NE(
        published.err.find("Allegro: Poprzedni opis oferty zachowano w " + copy.string() + ".\n"),
        std::string::npos)
        << published.err;
    // Shows that the publication did change the description. Otherwise the equality after the undo
    // would also hold if neither command had done anything.
    EXPECT_NE(site.state()["offers"]["1001"]["description"], before);

    const ProgramOutcome restored =
        runs.run({"--publish-restore", "1001", "--data-dir", project.string()});
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_NE(restored.err.find("Allegro: Przywrócono poprzedni opis oferty 1001.\n"),
              std::string::npos)
        << restored.err;
    const json offer = site.state()["offers"]["1001"];
    EXPECT_EQ(offer["description"], before);
    // The photos go back together with the description, so the web photo and the two uploads leave
    // the offer.
    EXPECT_EQ(offer["images"], json::array({kOldPhoto}));

    // Valid JSON, but the description is a number. The copy has to be checked for its shape and
    // not just for whether it parses.
    writeBytes(copy, "{\"description\": 5}");
    const ProgramOutcome broken =
        runs.run({"--publish-restore", "1001", "--data-dir", project.string()});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("Allegro: Zachowany opis oferty w " + copy.string() +
                              " jest uszkodzony.\n"),
              std::string::npos)
        << broken.err;
}

// One row of the refusal table. The name becomes part of the test's name, where GoogleTest allows
// no spaces or hyphens, and also names the server and project folders.
struct Refusal {
    const char* name;
    // Laid over siteConfig(), and {} keeps that config as it is.
    json config;
    std::vector<std::string> args; // {} for the project's publication to offer 1001
    // HTML added to the project. A row that fills it also asks for the stricter check that no
    // request went to the site's selling addresses.
    std::string extraDescription;
    int exitCode;
    // Searched for anywhere in the error output, so a row may give only the part that matters.
    std::string message;
    // Rows that test the sign-in itself, or its absence, set this to false. The others get a
    // successful login first.
    bool signedIn = true;
    // GoogleTest finds this by its name and prints the row's name in place of the raw bytes of the
    // struct.
    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

class PublishRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(PublishRefusals, SaidAndNothingWrongSent) {
    const Refusal& refusal = GetParam();
    StandInServer site(std::string("publish-") + refusal.name, siteConfig(refusal.config));
    Runs runs;
    if (refusal.signedIn) {
        ASSERT_EQ(runs.run({"--allegro-login", "--code", "CODE42"}).exitCode, 0);
    }
    std::vector<std::string> args = refusal.args;
    // The test for empty comes first, as args[0] does not exist then. Rows that name another offer
    // also get a project, so {"--publish", "2002"} becomes a full command with --data-dir.
    if (args.empty() || args[0] == "--publish") {
        const fs::path project = projectWithPhotos(std::string("publish-project-") + refusal.name,
                                                   refusal.extraDescription);
        if (args.empty()) {
            args = {"--publish", "1001"};
        }
        args.insert(args.end(), {"--data-dir", project.string()});
    }
    const ProgramOutcome run = runs.run(args);
    EXPECT_EQ(run.exitCode, refusal.exitCode) << run.err;
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    const json state = site.state();
    // Offer 1001 began without a description, so null means that no change reached it, whatever
    // the run printed.
    EXPECT_EQ(state["offers"]["1001"]["description"], nullptr);
    // A description with errors reaches no offer and uploads no photo.
    if (refusal.extraDescription.empty()) {
        return;
    }
    // Reading the offer and uploading photos both go through /sale/ addresses, so the faulty
    // description must be caught before either. Requests under /auth/ are expected because of the
    // login.
    for (const json& request : state["log"]) {
        EXPECT_FALSE(request["path"].get<std::string>().starts_with("/sale/")) << request;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PublishRefusals,
    testing::Values(
        Refusal{"descriptionErrors",
                {},
                {},
                "<script>alert(1)</script><table><tr><td>x</td></tr></table>"
                "<p>" +
                    std::string(41000, 'x') + "</p>",
                1,
                "Allegro: Opis ma błędy, więc nic nie zostało wysłane."},
        Refusal{"otherSeller",
                {},
                {"--publish", "2002"},
                {},
                1,
                "Allegro: Oferta 2002 nie należy do zalogowanego konta.\n"},
        Refusal{"unknownOffer",
                {},
                {"--publish", "3003"},
                {},
                1,
                "Allegro: Nie ma oferty o numerze 3003.\n"},
        Refusal{"siteErrorsAtSections",
                {{"async_polls", 0},
                 {"async_errors",
                  {{{"code", "InvalidHtml"},
                    {"message", "Invalid HTML subset"},
                    {"path", "description.sections[0].items[0].content"}}}}},
                {},
                {},
                1,
                "BŁĄD: sections[0].items[0]: Invalid HTML subset (InvalidHtml)\n"},
        Refusal{"tooBusy", {{"busy_patches", 4}}, {}, {}, 1, "Allegro odpowiedziało błędem 409."},
        Refusal{"denied",
                {{"deny", true}},
                {"--allegro-login", "--code", "CODE42"},
                {},
                1,
                "Allegro: Logowanie odrzucono na stronie Allegro.\n",
                false},
        Refusal{"wrongCode",
                {},
                {"--allegro-login", "--code", "ZLY"},
                {},
                1,
                "Allegro: Allegro nie przyjęło kodu rejestracji",
                false},
        Refusal{"noCode",
                {},
                {"--allegro-login"},
                {},
                1,
                "Allegro: Nie podano kodu rejestracji.\n",
                false},
        Refusal{"notSignedIn",
                {},
                {"--allegro-offers"},
                {},
                1,
                "Allegro: Nie zalogowano w Allegro.",
                false},
        Refusal{"usage",
                {},
                {"--publish", "1", "--allegro-logout"},
                {},
                2,
                "działają tylko pojedynczo",
                false}),
    [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

// A site that answers badly on purpose: each row's answer ends the run
// within its bound with the row's message, and no description reaches the offer.
struct HostileAnswer {
    const char* name;
    // Answers the server gives in place of its usual ones, chosen by method and path. A path may
    // be a pattern, as in operations/.*, where the number of the operation is not known ahead.
    json rules;
    json config;
    std::vector<std::string> args; // {} for the project's publication to offer 1001
    int exitCode;
    // An empty message is found in any output, so the row that ends well is judged by its exit
    // code and its count alone.
    std::string message;
    // Compared as the beginning of the path, so longer addresses below it count too. Left empty,
    // nothing is counted.
    std::string countedPath; // requests to it are at most `maxCounted`
    int maxCounted = 0;
    bool signedIn = true;
    friend void PrintTo(const HostileAnswer& row, std::ostream* out) { *out << row.name; }
};

class HostileSite : public testing::TestWithParam<HostileAnswer> {};

TEST_P(HostileSite, EndsWithinItsBounds) {
    const HostileAnswer& row = GetParam();
    json config = siteConfig(row.config);
    // Set after the row's config is merged, so the rules always come from `rules`. They already
    // apply during the login below, which is why a row that upsets the sign-in has to turn
    // signedIn off.
    config["hostile"] = row.rules;
    StandInServer site(std::string("publish-hostile-") + row.name, config);
    Runs runs;
    if (row.signedIn) {
        ASSERT_EQ(runs.run({"--allegro-login", "--code", "CODE42"}).exitCode, 0);
    }
    std::vector<std::string> args = row.args;
    // Unlike the refusals above, only a row without arguments gets a project here. A row with its
    // own arguments is run just as written.
    if (args.empty()) {
        const fs::path project = projectWithPhotos(std::string("publish-hostile-p-") + row.name);
        args = {"--publish", "1001", "--data-dir", project.string()};
    }
    const ProgramOutcome run = runs.run(args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    // A bad answer must not be taken for success: the notice that the offer was accepted may not
    // appear in any row.
    EXPECT_EQ(run.err.find("Allegro przyjęło"), std::string::npos) << run.err;
    const json state = site.state();
    EXPECT_EQ(state["offers"]["1001"]["description"], nullptr);
    if (!row.countedPath.empty()) {
        int counted = 0;
        for (const json& request : state["log"]) {
            counted += request["path"].get<std::string>().starts_with(row.countedPath) ? 1 : 0;
        }
        EXPECT_LE(counted, row.maxCounted);
        // At least one request must have been made. Without this, a mistyped countedPath would
        // count nothing and still keep within its limit.
        EXPECT_GT(counted, 0);
    }
}

// A body that names the offer but says nothing about a finished change. With status 200 for an
// operation it has to be taken as an unknown answer.
const json kOperationAnswer = {{"offer", {{"id", "1001"}}}};

// The bounds in numbers: `flood` sends 40 << 20 bytes, 40 MiB against a limit of 16 MiB. The wait
// in `waitPastTheRange` has 23 digits and is cut to 9223372036854775807, the largest signed 64-bit
// value. `intervalOfWeeks` asks for 2147484 s, which is 2147484000 ms and so just past the signed
// 32-bit maximum of 2147483647. `zeroWaitsForEver` offers 100000 polls, of which at most 60 may be
// used. `pagesIgnoringTheOffset` repeats one page while promising a million offers, and listing
// must stop after two requests at most.
INSTANTIATE_TEST_SUITE_P(
    Modes, HostileSite,
    testing::Values(
        HostileAnswer{"operationDoneWith200",
                      {{{"method", "GET"},
                        {"path", "/sale/product-offers/1001/operations/.*"},
                        {"body", kOperationAnswer}}},
                      {{"async_polls", 1}},
                      {},
                      1,
                      "Allegro: Allegro odpowiedziało w nieznany sposób.\n",
                      {}},
        HostileAnswer{
            "operationEndsElsewhere",
            {{{"method", "GET"},
              {"path", "/sale/product-offers/1001/operations/.*"},
              {"status", 303},
              {"headers", {{"Location", "http://127.0.0.1:1/sale/product-offers/1001"}}}}},
            {{"async_polls", 1}},
            {},
            1,
            "Allegro wskazało adres poza swoimi serwerami "
            "(http://127.0.0.1:1/sale/product-offers/1001)",
            {}},
        HostileAnswer{"trickle",
                      {{{"method", "GET"}, {"path", "/sale/product-offers/1001"}, {"trickle", 1}}},
                      {},
                      {},
                      1,
                      "Allegro: Allegro nie odpowiedziało w wyznaczonym czasie; spróbuj ponownie.",
                      {}},
        HostileAnswer{
            "flood",
            {{{"method", "GET"}, {"path", "/sale/product-offers/1001"}, {"flood", 40 << 20}}},
            {},
            {},
            1,
            "Allegro: Odpowiedź Allegro jest większa niż 16 MiB",
            {}},
        HostileAnswer{"deepJson",
                      {{{"method", "GET"},
                        {"path", "/sale/product-offers/1001"},
                        {"raw", std::string(100'000, '[') + std::string(100'000, ']')}}},
                      {},
                      {},
                      1,
                      "Allegro: Allegro odpowiedziało w nieznany sposób.\n",
                      {}},
        HostileAnswer{"dayLongWait",
                      {{{"method", "PATCH"},
                        {"path", "/sale/product-offers/1001"},
                        {"status", 409},
                        {"headers", {{"Retry-After", "86400"}}}}},
                      {},
                      {},
                      1,
                      "Allegro: Allegro prosi o przerwę 86400 s; spróbuj później.\n",
                      "/sale/product-offers/1001",
                      2},
        HostileAnswer{"waitPastTheRange",
                      {{{"method", "PATCH"},
                        {"path", "/sale/product-offers/1001"},
                        {"status", 429},
                        {"headers", {{"Retry-After", "99999999999999999999999"}}}}},
                      {},
                      {},
                      1,
                      "Allegro: Allegro prosi o przerwę 9223372036854775807 s; spróbuj później.\n",
                      {}},
        HostileAnswer{"zeroWaitsForEver",
                      json::array(),
                      {{"async_polls", 100'000}, {"access_ttl", 3600}},
                      {},
                      1,
                      "Allegro: Allegro nie skończyło zmiany oferty w wyznaczonym czasie",
                      "/sale/product-offers/1001/operations/",
                      60},
        HostileAnswer{
            "pagesIgnoringTheOffset",
            {{{"method", "GET"},
              {"path", "/sale/offers"},
              {"body",
               {{"offers", {{{"id", "1001"}, {"name", "Rower"}}}}, {"totalCount", 1'000'000}}}}},
            {},
            {"--allegro-offers"},
            0,
            "",
            "/sale/offers",
            2},
        HostileAnswer{"intervalOfWeeks",
                      {{{"method", "POST"},
                        {"path", "/auth/oauth/device"},
                        {"body",
                         {{"device_code", "d"},
                          {"user_code", "U"},
                          {"expires_in", 60},
                          {"interval", 2'147'484},
                          {"verification_uri", "http://127.0.0.1/x"}}}}},
                      {},
                      {"--allegro-login", "--code", "CODE42"},
                      1,
                      "Allegro: Allegro prosi o przerwę 2147484 s; spróbuj później.\n",
                      "/auth/oauth/",
                      1,
                      false}),
    [](const testing::TestParamInfo<HostileAnswer>& row) { return std::string(row.param.name); });

TEST(PublishModes, AnOperationElsewhereGetsNothing) {
    // Plays the foreign address and is never meant to be called. The runs below talk to `site`,
    // which is started after it in each round.
    StandInServer elsewhere("publish-elsewhere", siteConfig());
    // Three kinds of wrong address: another port on this machine, Allegro's own host name but over
    // plain http, and one without a scheme, which takes its host from the text after the slashes.
    for (const std::string& location :
         {elsewhere.base() + "/sale/product-offers/1001/operations/x",
          std::string("http://api.allegro.pl/sale/product-offers/1001/operations/x"),
          std::string("//127.0.0.1:1/sale/product-offers/1001/operations/x")}) {
        SCOPED_TRACE(location);
        json config = siteConfig();
        // The change is accepted with 202, and Location says where to follow it. The program would
        // send its access token there, so the address has to be checked before the first request
        // to it.
        config["hostile"] = {{{"method", "PATCH"},
                              {"path", "/sale/product-offers/1001"},
                              {"status", 202},
                              {"headers", {{"Location", location}}},
                              {"body", kOperationAnswer}}};
        StandInServer site("publish-foreign", config);
        Runs runs;
        ASSERT_EQ(runs.run({"--allegro-login", "--code", "CODE42"}).exitCode, 0);
        const fs::path project = projectWithPhotos("publish-foreign-project");
        const ProgramOutcome run = runs.run({"--publish", "1001", "--data-dir", project.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("Allegro: Allegro wskazało adres poza swoimi serwerami (" +
                               location + "); nic tam nie zostało wysłane.\n"),
                  std::string::npos)
            << run.err;
    }
    // Covers the first address, the one that this server could have answered. For the other two
    // the program's message is the evidence.
    EXPECT_TRUE(elsewhere.state()["log"].empty()) << elsewhere.state()["log"];
}

// Keys kept from an earlier sign-in whose access token has ended, so that the
// next request refreshes it first.
void keepEarlierSignIn(const StandInServer& site) {
    fs::create_directories(site.keysFile().parent_path());
    // The client and the refresh token must be those that earlierSignIn() gives the server, or the
    // refresh would be refused for the wrong reason. An expiry of 0 lies in the past whatever the
    // clock says.
    writeBytes(site.keysFile(), json{{"client_id", "client-1"},
                                     {"client_secret", "secret-1"},
                                     {"access_token", "access-old"},
                                     {"refresh_token", "refresh-1"},
                                     {"expires_at_ms", 0}}
                                    .dump());
    // The same permissions the program leaves on a keys file it wrote itself.
    fs::permissions(site.keysFile(), fs::perms::owner_read | fs::perms::owner_write);
}

// The server's half of the kept sign-in: it knows the client and which client the refresh token
// belongs to. The old access token is not listed, so only a refresh can get the program on.
json earlierSignIn(const json& rules) {
    json config = siteConfig();
    config["clients"] = {{"client-1", "secret-1"}};
    config["refresh_tokens"] = {{"refresh-1", "client-1"}};
    config["hostile"] = rules;
    return config;
}

TEST(PublishModes, APassingFaultOnRefreshKeepsTheSignIn) {
    // Each of these says nothing about the sign-in itself: a server error, a request to slow down,
    // and a redirect away from the token address.
    for (const json& fault :
         {json{{"status", 503}}, json{{"status", 429}, {"headers", {{"Retry-After", "0"}}}},
          json{{"status", 302}, {"headers", {{"Location", "http://127.0.0.1:1/"}}}}}) {
        SCOPED_TRACE(fault.dump());
        json rule = fault;
        // With "times" at 1 only the first refresh meets the fault. The second run then reaches
        // the usual answer without anything being changed in between.
        rule.update({{"method", "POST"}, {"path", "/auth/oauth/token"}, {"times", 1}});
        StandInServer site("publish-refresh-fault", earlierSignIn(json::array({rule})));
        keepEarlierSignIn(site);
        Runs runs;
        const ProgramOutcome failed = runs.run({"--allegro-offers"});
        EXPECT_EQ(failed.exitCode, 1);
        EXPECT_NE(failed.err.find("Logowanie zostało zachowane; spróbuj ponownie."),
                  std::string::npos)
            << failed.err;
        // The refresh token has to outlast the failure, because without it the seller would need
        // to sign in again.
        EXPECT_NE(readBytes(site.keysFile()).find("refresh-1"), std::string::npos);
        const ProgramOutcome again = runs.run({"--allegro-offers"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        // No login was run in this test, so the list can only have come from the kept sign-in.
        EXPECT_EQ(again.out, "1001\tACTIVE\tRower górski 1001\n");
    }

    // The site's word that the grant is void ends the sign-in.
    StandInServer site("publish-refresh-void", earlierSignIn(json::array()));
    keepEarlierSignIn(site);
    json keys = json::parse(readBytes(site.keysFile()));
    // A token the server does not know, so the refusal is final and trying again could not help.
    keys["refresh_token"] = "refresh-unknown";
    writeBytes(site.keysFile(), keys.dump());
    Runs runs;
    const ProgramOutcome ended = runs.run({"--allegro-offers"});
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_NE(ended.err.find("Zaloguj się jeszcze raz."), std::string::npos) << ended.err;
    // The refused token is dropped from the keys, so later runs do not offer it again.
    EXPECT_EQ(readBytes(site.keysFile()).find("refresh-unknown"), std::string::npos);
}

TEST(PublishModes, KeysGoOnlyIntoAPlainFileOfTheOwner) {
    {
        // The keys' folder cannot be made: no sign-in is claimed.
        StandInServer site("publish-keys-unwritable", siteConfig());
        fs::create_directories(site.keysFile().parent_path().parent_path());
        // A plain file stands where the folder should be, which makes creating the folder fail
        // even for a user with full rights. Only the level above it is made.
        writeBytes(site.keysFile().parent_path(), "a file where the folder goes");
        Runs runs;
        const ProgramOutcome login = runs.run({"--allegro-login", "--code", "CODE42"});
        EXPECT_EQ(login.exitCode, 1);
        EXPECT_NE(login.err.find("Allegro: Nie udało się zapisać kluczy Allegro, więc logowanie "
                                 "nie zostało zachowane.\n"),
                  std::string::npos)
            << login.err;
        // The site did accept the sign-in, but success may be told only once the keys are stored.
        EXPECT_EQ(login.err.find("Zalogowano"), std::string::npos);
    }
    {
        // A link at the keys' place: the secrets do not go through it.
        StandInServer site("publish-keys-link", siteConfig());
        const fs::path outside = freshDataDir("publish-keys-outside") / "elsewhere.json";
        // The target exists and is empty, so a write that followed the link would show up in it.
        writeBytes(outside, "");
        fs::create_directories(site.keysFile().parent_path());
        fs::create_symlink(outside, site.keysFile());
        Runs runs;
        const ProgramOutcome login = runs.run({"--allegro-login", "--code", "CODE42"});
        EXPECT_EQ(login.exitCode, 1);
        EXPECT_NE(login.err.find("jest dowiązaniem albo ma inne nazwy"), std::string::npos)
            << login.err;
        EXPECT_EQ(readBytes(outside), "");
    }
    {
        // A second name of the file is refused; a folder open to others is closed.
        StandInServer site("publish-keys-names", siteConfig());
        fs::create_directories(site.keysFile().parent_path());
        // Readable by others at the start. The login has to bring it down to 0700 and not merely
        // leave a folder it finds as it is.
        fs::permissions(site.keysFile().parent_path(), fs::perms(0755));
        Runs runs;
        ASSERT_EQ(runs.run({"--allegro-login", "--code", "CODE42"}).exitCode, 0);
        EXPECT_EQ(fs::status(site.keysFile().parent_path()).permissions() & fs::perms::all,
                  fs::perms::owner_all);
        const fs::path second = freshDataDir("publish-keys-second") / "copy.json";
        // Gives the file two names, so what is written under one could be read under the other.
        // Hard links work within one file system, so both folders have to be on the same one.
        fs::create_hard_link(site.keysFile(), second);
        const ProgramOutcome again = runs.run({"--allegro-login", "--code", "CODE42"});
        EXPECT_EQ(again.exitCode, 1);
        EXPECT_NE(again.err.find("jest dowiązaniem albo ma inne nazwy"), std::string::npos)
            << again.err;
    }
}

TEST(PublishModes, SigningInNeedsARegistrationAndALoopbackStandIn) {
    StandInServer site("publish-environment", siteConfig());
    ::setenv("LOTRIX_ALLEGRO_SOFTWARE_STATEMENT_ID", "", 1);
    // Variables changed after the server has started reach each later run, as a child process
    // takes over the environment of the test.
    Runs runs;
    const ProgramOutcome unregistered = runs.run({"--allegro-login", "--code", "CODE42"});
    EXPECT_EQ(unregistered.exitCode, 1);
    EXPECT_NE(unregistered.err.find("Allegro: Ta kompilacja programu nie ma rejestracji w Allegro"),
              std::string::npos)
        << unregistered.err;
    // The registration is missed before the code is used, so no client was created on the site.
    EXPECT_TRUE(site.state()["clients"].empty());

    // A developer's own sandbox application stands in for the registration.
    ::setenv("LOTRIX_ALLEGRO_CLIENT_ID", "client-dev", 1);
    ::setenv("LOTRIX_ALLEGRO_CLIENT_SECRET", "dev-secret", 1);
    // No registration code is needed here, as the application's own identifiers are given. The
    // site does not know them, so the run ends with 1.
    EXPECT_EQ(runs.run({"--allegro-login", "--sandbox"}).exitCode, 1); // unknown to the site
    // The sandbox has a keys file of its own, and it exists even though the sign-in failed.
    EXPECT_TRUE(fs::exists(site.keysFile("sandbox")));

    // The first address is Allegro's real one over https, and the second is a loopback address
    // other than 127.0.0.1. Both end with 2, as wrong usage does. This comes last because the
    // changed address would make every later run fail.
    for (const char* base : {"https://api.allegro.pl", "http://127.0.0.2:80"}) {
        ::setenv("LOTRIX_ALLEGRO_BASE_URL", base, 1);
        const ProgramOutcome refused = runs.run({"--allegro-offers"});
        EXPECT_EQ(refused.exitCode, 2) << base;
        EXPECT_NE(refused.err.find("LOTRIX_ALLEGRO_BASE_URL przyjmuje tylko adres http"),
                  std::string::npos);
    }
}

} // namespace
} // namespace lotrix::test
