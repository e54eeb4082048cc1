/*
 * Checks the project file, a JSON text holding the form's fields: writing and reading it, the
 * messages for broken ones, and the names it may be saved under. ProjectFile::text turns a form
 * and its ProjectKeys into text; parse fills a form from text and returns the keys to hand to the
 * next text call, which is how values without a place in the form survive. open adds the file
 * handling and also accepts the older snapshot, told by its content. A refused file leaves the
 * form as it was, so several tests compare the form with a copy made beforehand.
 */
#include "storage/ProjectFile.h"

#include "Fixtures.h"
#include "ProjectForms.h"
#include "storage/KeywordsFile.h"
#include "storage/ProjectSnapshot.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using test::expectSameSnapshotFields;
using test::fillEverything;
using test::noKeywords;
using test::startedForm;

// The keys of a project file, written from the issue's list of what the
// snapshot holds.
const std::vector<std::string> kFileKeys = {"format",
                                            "programVersion",
                                            "mainHeaderColour",
                                            "mainHeader",
                                            "descriptionHeader",
                                            "askSeller",
                                            "phone",
                                            "ggNumber",
                                            "bankAccount",
                                            "terms",
                                            "shipping1",
                                            "shipping2",
                                            "shipping3",
                                            "shipping4",
                                            "descriptionColour",
                                            "galleryInserted",
                                            "gradient",
                                            "blockRightClick",
                                            "keywordsOn",
                                            "layout",
                                            "scheme",
                                            "background",
                                            "backgroundColour",
                                            "activeLinkColour",
                                            "visitedLinkColour",
                                            "mainHeaderBackgroundColour",
                                            "tableTextColour",
                                            "headerTextColour",
                                            "tableBorderColour",
                                            "tableFillColour",
                                            "banner",
                                            "pageEnterEffect",
                                            "pageExitEffect",
                                            "siteEnterEffect",
                                            "siteExitEffect",
                                            "pageEnterTime",
                                            "pageExitTime",
                                            "siteEnterTime",
                                            "siteExitTime",
                                            "highlightLinks",
                                            "panelOn",
                                            "panelCode",
                                            "panelPlace",
                                            "photos",
                                            "description"};

// Parses a text as if it came from /d/rower.lotrix. The path serves the messages, so no such file
// is needed, but bad and notProject below spell out the same one and have to change with it.
std::optional<ProjectFile::Opened> parseOver(AuctionForm& form, const std::string& text,
                                             test::RecordingMessageSink& sink) {
    return ProjectFile::parse(text, "/d/rower.lotrix", form, sink, noKeywords);
}

TEST(ProjectFile, EveryValueRoundTripsUnderItsKey) {
    const std::string appDir = test::appDirOf(test::freshDataDir("project-round-trip"));
    AuctionForm saved = startedForm(appDir);
    fillEverything(saved);
    // Set after fillEverything, which would otherwise overwrite these two values with its own.
    saved.m_layout = static_cast<int>(PageLayout::Custom);
    // Quotes, a backslash and a line end are the characters JSON has to escape, so a mistake in
    // escaping would show in the round trip.
    saved.m_mainHeader = "Rower \"górski\" \\ 26\"\n";
    ProjectKeys keys;
    // Neither value is a field of the form; both travel in ProjectKeys and are compared separately
    // below.
    keys.setMarketplace(ProjectJson::parse(R"({"sections":[{"items":[]}]})"));
    keys.setOffer("12345678901");

    const std::string text = ProjectFile::text(saved, keys);
    std::vector<std::string> written;
    const ProjectJson json = ProjectJson::parse(text);
    for (const auto& [key, value] : json.items()) {
        written.push_back(key);
    }
    // The comparison covers the order too: the form's keys as listed above, then "marketplace" and
    // "offer". A new key in the file has to be added to kFileKeys at its place.
    std::vector<std::string> expected = kFileKeys;
    expected.insert(expected.end(), {"marketplace", "offer"});
    EXPECT_EQ(written, expected);
    EXPECT_EQ(json["format"], 1);

    test::RecordingMessageSink sink;
    AuctionForm read = startedForm(appDir);
    // The keywords are not stored in the project; the file has just the switch "keywordsOn". Their
    // text comes from the function passed here, so "rower " ends up in m_keywords whatever the
    // saved form held.
    const auto opened = ProjectFile::parse(text, "p.lotrix", read, sink, [] { return "rower "; });
    ASSERT_TRUE(opened) << (sink.messages.empty() ? "" : sink.messages[0].text);
    expectSameSnapshotFields(read, saved);
    EXPECT_EQ(read.m_layout, static_cast<int>(PageLayout::Custom));
    EXPECT_EQ(read.m_keywords, "rower ");
    // The file has no key for this value either; parse sets it itself.
    EXPECT_EQ(read.m_photoDlg.m_galleryPicturesUsed, kGalleryPicturesUsed);
    EXPECT_EQ(opened->keys, keys);
    EXPECT_EQ(opened->source, ProjectFile::Opened::Source::Project);
    EXPECT_FALSE(opened->newerFormat());
    EXPECT_TRUE(sink.messages.empty());
    // Saved again, it is the same file.
    EXPECT_EQ(ProjectFile::text(read, opened->keys), text);
}

