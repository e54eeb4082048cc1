/*
 * Runs the marketplace export from a saved project file to the JSON on the output stream, inside
 * the test process. The helper saves a project with one custom field, runs the page mode on it and
 * reads the JSON back, so the tests compare sections and not raw text. One test covers a stored
 * block and filled fields, the other a block and a field that do not exist.
 */
#include "cli/CommandLine.h"
#include "cli/PageMode.h"
#include "description/MarketplaceJson.h"
#include "storage/BlockFiles.h"
#include "storage/ProjectFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace lotrix::marketplace {
namespace {

namespace fs = std::filesystem;

struct ExportRun {
    // Starts at a value neither test expects, so a status that was not set cannot pass.
    int status = -1;
    ReadResult exported;
    std::string err;
};

// A project of the data directory `dir` whose stored description is `stored`,
// exported as --marketplace exports it.
ExportRun exportProject(const fs::path& dir, const std::string& stored) {
    ProjectKeys keys;
    keys.setMarketplace(ProjectJson::parse(stored));
    // The angle brackets are there to show that a field's value is escaped when it replaces
    // {{gwarancja}}.
    keys.setFields({{"gwarancja", "24 miesiące <pełne>"}});
    AuctionForm form;
    form.m_mainHeader = "Rower górski";
    const std::string path = (dir / "oferta.lotrix").string();
    test::RecordingMessageSink sink;
    // An ASSERT cannot stand here, as it returns without a value and this function returns an
    // ExportRun.
    EXPECT_TRUE(ProjectFile::save(path, form, keys, sink));
    std::ostringstream out;
    std::ostringstream err;
    ExportRun run;
    run.status = runMarketplacePageMode(
        parseCommandLine({"--marketplace", "--data-dir", dir.string(), "--project", path}), out,
        err);
    run.exported = readExportJson(out.str());
    run.err = err.str();
    return run;
}

TEST(BlockExport, TheExportHoldsTheBlocksSectionsAndTheFieldsValues) {
    const fs::path dir = test::freshDataDir("block-export");
    test::RecordingMessageSink sink;
    // The block must be stored under the same data directory before the export runs, as the
    // project refers to it by name alone.
    ASSERT_TRUE(blocks::save(test::appDirOf(dir), "Wysyłka",
                             ProjectJson::parse(R"([{"items": [{"type": "TEXT",
                                 "content": "<p>Gwarancja: {{gwarancja}}</p>"}]}])"),
                             sink));
    const ExportRun run = exportProject(dir, R"({"sections": [
        {"items": [{"type": "TEXT", "content": "<h1>{{tytul}}</h1>"}]},
        {"block": "Wysyłka"}]})");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.exported.description.sections,
        (std::vector<Section>{{{Item::text("<h1>Rower górski</h1>")}},
                              {{Item::text("<p>Gwarancja: 24 miesiące &lt;pełne&gt;</p>")}}}));
}

TEST(BlockExport, AMissingBlockOrFieldFailsTheExportNamingIt) {
    const fs::path dir = test::freshDataDir("block-export-missing");
    const ExportRun run = exportProject(dir, R"({"sections": [
        {"items": [{"type": "TEXT", "content": "<p>{{kolor}}</p>"}]}, {"block": "Stopka"}]})");
    EXPECT_EQ(run.status, 1);
    // Both names are expected from one run, so the export must not stop at the first thing it
    // cannot find.
    EXPECT_NE(run.err.find("Stopka"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("kolor"), std::string::npos) << run.err;
}

} // namespace
} // namespace lotrix::marketplace
