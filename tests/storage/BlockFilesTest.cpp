/*
 * Checks how description blocks are named, saved, read, listed, renamed, deleted and counted in
 * projects. Tests that touch the block store build a Folder, which pairs a fresh application
 * directory with a sink, so they can check both the disk and the messages after a call. Saving,
 * renaming and removing report failure as false plus a message in the sink, while reading returns
 * an outcome with a reason. The Polish texts are compared literally, so a reworded message must be
 * changed here too.
 */
#include "storage/BlockFiles.h"

#include "storage/DataDirectory.h"
#include "storage/FileSystem.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using blocks::BlockJson;
using Outcome = blocks::Read::Outcome;

// The sections in block_good.json must equal this value, because BrokenFilesSayWhy compares the
// two.
const BlockJson kShipping = BlockJson::parse(
    R"([{"items": [{"type": "TEXT", "content": "<p>Wysyłka w 24 godziny.</p>"}]}])");

// The directory is made anew from the name given, so a test starts with no blocks and an empty
// sink.
struct Folder {
    explicit Folder(const std::string& name) : appDir(test::appDirOf(test::freshDataDir(name))) {}
    std::string appDir;
    test::RecordingMessageSink sink;
};

// An empty string from nameProblem means the name is accepted. „CONSOLE” passes because only a
// whole device name is reserved, and „a.b” because a dot is refused only at either end.
TEST(BlockFiles, NamesSafeOnWindowsAndLinux) {
    for (const char* name : {"Wysyłka", "gwarancja-24", "Zwroty i reklamacje", "a.b", "CONSOLE"}) {
        EXPECT_EQ(blocks::nameProblem(name), "") << name;
    }
    // Each refusal is Polish and names the block.
    const std::pair<std::string, std::string> refused[] = {
        {"", "Blok musi mieć nazwę."},
        {"a/b", "Nie można nazwać bloku „a/b”: nazwa zawiera znak „/”, którego Windows nie "
                "dopuszcza."},
        {"dostawa?", "Nie można nazwać bloku „dostawa?”: nazwa zawiera znak „?”, którego "
                     "Windows nie dopuszcza."},
        {"NUL", "Nie można nazwać bloku „NUL”: nazwa „NUL” jest w Windows zarezerwowana dla "
                "urządzenia."},
        {"com1.x", "Nie można nazwać bloku „com1.x”: nazwa „com1” jest w Windows zarezerwowana "
                   "dla urządzenia."},
        {"koniec.", "Nie można nazwać bloku „koniec.”: Windows nie dopuszcza nazwy zakończonej "
                    "kropką albo spacją."},
        {"..", "Nazwa bloku „..” nie może się zaczynać kropką ani spacją."},
        {" a", "Nazwa bloku „ a” nie może się zaczynać kropką ani spacją."},
        {"tab\tka", "Nie można nazwać bloku „tab\tka”: nazwa zawiera znak sterujący, którego "
                    "Windows nie dopuszcza."},
        {std::string(101, 'x'),
         "Nazwa bloku „" + std::string(101, 'x') + "” jest za długa (najwyżej 100 bajtów)."},
    };
    // Whole messages are compared, which also fixes which rule answers first: „..” both starts and
    // ends with a dot and gets the message about the start. For „com1.x” the message cites „com1”,
    // the part before the dot. The 101 letters are one byte over the limit, which counts bytes, so
    // a letter such as „ł” uses two.
    for (const auto& [name, message] : refused) {
        EXPECT_EQ(blocks::nameProblem(name), message) << name;
    }
}