// A file from a later program may hold keys this one does not know. Dropping them on a save would
// lose the user's data, so parse hands them back in opened->keys and text writes them out again.
TEST(ProjectFile, UnknownKeysAreKeptAndMissingOnesTakeStartValues) {
    const std::string appDir = test::appDirOf(test::freshDataDir("project-keys"));
    const AuctionForm start = startedForm(appDir);
    AuctionForm read = start;
    test::RecordingMessageSink sink;
    const auto opened = parseOver(read,
                                  R"({"future": {"a": [1, 2]}, "format": 1, "mainHeader": "Rower",
                      "layout": 2, "zzz": null, "photos": [{"name": "1. a.jpg"}]})",
                                  sink);
    ASSERT_TRUE(opened);
    // The expected form is the start form with the three values the text names. The photo has a
    // name but no address, so its address keeps the start value as well.
    AuctionForm expected = start;
    expected.m_mainHeader = "Rower";
    expected.m_layout = 2;
    expected.m_photoDlg.m_photoNames[0] = "1. a.jpg";
    expectSameSnapshotFields(read, expected);
    EXPECT_EQ(read.m_photoDlg.m_galleryPicturesUsed, kGalleryPicturesUsed);

    // Written again from the form and the returned keys; with empty keys instead, "future" and
    // "zzz" would be gone.
    const ProjectJson again = ProjectJson::parse(ProjectFile::text(read, opened->keys));
    EXPECT_EQ(again["future"], ProjectJson::parse(R"({"a": [1, 2]})"));
    EXPECT_TRUE(again.contains("zzz"));
    // null is a value of its own: the key has to come back with null and not be taken for a
    // missing one.
    EXPECT_TRUE(again["zzz"].is_null());
    // The optional keys are written when they are set; reading a file without them must not add
    // empty ones.
    EXPECT_FALSE(again.contains("marketplace"));
    EXPECT_FALSE(again.contains("offer"));
    // After every key of this version, in the order they were read.
    const auto last = std::prev(again.end(), 2);
    // Two unknown keys were read, so the second entry from the end is "future" and "zzz" follows
    // it, although "future" stood first in the source text, before "format".
    EXPECT_EQ(last.key(), "future");
}

TEST(ProjectFile, ANewerFormatOpensAndSaysSo) {
    // A default form is enough here, as the test looks at the format and the header alone.
    AuctionForm read;
    test::RecordingMessageSink sink;
    const auto opened = parseOver(read, R"({"format": 7, "mainHeader": "Nowy"})", sink);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->newerFormat());
    // The number read is kept in opened->format, so that the caller can warn before a save turns
    // the file into format 1.
    EXPECT_EQ(opened->format, 7);
    EXPECT_EQ(read.m_mainHeader, "Nowy");
    // Saved by this version, it says what it is.
    EXPECT_EQ(ProjectJson::parse(ProjectFile::text(read, opened->keys))["format"], 1);
    // Beyond any number this version counts, still only newer.
    for (const char* format :
         {"9223372036854775808", "18446744073709551615", "100000000000000000000"}) {
        // The first is 2^63, one more than a signed 64-bit number holds; the second is 2^64 - 1,
        // the largest unsigned one; the third fits neither. A plain conversion could wrap round to
        // a negative or small number and make the file look invalid or old.
        SCOPED_TRACE(format);
        const auto far = parseOver(read, std::string(R"({"format": )") + format + "}", sink);
        ASSERT_TRUE(far) << (sink.messages.empty() ? "" : sink.messages.back().text);
        // Capped at the largest 32-bit value, which still counts as newer.
        EXPECT_EQ(far->format, INT32_MAX);
    }
}

