/*
 * Exercises ImportFolder on real directories: the file name an offer gets, what becomes of a
 * project that already carries the offer's number, and how failures are told. A test makes its
 * directory, calls read() to learn what is there, and then calls add(), which writes a project or
 * leaves the known one. The written files are opened again through ProjectFile, so the checks
 * cover what landed on disk and not just the returned outcome.
 */
#include "publish/ImportFolder.h"

#include "storage/ProjectFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace lotrix::publish {
namespace {

namespace fs = std::filesystem;
using Outcome = ImportedProject::Outcome;

const nlohmann::ordered_json kDescription = nlohmann::ordered_json::parse(
    R"({"sections":[{"items":[{"type":"TEXT","content":"<p>Rama aluminiowa.</p>"}]}]})");

struct Read {
    std::string offer;
    std::string mainHeader;
    ProjectJson marketplace;
};

// A project that does not open is recorded as a failure and comes back as an empty Read, so the
// caller's comparisons go on without touching an empty optional.
Read readProject(const std::string& path) {
    AuctionForm form;
    const auto opened = ProjectFile::open(path, form, test::quietReading());
    EXPECT_TRUE(opened) << path;
    return opened ? Read{opened->keys.offer(), form.m_mainHeader, opened->keys.marketplace()}
                  : Read{};
}

// ASSERT_TRUE needs a void function and leaves just this helper, so the calling test continues
// after a failed save.
void saveProject(const fs::path& path, const std::string& offer, const std::string& header) {
    AuctionForm form;
    form.m_mainHeader = header;
    ProjectKeys keys;
    keys.setOffer(offer);
    test::RecordingMessageSink sink;
    ASSERT_TRUE(ProjectFile::save(path.string(), form, keys, sink));
}

TEST(ImportFolder, EachOfferGetsAProjectNamedAfterIt) {
    const fs::path dir = test::freshDataDir("import-folder-names");
    // A file of another kind takes its name too, compared as Windows does.
    test::writeBytes(dir / "ROWER.lotrix", "nie projekt");
    ImportFolder folder(dir.string(), false);
    ASSERT_TRUE(folder.read());
    const ImportedProject first = folder.add({"11", "Rower", "ACTIVE", {}}, "Rower", kDescription);
    const ImportedProject second = folder.add({"12", "Rower", "ACTIVE", {}}, "Rower", nullptr);
    const ImportedProject odd = folder.add({"13", {}, {}, {}}, "Koło: 28\"/tył?", kDescription);
    EXPECT_EQ(first.outcome, Outcome::Made);
    EXPECT_EQ(second.outcome, Outcome::Made);
    EXPECT_EQ(odd.outcome, Outcome::Made);
    // ROWER.lotrix holds the plain name, so the first offer moves to (2) and the second, finding
    // both taken, to (3).
    EXPECT_EQ(first.path, (dir / "Rower (2).lotrix").string());
    EXPECT_EQ(second.path, (dir / "Rower (3).lotrix").string());
    EXPECT_EQ(fs::path(odd.path).parent_path(), dir);
    // The search covers the file name alone, because a full path has separators of its own.
    EXPECT_EQ(fs::path(odd.path).filename().string().find_first_of(":\"/?"), std::string::npos);

    const Read made = readProject(first.path);
    EXPECT_EQ(made.offer, "11");
    EXPECT_EQ(made.mainHeader, "Rower");
    // The dumps are compared as text, so a changed key order would fail too.
    EXPECT_EQ(made.marketplace.dump(), kDescription.dump());
    // An offer without a description gives a project that follows its form.
    EXPECT_TRUE(readProject(second.path).marketplace.is_null());
    EXPECT_EQ(readProject(odd.path).mainHeader, "Koło: 28\"/tył?");
    // add() has to enter the new project in the folder's index, as read() is not called again
    // before this lookup.
    EXPECT_EQ(folder.projectOf("12"), second.path);
    EXPECT_EQ(test::readBytes(dir / "ROWER.lotrix"), "nie projekt");
}

TEST(ImportFolder, AnOffersProjectIsKeptOrReplacedInItsOwnFile) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        const fs::path dir = test::freshDataDir("import-folder-known");
        saveProject(dir / "moj rower.lotrix", "11", "Mój rower");
        const std::string before = test::readBytes(dir / "moj rower.lotrix");
        ImportFolder folder(dir.string(), replace);
        ASSERT_TRUE(folder.read());
        // The project is found by the offer number stored inside it; its file name differs from
        // the offer's title.
        EXPECT_EQ(folder.projectOf("11"), (dir / "moj rower.lotrix").string());
        const ImportedProject again =
            folder.add({"11", "Rower", "ACTIVE", {}}, "Rower górski", kDescription);
        EXPECT_EQ(again.path, (dir / "moj rower.lotrix").string());
        // One entry shows that the new title did not lead to a second file beside the old one.
        EXPECT_EQ(test::entryCount(dir), 1);
        if (replace) {
            EXPECT_EQ(again.outcome, Outcome::Replaced);
            EXPECT_EQ(readProject(again.path).mainHeader, "Rower górski");
            EXPECT_EQ(readProject(again.path).marketplace.dump(), kDescription.dump());
        } else {
            EXPECT_EQ(again.outcome, Outcome::Kept);
            EXPECT_EQ(test::readBytes(again.path), before);
        }
    }
}

TEST(ImportFolder, NoFolderOrAFailedWriteIsSaid) {
    const fs::path dir = test::freshDataDir("import-folder-gone");
    EXPECT_FALSE(ImportFolder((dir / "brak").string(), false).read());
    test::writeBytes(dir / "plik", "x");
    EXPECT_FALSE(ImportFolder((dir / "plik").string(), false).read());

    // The object is made before its directory exists, since read() is the step that looks.
    // Removing the directory after that makes the write in add() fail.
    ImportFolder folder((dir / "projekty").string(), false);
    fs::create_directory(dir / "projekty");
    ASSERT_TRUE(folder.read());
    fs::remove(dir / "projekty");
    const ImportedProject lost = folder.add({"11", "Rower", {}, {}}, "Rower", kDescription);
    EXPECT_EQ(lost.outcome, Outcome::Failed);
    EXPECT_FALSE(lost.reason.empty());
    // A failed write must leave the offer unknown, or the index would name a file that is not
    // there.
    EXPECT_TRUE(folder.projectOf("11").empty());
}

} // namespace
} // namespace lotrix::publish