TEST(BlockFiles, SavedBlockReadsBack) {
    Folder folder("blocks-save");
    ASSERT_TRUE(blocks::save(folder.appDir, "Wysyłka", kShipping, folder.sink));
    EXPECT_TRUE(folder.sink.messages.empty());
    const fs::path path = os::toPath(DataDirectory::blocksFolder(folder.appDir) + "Wysyłka.json");
    // The file holds exactly what blocks::text returns, and the next check pins its opening:
    // two-space indent, with the format number ahead of the sections.
    EXPECT_EQ(test::readBytes(path), blocks::text(kShipping));
    EXPECT_TRUE(test::readBytes(path).starts_with("{\n  \"format\": 1,\n  \"sections\": ["));
    const blocks::Read read = blocks::read(folder.appDir, "Wysyłka");
    EXPECT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.sections, kShipping);
    // A block that was never saved is Missing, a different outcome from Broken, which is for
    // content or names the reader refuses.
    EXPECT_EQ(blocks::read(folder.appDir, "Zwroty").outcome, Outcome::Missing);
    // Only the one file: the save left no temporary file behind.
    EXPECT_EQ(test::entryCount(DataDirectory::blocksFolder(folder.appDir)), 1);
}

TEST(BlockFiles, RefusedNameWritesNothing) {
    Folder folder("blocks-refused");
    EXPECT_FALSE(blocks::save(folder.appDir, "a:b", kShipping, folder.sink));
    ASSERT_EQ(folder.sink.messages.size(), 1U);
    EXPECT_NE(folder.sink.messages[0].text.find("„a:b”"), std::string::npos);
    // The folder itself must not appear either, so save has to check the name before it creates
    // any directory.
    EXPECT_FALSE(fs::exists(DataDirectory::blocksFolder(folder.appDir)));
}

TEST(BlockFiles, BrokenFilesSayWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"block_cut.json", "to nie jest poprawny JSON"},
        {"block_no_format.json", "brak klucza „format” z liczbą całkowitą od 1"},
        {"block_newer.json", "blok zapisała nowsza wersja programu"},
        {"block_sections_not_list.json", "brak listy „sections”"},
        {"block_unknown_key.json", "nieznany klucz „name”"},
    };
    for (const auto& [file, reason] : cases) {
        const blocks::Read read = blocks::parse(
            test::readBytes(test::sourceFile(std::string("storage/fixtures/") + file)));
        EXPECT_EQ(read.outcome, Outcome::Broken) << file;
        // Only the start of the reason is compared, so the reader may add details after it. The
        // file name is printed on failure because the cases share one loop.
        EXPECT_TRUE(read.reason.starts_with(reason)) << file << ": " << read.reason;
    }
    const blocks::Read good =
        blocks::parse(test::readBytes(test::sourceFile("storage/fixtures/block_good.json")));
    EXPECT_EQ(good.outcome, Outcome::Read);
    EXPECT_EQ(good.sections, kShipping);
}

TEST(BlockFiles, FilesTheReaderRefusesToOpen) {
    Folder folder("blocks-hostile");
    const fs::path dir = DataDirectory::blocksFolder(folder.appDir);
    // A directory bearing a block's file name. The call also creates the blocks folder around it,
    // where the next file is written.
    fs::create_directories(dir / "katalog.json");
    // One byte over the limit. Spaces alone are not valid JSON either, so getting the size reason
    // shows that the size is checked before parsing.
    test::writeBytes(dir / "duzy.json", std::string(blocks::kMaxFileSize + 1, ' '));
    EXPECT_EQ(blocks::read(folder.appDir, "katalog").reason, "to nie jest zwykły plik");
    EXPECT_EQ(blocks::read(folder.appDir, "duzy").reason, "plik ma więcej niż 1 MiB");
    // A name that is not a block's never reaches the disk.
    EXPECT_EQ(blocks::read(folder.appDir, "../projekty/x").outcome, Outcome::Broken);
}

