/*
 * Tests the export of an auction form as marketplace JSON and the checking of such JSON files.
 * Typically a test saves a form into a data directory of its own, starts the built program on it,
 * and judges the exit code, standard output and standard error, reading the JSON back with
 * readExportJson where its structure matters. Exit code 0 covers warnings and left-out pieces, 1
 * means an error in the input or output, and 2 a wrong command line. The Polish messages are
 * matched literally, so a change of wording or of a prefix breaks these tests.
 */
#include "cli/PageMode.h"
#include "conversion/MarketplaceConverter.h"
#include "description/MarketplaceJson.h"
#include "description/StoredDescription.h"
#include "marketplace/SellerForm.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectSnapshot.h"
#include "support/ProgramRun.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace lotrix::marketplace {
namespace {

namespace fs = std::filesystem;

using Outcome = test::ProgramOutcome;

// The program itself, as a seller or a script starts it.
Outcome runProgram(const std::vector<std::string>& args,
                   const std::optional<fs::path>& out = std::nullopt) {
    // LOTRIX_PROGRAM has to be defined by the build as the program to start. Without an out path
    // standard output is captured into the outcome; a test passes a path when it wants the output
    // sent to a device instead.
    return test::runProgram(LOTRIX_PROGRAM, args, test::freshDataDir("program-output"), out);
}

// A data directory whose saved project is the form.
fs::path savedProject(const std::string& name, AuctionForm form) {
    fs::path dir = test::freshDataDir(name);
    // The form says where it is saved, so the directory must be set before save. The form is a
    // by-value copy, which leaves the caller's own form without this directory.
    form.m_appDir = test::appDirOf(dir);
    test::RecordingMessageSink sink;
    // A failed save is recorded without stopping, since ASSERT_TRUE cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(ProjectSnapshot::save(form, sink));
    return dir;
}

// Runs the mode in process with string streams instead of starting the program. Both project files
// hold the same form and differ in the marketplace key alone, so a difference in the export can
// come from that key only.
TEST(MarketplaceMode, TheStoredDescriptionWinsOverTheConversion) {
    const fs::path dir = test::freshDataDir("marketplace-stored");
    const std::vector<Section> edited = {
        {{Item::image("https://img.example.pl/r.jpg"), Item::text("<p>Edytowany opis</p>")}}};
    ProjectKeys keys;
    // The edited sections pass through their stored JSON text and back, so the test also covers
    // that the stored form keeps them intact.
    keys.setMarketplace(ProjectJson::parse(storedDescriptionJson(edited)));
    const std::string withStored = (dir / "edytowany.lotrix").string();
    const std::string without = (dir / "z-formularza.lotrix").string();
    test::RecordingMessageSink sink;
    // The exports below read these files, so a failed save ends the test here.
    ASSERT_TRUE(ProjectFile::save(withStored, test::sellerForm(), keys, sink));
    ASSERT_TRUE(ProjectFile::save(without, test::sellerForm(), ProjectKeys(), sink));

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runMarketplacePageMode(parseCommandLine({"--marketplace", "--project", withStored}),
                                     out, err),
              0)
        << err.str();
    const ReadResult exported = readExportJson(out.str());
    EXPECT_EQ(exported.description.sections, edited);
    EXPECT_EQ(exported.description.images,
              std::vector<std::string>{"https://img.example.pl/r.jpg"});

    // Without one, the form is converted.
    std::ostringstream converted;
    EXPECT_EQ(runMarketplacePageMode(parseCommandLine({"--marketplace", "--project", without}),
                                     converted, err),
              0);
    // The expected sections are converted from the form directly, which shows that saving and
    // loading the project loses nothing the conversion uses.
    EXPECT_EQ(readExportJson(converted.str()).description.sections,
              convertForMarketplace(test::sellerForm()).sections);
}