TEST(ProjectFile, AFieldNamedTwiceIsSavedOnceWithItsLastText) {
    ProjectKeys keys;
    // "kolor" comes twice. The last text wins but the first place is kept: the result is kolor =
    // niebieski, then rozmiar = M.
    keys.setFields({{"kolor", "czerwony"}, {"rozmiar", "M"}, {"kolor", "niebieski"}});
    AuctionForm read;
    test::RecordingMessageSink sink;
    const auto opened = parseOver(read, ProjectFile::text(AuctionForm(), keys), sink);
    // parse refuses an object that holds a key twice (the KeyTwice row below), so writing both
    // entries as they stand could make a file that does not open again.
    ASSERT_TRUE(opened) << (sink.messages.empty() ? "" : sink.messages[0].text);
    EXPECT_EQ(opened->keys.fields(), (ProjectFields{{"kolor", "niebieski"}, {"rozmiar", "M"}}));
}

// One refused text for the parameterized test below.
struct BrokenText {
    // Becomes the test's name in gtest, so it has to be unique and made of letters and digits.
    const char* name;
    std::string text;
    std::string reason; // the message's end, after the file's name
};

class BrokenProjectText : public testing::TestWithParam<BrokenText> {};

// One message, with the exact reason, and an untouched form: values are checked before the form is
// changed, so a bad last key cannot leave the earlier ones applied.
TEST_P(BrokenProjectText, IsRefusedWithTheKeyAndChangesNothing) {
    AuctionForm form;
    // A value unlike the default, so that a form reset by a failed parse would be noticed as well.
    form.m_mainHeader = "przed";
    const AuctionForm before = form;
    test::RecordingMessageSink sink;
    EXPECT_FALSE(parseOver(form, GetParam().text, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "Błąd");
    EXPECT_EQ(sink.messages[0].text, GetParam().reason);
    expectSameSnapshotFields(form, before);
}

// The message for a valid JSON text in which one key has a wrong value. The key is given as a
// path, such as photos[1].address.
std::string bad(const std::string& key, const std::string& why) {
    return "Błędna wartość w pliku projektu: /d/rower.lotrix (klucz „" + key + "”: " + why + ")";
}

// The path "[0][0]…" into the first element of nested lists.
std::string firstElements(int levels) {
    // firstElements(2) gives "[0][0]", and 0 gives an empty path.
    std::string path;
    for (int i = 0; i < levels; ++i) {
        path += "[0]";
    }
    return path;
}

// The message for a text that is no project at all: JSON that cannot be read, no object at the
// top, or no "format".
std::string notProject(const std::string& why) {
    return "To nie jest plik projektu: /d/rower.lotrix (" + why + ")";
}

// Byte positions count from 1. In KeyTwice the second "format" takes bytes 15 to 22, so 22 is its
// closing quote. In DeepUnknownKey the brackets start at byte 20 and the 64th stands at 83; the
// outer object is a level too, so that bracket opens level 65. It lies inside 63 lists, hence
// firstElements(63). Utf16 gives its length because the text holds zero bytes, at which a plain
// literal would end. NinePhotos is one over the limit of eight, while list positions in a key's
// path count from 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenProjectText,
    testing::Values(
        BrokenText{"NotJson", "{\"format\": 1,",
                   notProject("bajt 13: plik urywa się przed końcem danych")},
        BrokenText{"HugeNumber", R"({"format": 1, "x": 1e400})",
                   notProject("bajt 24, klucz „x”: liczba jest za duża")},
        BrokenText{
            "KeyTwice", R"({"format": 1, "format": 1})",
            notProject("bajt 22, klucz „format”: klucz występuje w obiekcie więcej niż raz")},
        BrokenText{"DeepUnknownKey",
                   R"({"format": 1, "x": )" + std::string(64, '[') + std::string(64, ']') + "}",
                   notProject("bajt 83, klucz „x" + firstElements(63) +
                              "”: listy i obiekty zagnieżdżone głębiej niż 64")},
        BrokenText{"Utf16", std::string("\xFF\xFE{\0}\0", 6),
                   notProject("bajt 1: tekst jest zapisany w UTF-16, a nie w UTF-8")},
        BrokenText{"DescriptionAsText", R"({"format": 1, "marketplace": "x"})",
                   bad("marketplace", "oczekiwano obiektu JSON")},
        BrokenText{"Array", "[1, 2]", notProject("oczekiwano obiektu JSON")},
        BrokenText{"NoFormat", R"({"mainHeader": "a"})", notProject("brak klucza „format”")},
        BrokenText{"FormatAsText", R"({"format": "1"})",
                   bad("format", "oczekiwano liczby całkowitej od 1")},
        BrokenText{"HeaderAsNumber", R"({"format": 1, "mainHeader": 5})",
                   bad("mainHeader", "oczekiwano tekstu")},
        BrokenText{"FlagAsText", R"({"format": 1, "askSeller": "true"})",
                   bad("askSeller", "oczekiwano true albo false")},
        BrokenText{"LayoutOutside", R"({"format": 1, "layout": 6})",
                   bad("layout", "oczekiwano liczby od 0 do 5")},
        BrokenText{"BannerFraction", R"({"format": 1, "banner": 1.5})",
                   bad("banner", "oczekiwano liczby od 0 do 17")},
        BrokenText{"HugeHeader",
                   R"({"format": 1, "mainHeader": ")" + std::string(10 << 20, 'a') + "\"}",
                   bad("mainHeader", "tekst dłuższy niż 10000 znaków")},
        BrokenText{"NinePhotos", R"({"format": 1, "photos": [{},{},{},{},{},{},{},{},{}]})",
                   bad("photos", "oczekiwano listy najwyżej 8 zdjęć")},
        BrokenText{"PhotoAddressAsNumber", R"({"format": 1, "photos": [{}, {"address": 3}]})",
                   bad("photos[1].address", "oczekiwano tekstu")},
        BrokenText{"OfferAsNumber", R"({"format": 1, "offer": 123})",
                   bad("offer", "oczekiwano tekstu")},
        BrokenText{"DescriptionAsList", R"({"format": 1, "description": ["a"]})",
                   bad("description", "oczekiwano tekstu")}),
    [](const testing::TestParamInfo<BrokenText>& row) { return row.param.name; });

