#include "marketplace/MarketplaceConverter.h"
#include "marketplace/MarketplaceJson.h"
#include "marketplace/SellerForm.h"
#include "storage/ProjectSnapshot.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace lotrix::marketplace {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The program itself, as a seller or a script starts it.
Outcome runProgram(const std::string& args) {
    const fs::path scratch = test::freshDataDir("program-output");
    const fs::path out = scratch / "stdout";
    const fs::path err = scratch / "stderr";
    const std::string command = std::string("'") + LOTRIX_PROGRAM + "' " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    Outcome run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = test::readBytes(out);
    run.err = test::readBytes(err);
    return run;
}

// A data directory whose saved project is the form.
fs::path savedProject(const std::string& name, AuctionForm form) {
    fs::path dir = test::freshDataDir(name);
    form.m_appDir = test::appDirOf(dir);
    test::RecordingMessageSink sink;
    EXPECT_TRUE(ProjectSnapshot::save(form, sink));
    return dir;
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

TEST(MarketplaceMode, ExportOfTheSavedProject) {
    const fs::path dir = savedProject("marketplace-project", test::sellerForm());
    Outcome run = runProgram("--marketplace --data-dir " + quoted(dir));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const ReadResult read = readExportJson(run.out);
    EXPECT_TRUE(read.findings.empty());
    // What the snapshot keeps of the form gives the same description.
    EXPECT_EQ(read.description.images, convertForMarketplace(test::sellerForm()).images);
    EXPECT_NE(run.out.find("<h1>Rower górski Kross – okazja!</h1>"), std::string::npos);

    const fs::path file = dir / "opis.json";
    const Outcome written =
        runProgram("--marketplace --data-dir " + quoted(dir) + " --output " + quoted(file));
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(written.err, run.err);
    EXPECT_EQ(test::readBytes(file), run.out);
    EXPECT_NE(test::readBytes(dir / "opis.html").find("<h1>Rower"), std::string::npos);
}

TEST(MarketplaceMode, ErrorsThatConversionCannotMend) {
    AuctionForm form = test::sellerForm();
    for (int i = 0; i < 17; ++i) {
        form.m_description += "<img src=\"https://img.example.pl/" + std::to_string(i) + ".jpg\">";
    }
    const fs::path dir = savedProject("marketplace-too-many", form);
    const Outcome run = runProgram("--marketplace --data-dir " + quoted(dir));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.out.empty());
    EXPECT_EQ(run.err.rfind("BŁĄD: images: ", 0), 0u) << run.err;
}

TEST(MarketplaceMode, CheckOfAFile) {
    const fs::path dir = test::freshDataDir("marketplace-check");
    test::writeBytes(dir / "good.json",
                     R"({"images": ["https://a.example.pl/1.jpg"], "description": {"sections": [
                         {"items": [{"type": "IMAGE", "url": "https://a.example.pl/1.jpg"},
                                    {"type": "TEXT", "content": "<p>Rower</p>"}]}]}})");
    test::writeBytes(dir / "warned.json", R"({"sections": [{"items": [
                         {"type": "TEXT", "content": "<p>Wysyłka gratis</p>"}]}]})");
    test::writeBytes(dir / "bad.json", R"({"sections": [{"items": [
                         {"type": "TEXT", "content": "<p>a<br>b</p>"}]}]})");

    Outcome run = runProgram("--check " + quoted(dir / "good.json"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");

    run = runProgram("--check " + quoted(dir / "warned.json"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("OSTRZEŻENIE: sections[0].items[0]: "), std::string::npos) << run.err;

    run = runProgram("--check " + quoted(dir / "bad.json"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("BŁĄD: sections[0].items[0]: ", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");

    const fs::path missing = dir / "missing.json";
    run = runProgram("--check " + quoted(missing));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("BŁĄD: " + missing.string() + ": ", 0), 0u) << run.err;
}

TEST(MarketplaceMode, UsageErrors) {
    for (const char* bad : {"--check", "--marketplace --layout 1", "--marketplace --check x.json",
                            "--check x.json --data-dir d", "--marketplace --encoding windows-1250",
                            "--marketplace=1", "--output x.json"}) {
        const Outcome run = runProgram(bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.err.find("Użycie"), std::string::npos) << bad;
    }
    const Outcome help = runProgram("--help");
    EXPECT_NE(help.out.find("--marketplace"), std::string::npos);
    EXPECT_NE(help.out.find("--check"), std::string::npos);
}

} // namespace
} // namespace lotrix::marketplace
