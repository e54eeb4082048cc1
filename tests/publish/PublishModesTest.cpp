/*
 * Runs the built program as a separate process in its Allegro modes and checks its exit code, its
 * two output streams, the files it leaves and what the site received. A StandInServer comes first
 * in each test, because the child processes inherit the address, keys' folder and registration its
 * constructor puts in the environment. Sign-in lasts from one run to the next through the keys'
 * file alone. One test follows a project from login to logout, a table of rows covers the
 * refusals, and the last test changes the environment itself.
 */
#include "StandInServer.h"
#include "form/AuctionForm.h"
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

// The first is a web photo used in the project's description, the second the photo each offer has
// before anything is published.
const char* const kWebPhoto = "https://zdjecia.example.pl/rower.jpg";
const char* const kOldPhoto = "https://a.example.pl/old.jpg";

json offer(const std::string& id, const std::string& seller) {
    return {
        {"id", id}, {"name", "Rower górski " + id}, {"seller", seller}, {"images", {kOldPhoto}}};
}

// Gives the site two offers, 1001 of the account that signs in and 2002 of another. The changes
// replace whole top-level keys, so an "offers" among them would drop both. A null, which is what
// {} gives for a json field in the table below, is passed over, as update() throws on anything but
// an object.
json siteConfig(const json& changes = json::object()) {
    json config = {{"offers", {offer("1001", "seller-1"), offer("2002", "someone-else")}},
                   {"access_ttl", 30}};
    if (changes.is_object()) {
        config.update(changes);
    }
    return config;
}

// Keeps each outcome, so the search for leaked secrets can go through the output of all earlier
// runs and not just the last.
struct Runs {
    std::vector<ProgramOutcome> all;
    ProgramOutcome run(const std::vector<std::string>& args) {
        // Each run gets the folder made afresh, so nothing from an earlier run can reach a later
        // one through it.
        all.push_back(runProgram(LOTRIX_PROGRAM, args, freshDataDir("publish-run")));
        return all.back();
    }
};

// A saved project with a web photo and two local ones: a PNG by its file:
// address and a BMP by a path relative to the data directory.
fs::path projectWithPhotos(const std::string& name, const std::string& extra = {}) {
    // The extra HTML goes before the photos. The photos' order in the text, web, PNG, BMP, is the
    // order the offer's gallery is checked for later.
    fs::path dir = freshDataDir(name);
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // EXPECT and not ASSERT here and below, since ASSERT returns without a value and this function
    // returns a path.
    EXPECT_TRUE(picture.save(QString::fromStdString((dir / "jeden.png").string()), "PNG"));
    EXPECT_TRUE(picture.save(QString::fromStdString((dir / "dwa.bmp").string()), "BMP"));
    AuctionForm form;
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

// The contents of the regular files at any depth, without their names; used to look for secrets in
// what the project's folder holds after the runs.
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
    // One busy answer to a patch must be overcome by the program; the tooBusy row below shows that
    // four end in error 409.
    StandInServer site("publish-site", siteConfig({{"async_polls", 1}, {"busy_patches", 1}}));
    const fs::path project = projectWithPhotos("publish-project");
    Runs runs;

    // ASSERT, because the later steps all need the keys this run stores.
    const ProgramOutcome login = runs.run({"--allegro-login", "--code", "CODE42"});
    ASSERT_EQ(login.exitCode, 0) << login.err;
    // What the user has to act on goes to standard output, notices go to standard error, so each
    // stream is checked by itself.
    EXPECT_EQ(login.out, "Otwórz http://127.0.0.1/skojarz-aplikacje?code=ABC123XYZ i potwierdź kod "
                         "ABC123XYZ.\n");
    // Expected because the server's constructor takes away the session bus address, which leaves
    // the program no secret store and makes it fall back to a file.
    EXPECT_NE(login.err.find(
                  "Allegro: Brak magazynu haseł systemu: klucze Allegro są przechowywane w pliku"),
              std::string::npos);

    // Offer 2002 has "górski" in its name too, so its absence shows that the list holds the
    // account's own offers. A row is number, state and name, parted by tabs.
    const ProgramOutcome offers = runs.run({"--allegro-offers", "--search", "górski"});
    EXPECT_EQ(offers.exitCode, 0) << offers.err;
    EXPECT_EQ(offers.out, "1001\tACTIVE\tRower górski 1001\n");

    const ProgramOutcome published =
        runs.run({"--publish", "1001", "--data-dir", project.string()});
    ASSERT_EQ(published.exitCode, 0) << published.err;
    EXPECT_NE(published.err.find("Allegro: Allegro przyjęło opis oferty 1001.\n"),
              std::string::npos);

    // The same project goes through the export mode, and the site must hold exactly the
    // description that mode prints.
    const ProgramOutcome exported = runs.run({"--marketplace", "--data-dir", project.string()});
    const json state = site.state();
    const json& result = state["offers"]["1001"];
    EXPECT_EQ(result["description"], json::parse(exported.out)["description"]);
    // The old photo stays first and the description's three follow. ASSERT, since indexing a const
    // json array past its end is undefined.
    ASSERT_EQ(result["images"].size(), 4u) << result["images"];
    EXPECT_EQ(result["images"][0], kOldPhoto);
    EXPECT_EQ(result["images"][1], kWebPhoto);
    // An uploaded photo's address in the gallery is also its key in the site's record of uploads,
    // which leads from the offer to the type and size received.
    const json& png = state["uploads"][result["images"][2].get<std::string>()];
    const json& bmp = state["uploads"][result["images"][3].get<std::string>()];
    // The PNG is sent as it is, so its size equals the file's; the BMP arrives converted to JPEG,
    // so just its type is checked.
    EXPECT_EQ(png["type"], "image/png");
    EXPECT_EQ(png["size"], readBytes(project / "jeden.png").size());
    EXPECT_EQ(bmp["type"], "image/jpeg");

    // Every request to the API named the program as the site requires.
    for (const json& request : state["log"]) {
        if (!request["path"].get<std::string>().starts_with("/auth/")) {
            EXPECT_TRUE(request["user_agent"].get<std::string>().starts_with("Lotrix/"));
        }
    }
    EXPECT_TRUE(fs::exists(site.keysFile()));
    // Mode 0600: the keys are in plain text, so no group or other user may read them. The mask
    // leaves out the set-id and sticky bits.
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
    // Gives the search above its meaning: the last secret issued is found in the keys' file as
    // plain text, so the same search would have found it elsewhere too.
    EXPECT_NE(keys.find(state["issued"].back().get<std::string>()), std::string::npos);

    const ProgramOutcome logout = runs.run({"--allegro-logout"});
    EXPECT_EQ(logout.exitCode, 0) << logout.err;
    EXPECT_FALSE(fs::exists(site.keysFile()));
    // The file's removal really ends the sign-in: the mode that worked before the logout now
    // fails.
    EXPECT_EQ(runs.run({"--allegro-offers"}).exitCode, 1);
}