// The same kinds of trouble, but met on disk through open, before or while the text is read. Each
// row pairs a file with the start of its message.
TEST(ProjectFile, BrokenFilesAreRefusedAndLeftAlone) {
    const fs::path dir = test::freshDataDir("project-broken-files");
    const std::string appDir = test::appDirOf(dir);
    fs::create_directory(dir / "katalog.lotrix");
    // The FIFO has no writer, so an open that waited for one would block the test here.
    ASSERT_EQ(::mkfifo((dir / "fifo.lotrix").c_str(), 0600), 0);
    test::writeBytes(dir / "duzy.lotrix", "{}");
    // Grown from "{}" to one byte over the limit; the size alone has to be the reason for the
    // refusal.
    fs::resize_file(dir / "duzy.lotrix", datafile::kMaxFileSize + 1);
    // The length is given with the bytes; 0xFF occurs nowhere in valid UTF-8.
    test::writeBytes(dir / "smieci.lotrix", std::string("\x01\x02\xff", 3));
    const std::pair<const char*, std::string> files[] = {
        {"katalog.lotrix", "To nie jest zwykły plik: "},
        {"fifo.lotrix", "To nie jest zwykły plik: "},
        {"duzy.lotrix", "Plik jest za duży: "},
        {"brak.lotrix", "Nie ma pliku: "},
        {"smieci.lotrix", "To nie jest plik projektu: "},
    };
    for (const auto& [name, start] : files) {
        const std::string path = (dir / name).string();
        AuctionForm form = startedForm(appDir);
        const AuctionForm before = form;
        test::RecordingMessageSink sink;
        // Every attempt says why, not only the first.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(ProjectFile::open(path, form, {sink, false})) << name;
        }
        // Two attempts, two messages, unlike datafile::readText, which reports a path once: a user
        // who picks the file again has to be told again.
        ASSERT_EQ(sink.messages.size(), 2u) << name;
        // Compares the message's start and the path after it; what follows, such as a size or a
        // reason, is left open.
        EXPECT_EQ(sink.messages[1].text.substr(0, start.size() + path.size()), start + path)
            << sink.messages[1].text;
        expectSameSnapshotFields(form, before);
    }
    // The file too large to read is not replaced by a save either.
    test::RecordingMessageSink sink;
    EXPECT_FALSE(ProjectFile::save((dir / "duzy.lotrix").string(), AuctionForm(), {}, sink));
    // The size is unchanged, so the refused save has not even shortened the file.
    EXPECT_EQ(fs::file_size(dir / "duzy.lotrix"), datafile::kMaxFileSize + 1);
}