TEST(BlockFiles, ListRenameDelete) {
    Folder folder("blocks-manage");
    // Saved out of alphabetical order on purpose of the list check below, which expects them
    // sorted.
    for (const char* name : {"Zwroty", "Gwarancja", "Wysyłka"}) {
        ASSERT_TRUE(blocks::save(folder.appDir, name, kShipping, folder.sink));
    }
    // A file without the .json extension in the same folder must not be listed as a block.
    test::writeBytes(fs::path(DataDirectory::blocksFolder(folder.appDir)) / "notatka.txt", "x");
    EXPECT_EQ(blocks::list(folder.appDir),
              (std::vector<std::string>{"Gwarancja", "Wysyłka", "Zwroty"}));

    EXPECT_TRUE(blocks::rename(folder.appDir, "Zwroty", "Zwroty 30 dni", folder.sink));
    // Three refusals in a row: the target name is taken, the target name is not allowed, the
    // source does not exist. Each adds one message and the successful rename adds none, hence
    // three messages, with index 0 for the taken name and index 2 for the absent block.
    EXPECT_FALSE(blocks::rename(folder.appDir, "Gwarancja", "Wysyłka", folder.sink));
    EXPECT_FALSE(blocks::rename(folder.appDir, "Gwarancja", "a|b", folder.sink));
    EXPECT_FALSE(blocks::rename(folder.appDir, "Brak", "Nowy", folder.sink));
    ASSERT_EQ(folder.sink.messages.size(), 3U);
    EXPECT_EQ(folder.sink.messages[0].text, "Blok „Wysyłka” już jest; wybierz inną nazwę.");
    EXPECT_EQ(folder.sink.messages[2].text, "Nie można zmienić nazwy bloku „Brak” (nie ma go)");
    EXPECT_EQ(blocks::read(folder.appDir, "Wysyłka").sections, kShipping);

    EXPECT_TRUE(blocks::remove(folder.appDir, "Gwarancja", folder.sink));
    // Removing the same block again fails with a message, so a missing file does not count as a
    // successful delete.
    EXPECT_FALSE(blocks::remove(folder.appDir, "Gwarancja", folder.sink));
    EXPECT_EQ(folder.sink.messages.back().text, "Nie można usunąć bloku „Gwarancja” (nie ma go)");
    EXPECT_EQ(blocks::list(folder.appDir), (std::vector<std::string>{"Wysyłka", "Zwroty 30 dni"}));
    // A directory that does not exist gives an empty list.
    EXPECT_TRUE(blocks::list(folder.appDir + "brak/").empty());
}

TEST(BlockFiles, ProjectsUsingABlockAreCounted) {
    // Five stored projects: one names „Wysyłka” twice, one names both blocks, one keeps its
    // sections under "description", one has the word only as text, and one is a
    // default-constructed value.
    const std::vector<BlockJson> stored = {
        BlockJson::parse(
            R"({"sections": [{"block": "Wysyłka"}, {"items": []}, {"block": "Wysyłka"}]})"),
        BlockJson::parse(R"({"sections": [{"block": "Gwarancja"}, {"block": "Wysyłka"}]})"),
        BlockJson::parse(R"({"description": {"sections": [{"block": "Gwarancja"}]}})"),
        BlockJson::parse(R"({"sections": [{"items": [{"type": "TEXT", "content": "Wysyłka"}]}]})"),
        BlockJson(),
    };
    // Projects are counted, not references. „Wysyłka” is in the first project twice and in the
    // second once, which makes 2; the text item in the fourth adds nothing. „Gwarancja” also gets
    // 2, from the second project and the nested sections of the third.
    EXPECT_EQ(blocks::usage("Wysyłka", stored), 2U);
    EXPECT_EQ(blocks::usage("Gwarancja", stored), 2U);
    EXPECT_EQ(blocks::usage("Zwroty", stored), 0U);
    EXPECT_EQ(blocks::references(stored[1]), (std::vector<std::string>{"Gwarancja", "Wysyłka"}));
    // A block used twice in one project is returned once.
    EXPECT_EQ(blocks::references(stored[0]), (std::vector<std::string>{"Wysyłka"}));
}

} // namespace
} // namespace lotrix