TEST(MarketplaceMode, ExportOfTheSavedProject) {
    const fs::path dir = savedProject("marketplace-project", test::sellerForm());
    Outcome run = runProgram({"--marketplace", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const ReadResult read = readExportJson(run.out);
    EXPECT_TRUE(read.findings.empty());
    // What the snapshot keeps of the form gives the same description.
    EXPECT_EQ(read.description.images, convertForMarketplace(test::sellerForm()).images);
    EXPECT_NE(run.out.find("<h1>Rower górski Kross – okazja!</h1>"), std::string::npos);
    // Each left-out piece is a line of its own, with where it stood.
    EXPECT_NE(run.err.find("POMINIĘTE: formularz: Numer telefonu: 601 234 567 — "),
              std::string::npos)
        << run.err;
    // A photo from the disk keeps its place and is said to be sent when published.
    EXPECT_NE(run.err.find("OSTRZEŻENIE: sections[3].items[0]: Zdjęcie z dysku zostanie wysłane do "
                           "Allegro przy publikacji: /home/jan/Zdjęcia/rama z bliska.jpg\n"),
              std::string::npos)
        << run.err;
    // A photo that is kept must not be reported as left out as well; the two messages would
    // contradict each other.
    EXPECT_EQ(run.err.find("POMINIĘTE: opis, wiersz 2: /home/jan/Zdjęcia/rama z bliska.jpg"),
              std::string::npos)
        << run.err;

    const fs::path file = dir / "opis.json";
    // The same project exported to a file: standard output stays empty, the messages are
    // unchanged, and the file holds byte for byte what the first run printed. An HTML page appears
    // beside it under the same base name, opis.json giving opis.html.
    const Outcome written =
        runProgram({"--marketplace", "--data-dir", dir.string(), "--output", file.string()});
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(written.err, run.err);
    EXPECT_EQ(test::readBytes(file), run.out);
    EXPECT_NE(test::readBytes(dir / "opis.html").find("<h1>Rower"), std::string::npos);
}

// Hostile outputs: a device gets the JSON alone, a companion that cannot be
// written leaves the JSON as it was, and what killed runs left goes.
// A photo the form names by a path relative to its data directory is that
// directory's file, at its place in the export, as publishing sends it.
TEST(MarketplaceMode, ARelativePhotoPathStartsInTheDataDirectory) {
    AuctionForm form;
    form.m_description = R"(<p>Rama</p><img src="zdjecia/rama.jpg"><p>Koła</p>)";
    const fs::path dir = savedProject("marketplace-relative-photo", form);
    Outcome run = runProgram({"--marketplace", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const ReadResult read = readExportJson(run.out);
    // Photos are gathered across all sections, so the test does not depend on how the conversion
    // divides text and photo into sections.
    std::vector<Item> photos;
    for (const Section& section : read.description.sections) {
        for (const Item& item : section.items) {
            if (item.type == Item::Type::Image) {
                photos.push_back(item);
            }
        }
    }
    // Plain concatenation, so the helper's directory must already end with a separator. The test
    // creates no such photo file, and the export still ends with exit code 0.
    EXPECT_EQ(photos,
              std::vector<Item>{Item::localImage(test::appDirOf(dir) + "zdjecia/rama.jpg")});
}

TEST(MarketplaceMode, OutputsThatAreNoPlainPair) {
    const fs::path dir = savedProject("marketplace-outputs", test::sellerForm());
    std::error_code ec;
    // A leftover from an earlier run would make the check below fail. The error_code overload
    // keeps a missing file or a refused removal from throwing.
    fs::remove("/dev/null.html", ec);
    Outcome run =
        runProgram({"--marketplace", "--data-dir", dir.string(), "--output", "/dev/null"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists("/dev/null.html"));

    const fs::path file = dir / "opis.json";
    test::writeBytes(file, "old");
    // A directory standing where the HTML page belongs makes that page impossible to write. As
    // "old" must survive in opis.json, the program has to find this out before it replaces the
    // JSON.
    fs::create_directory(dir / "opis.html");
    // The leftover's name is built around the output's own file name. It must be gone even though
    // this run fails.
    const std::string stale = ".opis.json.2147483646.0.tmp";
    test::writeBytes(dir / stale, std::string(1000, 'x'));
    run = runProgram({"--marketplace", "--data-dir", dir.string(), "--output", file.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Błąd: To nie jest zwykły plik: " + (dir / "opis.html").string()),
              std::string::npos)
        << run.err;
    EXPECT_EQ(test::readBytes(file), "old");
    EXPECT_FALSE(fs::exists(dir / stale));
}

TEST(MarketplaceMode, FullStandardOutputIsAnError) {
    const fs::path dir = savedProject("marketplace-full", test::sellerForm());
    // Every write to /dev/full fails with "no space left on device". Buffered output may hide that
    // until the flush, so the program has to check the stream after flushing before it reports
    // success.
    const Outcome run =
        runProgram({"--marketplace", "--data-dir", dir.string()}, fs::path("/dev/full"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(
                  "Błąd: Nie można zapisać opisu na standardowe wyjście (Brak miejsca na dysku)\n"),
              std::string::npos)
        << run.err;
}

TEST(MarketplaceMode, ErrorsThatConversionCannotMend) {
    AuctionForm form = test::sellerForm();
    // Seventeen different addresses, so the photos cannot be merged as duplicates; together they
    // exceed what the images list may hold.
    for (int i = 0; i < 17; ++i) {
        form.m_description += "<img src=\"https://img.example.pl/" + std::to_string(i) + ".jpg\">";
    }
    const fs::path dir = savedProject("marketplace-too-many", form);
    const Outcome run = runProgram({"--marketplace", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 1);
    // The JSON is still printed despite exit code 1, so the caller can see what was wrong.
    EXPECT_FALSE(run.out.empty());
    // rfind with position 0 matches at the very start only: the error must come before the notes
    // on left-out pieces that this form also produces.
    EXPECT_EQ(run.err.rfind("BŁĄD: images: ", 0), 0u) << run.err;
}

// 300,000 nested tags once overflowed the stack when the parse was freed.
TEST(MarketplaceMode, DeepNestingIsFlattenedNotACrash) {
    AuctionForm form = test::sellerForm();
    form.m_description.clear();
    for (int i = 0; i < 300000; ++i) {
        form.m_description += "<span>";
    }
    form.m_description += "głęboko";
    const fs::path dir = savedProject("marketplace-deep", form);
    const Outcome run = runProgram({"--marketplace", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("<p>głęboko</p>"), std::string::npos);
    EXPECT_NE(run.err.find("OSTRZEŻENIE: opis, wiersz 1: Znaczniki zagnieżdżone głębiej niż 200 "
                           "poziomów zostały spłaszczone; tekst został.\n"),
              std::string::npos)
        << run.err;
}

TEST(MarketplaceMode, CheckOfAFile) {
    const fs::path dir = test::freshDataDir("marketplace-check");
    // This file has the full shape, with images and description; the other two are a bare sections
    // object. The check accepts both shapes.
    test::writeBytes(dir / "good.json",
                     R"({"images": ["https://a.example.pl/1.jpg"], "description": {"sections": [
                         {"items": [{"type": "IMAGE", "url": "https://a.example.pl/1.jpg"},
                                    {"type": "TEXT", "content": "<p>Rower</p>"}]}]}})");
    test::writeBytes(dir / "warned.json", R"({"sections": [{"items": [
                         {"type": "TEXT", "content": "<p>Wysyłka gratis</p>"}]}]})");
    // A line break inside a paragraph is an error, while the wording in the file above earns a
    // warning and keeps exit code 0.
    test::writeBytes(dir / "bad.json", R"({"sections": [{"items": [
                         {"type": "TEXT", "content": "<p>a<br>b</p>"}]}]})");

    Outcome run = runProgram({"--check", (dir / "good.json").string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");

    run = runProgram({"--check", (dir / "warned.json").string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("OSTRZEŻENIE: sections[0].items[0]: "), std::string::npos) << run.err;

    run = runProgram({"--check", (dir / "bad.json").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("BŁĄD: sections[0].items[0]: ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

// One unreadable input; name labels a failed expectation.
struct UnreadableCase {
    const char* name;
    std::string file;
    std::string err; // all of standard error
};

// A file that is no description is said with its one real reason, exit 1.
TEST(MarketplaceMode, CheckOfWhatIsNoDescription) {
    const fs::path dir = test::freshDataDir("marketplace-check-unreadable");
    const std::string missing = (dir / "missing.json").string();
    const std::string latin2 = (dir / "latin2.json").string();
    const std::string broken = (dir / "broken.json").string();
    const std::string large = (dir / "large.json").string();
    // The bytes before \xbf number 16, so the first invalid byte is number 17, counted from one.
    // \xbf is a continuation byte with no lead byte before it.
    test::writeBytes(latin2, "{\"sections\": \"Za\xbf\xf3\xb3\xe6\"}");
    // Fourteen bytes with the array left open, hence "bajt 14" in the expected message.
    test::writeBytes(broken, "{\"sections\": [");
    test::writeBytes(large, "");
    // Grown by resizing instead of writing the data. One byte over 64 MB is reported as 65 MB,
    // because the size is rounded up.
    fs::resize_file(large, (std::uintmax_t{64} << 20) + 1);
    const std::vector<UnreadableCase> cases = {
        {"missing", missing, "Błąd: Nie ma pliku: " + missing + "\n"},
        {"a directory", dir.string(), "Błąd: To nie jest zwykły plik: " + dir.string() + "\n"},
        {"a device", "/dev/zero", "Błąd: To nie jest zwykły plik: /dev/zero\n"},
        {"too large", large, "Błąd: Plik jest za duży: " + large + " (65 MB)\n"},
        {"not UTF-8", latin2, "BŁĄD: " + latin2 + ": Plik nie jest tekstem UTF-8 (bajt 17)\n"},
        {"not JSON", broken,
         "BŁĄD: " + broken +
             ": Plik nie jest poprawnym JSON-em (bajt 14: plik urywa się przed końcem danych)\n"},
    };
    for (const UnreadableCase& c : cases) {
        const Outcome run = runProgram({"--check", c.file});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
    }
}

// The lines of a run's standard error.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A thousand broken sections: a hundred lines and one for the rest, in
// --check as in --marketplace.
TEST(MarketplaceMode, FindingsEndInOneLineForTheRest) {
    const fs::path dir = test::freshDataDir("marketplace-capped");
    std::string sections;
    // Exactly 1000 sections, still within the limit that refuses a stored description outright;
    // 1001 would give a single line instead of the capped list. Each one is broken because items
    // is a number, not an array.
    for (int i = 0; i < 1000; ++i) {
        sections += std::string(i == 0 ? "" : ",") + R"({"items": 5})";
    }
    test::writeBytes(dir / "opis.json", R"({"sections": [)" + sections + "]}");
    test::writeBytes(dir / "projekt.lotrix",
                     R"({"format": 1, "mainHeader": "Rower", "marketplace": {"sections": [)" +
                         sections + "]}}");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--check", (dir / "opis.json").string()},
          std::vector<std::string>{"--marketplace", "--project",
                                   (dir / "projekt.lotrix").string()}}) {
        const Outcome run = runProgram(args);
        EXPECT_EQ(run.exitCode, 1) << args[0];
        const std::vector<std::string> lines = linesOf(run.err);
        // 100 findings plus the closing line. The assertion stops here on a mismatch, so back() is
        // not called on an empty list.
        ASSERT_EQ(lines.size(), 101U) << args[0] << run.err.substr(0, 500);
        EXPECT_TRUE(lines.back().starts_with("\u2026 i ")) << lines.back();
        EXPECT_TRUE(lines.back().ends_with(" wi\u0119cej")) << lines.back();
    }
}

// Far more sections than the site takes: refused in one line, no export
// written, the project file as it was.
TEST(MarketplaceMode, AStoredDescriptionOfTooManySectionsIsRefused) {
    const fs::path dir = test::freshDataDir("marketplace-refused");
    std::string project = R"({"format": 1, "mainHeader": "Rower", "marketplace": {"sections": [)";
    // One section over the limit of 1000. The sections are empty but well formed, so their number
    // is the sole reason for the refusal.
    for (int i = 0; i < 1001; ++i) {
        project += std::string(i == 0 ? "" : ",") + R"({"items": []})";
    }
    project += "]}}";
    const fs::path file = dir / "projekt.lotrix";
    test::writeBytes(file, project);
    const fs::path exported = dir / "opis.json";
    const Outcome run =
        runProgram({"--marketplace", "--project", file.string(), "--output", exported.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(linesOf(run.err),
              std::vector<std::string>{
                  "BŁĄD: sections: Sekcji w opisie: 1001, to ponad 1000, a serwis przyjmuje "
                  "najwyżej 100: opisu nie wczytano i nic w pliku nie zmieniono."});
    EXPECT_FALSE(fs::exists(exported));
    // Compared by bytes, so even rewriting the project with the same meaning would fail.
    EXPECT_EQ(test::readBytes(file), project);
}

TEST(MarketplaceMode, UsageErrors) {
    // In order: a missing file name, an option of another mode, two modes at once, a data
    // directory given to a check, an encoding given to the export, a value on a switch that takes
    // none, and an output without a mode.
    const std::vector<std::vector<std::string>> usageErrors = {
        {"--check"},
        {"--marketplace", "--layout", "1"},
        {"--marketplace", "--check", "x.json"},
        {"--check", "x.json", "--data-dir", "d"},
        {"--marketplace", "--encoding", "windows-1250"},
        {"--marketplace=1"},
        {"--output", "x.json"}};
    for (const std::vector<std::string>& bad : usageErrors) {
        const Outcome run = runProgram(bad);
        EXPECT_EQ(run.exitCode, 2) << bad.front();
        EXPECT_NE(run.err.find("Użycie"), std::string::npos) << bad.front();
    }
    const Outcome help = runProgram({"--help"});
    EXPECT_NE(help.out.find("--marketplace"), std::string::npos);
    EXPECT_NE(help.out.find("--check"), std::string::npos);
}

} // namespace
} // namespace lotrix::marketplace