// The name ends in ".txt", so the extension gives no hint and the snapshot has to be known by its
// content.
TEST(ProjectFile, OpensASnapshotToldByItsContent) {
    const fs::path dir = test::freshDataDir("project-snapshot-content");
    const std::string appDir = test::appDirOf(dir);
    test::writeBytes(dir / "stary projekt.txt", test::fixture("zapis_old.dk"));
    // The keywords lie in their own file in the form's folder. Its line "rower" reaches the form
    // as "rower ", with a space in place of the line end.
    test::writeBytes(dir / KeywordsFile::kFileName, "rower\r\n");
    AuctionForm fromSnapshot = startedForm(appDir);
    test::RecordingMessageSink sink;
    const auto opened =
        ProjectFile::open((dir / "stary projekt.txt").string(), fromSnapshot, {sink, false});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->source, ProjectFile::Opened::Source::Snapshot);
    EXPECT_TRUE(sink.messages.empty());

    AuctionForm expected = startedForm(appDir);
    // The expected form is made by the snapshot reader itself, so the test shows that open adds or
    // loses nothing on the way. The fixture is decoded first because parse takes text, not the
    // file's bytes.
    ProjectSnapshot::parse(datafile::decodeText(test::fixture("zapis_old.dk")), expected,
                           [] { return std::string("rower "); });
    expectSameSnapshotFields(fromSnapshot, expected);
    EXPECT_EQ(fromSnapshot.m_keywords, "rower ");
    // Guards the comparison above: two forms left empty would be equal too.
    EXPECT_FALSE(expected.m_mainHeader.empty());

    // A short piece of it is neither.
    test::writeBytes(dir / "urwany.dk", test::fixture("zapis_old.dk").substr(0, 40));
    // Forty bytes are too few for a snapshot and are no JSON object, so open refuses them.
    EXPECT_FALSE(ProjectFile::open((dir / "urwany.dk").string(), fromSnapshot, {sink, false}));
}

// Forbidden characters and tabs become spaces, runs of spaces shrink to one, and spaces and dots
// at the ends go: "Żółć: gęś / łoś" gives "Żółć gęś łoś". If nothing is left, the name is
// "projekt". A Windows device name gets "projekt " in front, also in small letters or with an
// extension, as in "lpt1.txt". Longer headers are cut to 100 characters before ".lotrix" is added.
TEST(ProjectFile, ProposedNamesAreSafeOnWindowsAndLinux) {
    const std::pair<std::string, std::string> names[] = {
        {"Rower górski 26\"", "Rower górski 26.lotrix"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a b c d e f g h i j.lotrix"},
        {"Żółć: gęś / łoś", "Żółć gęś łoś.lotrix"},
        {"  ..ukryty.  ", "ukryty.lotrix"},
        {"???", "projekt.lotrix"},
        {"", "projekt.lotrix"},
        {"CON", "projekt CON.lotrix"},
        {"lpt1.txt", "projekt lpt1.txt.lotrix"},
        {"tab\there", "tab here.lotrix"},
        {std::string(150, 'x'), std::string(100, 'x') + ".lotrix"},
    };
    for (const auto& [header, name] : names) {
        EXPECT_EQ(ProjectFile::proposedFileName(header), name) << header;
        // The proposal has to pass the check that save makes, or the program would suggest a name
        // it then refuses.
        EXPECT_EQ(ProjectFile::forbiddenNameReason(name), "") << name;
    }
}

// These names are legal on Linux, but a project saved there under one of them could not be copied
// to Windows, so save refuses them on both.
TEST(ProjectFile, SaveRefusesNamesWindowsForbids) {
    const fs::path dir = test::freshDataDir("project-forbidden-names");
    const std::pair<const char*, const char*> names[] = {
        {"a:b.lotrix", "nazwa zawiera znak „:”, którego Windows nie dopuszcza"},
        {"a?b.lotrix", "nazwa zawiera znak „?”, którego Windows nie dopuszcza"},
        {"CON.lotrix", "nazwa „CON” jest w Windows zarezerwowana dla urządzenia"},
        {"koniec.", "Windows nie dopuszcza nazwy zakończonej kropką albo spacją"},
    };
    // The reason names the character or the device found, so the user knows what to change.
    for (const auto& [name, reason] : names) {
        test::RecordingMessageSink sink;
        const std::string path = (dir / name).string();
        EXPECT_FALSE(ProjectFile::save(path, AuctionForm(), {}, sink)) << name;
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Nie można zapisać pliku: " + path + " (" + reason + ")");
    }
    // The name is checked before anything is written: not even a temporary file appears.
    EXPECT_EQ(test::entryCount(dir), 0);

    test::RecordingMessageSink sink;
    // The counterpart to the refusals: spaces and Polish letters are allowed, and the save leaves
    // one file, with no temporary beside it.
    ASSERT_TRUE(ProjectFile::save((dir / "Rower górski.lotrix").string(), AuctionForm(), {}, sink));
    EXPECT_EQ(test::entryCount(dir), 1);
}

} // namespace
} // namespace lotrix