// One row of the refusals: how the site is set up, what is run, and the exit code and words
// expected.
struct Refusal {
    // Used in folder names and as the test's name, so it has to differ between rows and hold
    // nothing but letters, digits and underscores.
    const char* name;
    json config;
    std::vector<std::string> args; // {} for the project's publication to offer 1001
    std::string extraDescription;
    int exitCode;
    // Looked for anywhere in standard error, so it may be a part of the full message.
    std::string message;
    // False for the rows that test signing in itself, or a run that must fail without it.
    bool signedIn = true;
    // GoogleTest finds this by argument lookup and prints the row's name instead of the struct's
    // raw bytes.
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
    // Publishing rows get a project and its folder added. Empty arguments become --publish 1001
    // --data-dir DIR; {"--publish", "2002"} keeps its own number. The usage row starts with
    // --publish as well, so it is given a project too. Other rows run as written.
    std::vector<std::string> args = refusal.args;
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
    // Checked in each row, also those that name another offer or none: offer 1001 must never get a
    // description from a refused run.
    EXPECT_EQ(state["offers"]["1001"]["description"], nullptr);
    // A description with errors reaches no offer and uploads no photo.
    if (refusal.extraDescription.empty()) {
        // The log is checked just for the row with faulty HTML. The others may rightly have asked
        // the site about an offer before the refusal.
        return;
    }
    for (const json& request : state["log"]) {
        EXPECT_FALSE(request["path"].get<std::string>().starts_with("/sale/")) << request;
    }
}

// In a row, {} means no change to the site, the default arguments or no extra HTML, by its place;
// a row without the last value is signed in first. Failures of the work end with exit code 1,
// wrong use of the options with 2. In siteErrorsAtSections the path
// "description.sections[0].items[0].content" must come out as "sections[0].items[0]".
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

TEST(PublishModes, SigningInNeedsARegistrationAndALoopbackStandIn) {
    // Has to come before the line that empties the registration, since the constructor sets it.
    // The variables changed in this test outlive it, but the next StandInServer sets or removes
    // each of them again.
    StandInServer site("publish-environment", siteConfig());
    ::setenv("LOTRIX_ALLEGRO_SOFTWARE_STATEMENT_ID", "", 1);
    Runs runs;
    const ProgramOutcome unregistered = runs.run({"--allegro-login", "--code", "CODE42"});
    EXPECT_EQ(unregistered.exitCode, 1);
    EXPECT_NE(unregistered.err.find("Allegro: Ta kompilacja programu nie ma rejestracji w Allegro"),
              std::string::npos)
        << unregistered.err;
    // The refusal comes before any registration: the site got no new client.
    EXPECT_TRUE(site.state()["clients"].empty());

    // A developer's own sandbox application stands in for the registration.
    ::setenv("LOTRIX_ALLEGRO_CLIENT_ID", "client-dev", 1);
    ::setenv("LOTRIX_ALLEGRO_CLIENT_SECRET", "dev-secret", 1);
    // No code is given here, unlike the login above, because the application's own id and secret
    // replace the registration.
    EXPECT_EQ(runs.run({"--allegro-login", "--sandbox"}).exitCode, 1); // unknown to the site
    // The keys' file is there although the sign-in failed, and under the sandbox's name, apart
    // from the production keys.
    EXPECT_TRUE(fs::exists(site.keysFile("sandbox")));

    // Refused for different reasons: the first is a public https address, the second is plain http
    // but on a loopback address other than 127.0.0.1. Exit code 2 marks this as a wrong setting,
    // as with wrong options.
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
