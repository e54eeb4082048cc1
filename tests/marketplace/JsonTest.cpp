/*
 * Checks both JSON forms of a description: the export, written by exportJson and read by
 * readExportJson, and the stored form kept with a project. Reading gives a ReadResult with
 * whatever could be built and a list of findings, each with a level, a path into the JSON and a
 * message. checkExportText goes from raw text straight to findings, and must agree with
 * checkDescription on the same content. Paths and Polish messages are compared literally, so
 * rewording a message or changing how bytes are counted has to be matched here.
 */
#include "conversion/MarketplaceConverter.h"
#include "description/CompactJson.h"
#include "description/ExportCheck.h"
#include "description/MarketplaceChecker.h"
#include "description/MarketplaceExport.h"
#include "description/MarketplaceJson.h"
#include "description/StoredDescription.h"
#include "marketplace/SellerForm.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace lotrix::marketplace {
namespace {

TEST(Json, ExportReadsBackEqual) {
    const MarketplaceDescription description = convertForMarketplace(test::sellerForm());
    // Also guards the indexing below: operator[] on a const json must not be used with a key or
    // index that is absent.
    ASSERT_GT(description.sections.size(), 2u);
    const std::string text = exportJson(description);

    // The two fields of the site's offer model, Polish letters as themselves.
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json.size(), 2u);
    EXPECT_TRUE(json.at("images").is_array());
    EXPECT_TRUE(json.at("description").at("sections").is_array());
    EXPECT_EQ(json["description"]["sections"][0]["items"][0]["type"], "TEXT");
    EXPECT_NE(text.find("Zażółć gęślą jaźń 🚲"), std::string::npos);

    const ReadResult read = readExportJson(text);
    EXPECT_TRUE(read.parsed);
    EXPECT_TRUE(read.findings.empty());
    EXPECT_EQ(read.description.sections, description.sections);
    EXPECT_EQ(read.description.images, description.images);
    // Checking the text and checking the object must give the same findings in the same order.
    EXPECT_EQ(checkExportText(text), checkDescription(description));
}

// With no "description" wrapper and no "images" list, the gallery is collected from the IMAGE
// items.
TEST(Json, BareDescriptionTakesItsImagesAsTheGallery) {
    const ReadResult read = readExportJson(
        R"({"sections": [{"items": [{"type": "IMAGE", "url": "https://a.example.pl/1.jpg"},
                                     {"type": "TEXT", "content": "<p>a</p>"}]}]})");
    EXPECT_TRUE(read.findings.empty());
    EXPECT_EQ(read.description.images, std::vector<std::string>{"https://a.example.pl/1.jpg"});
    EXPECT_TRUE(checkExportText(R"({"sections": [{"items": [{"type": "TEXT",
        "content": "<p>a</p>"}]}]})")
                    .size() == 1); // only the warning that the offer has no photo
}

// An empty path means that the fault concerns the file as a whole; otherwise the path leads to the
// innermost piece that can be named. An unknown field, such as "extra" or "alt", is reported at
// the object holding it. Numbers like 1e999 are valid JSON grammar but do not fit a double, so
// they count as a fault of the whole file.
TEST(Json, WhatDoesNotFitTheModel) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json {", ""},
        {"", ""},
        {"68e866", ""},
        {R"({"sections": [1e999]})", ""},
        {"[1, 2]", ""},
        {R"({"description": {}})", "description"},
        {R"({"description": {"sections": {}}})", "sections"},
        {R"({"description": {"sections": [], "extra": 1}})", "description"},
        {R"({"description": {"sections": [7]}})", "sections[0]"},
        {R"({"description": {"sections": [{"items": [{"type": "VIDEO"}]}]}})",
         "sections[0].items[0]"},
        {R"({"description": {"sections": [{"items": [{"type": "TEXT", "content": 5}]}]}})",
         "sections[0].items[0].content"},
        {R"({"description": {"sections": [{"items": [{"type": "IMAGE", "url": "https://a.pl/x",
            "alt": "x"}]}]}})",
         "sections[0].items[0]"},
        {R"({"images": "x", "description": {"sections": []}})", "images"},
        {R"({"images": [3], "description": {"sections": []}})", "images[0]"},
    };
    for (const auto& [text, path] : cases) {
        const ReadResult read = readExportJson(text);
        ASSERT_FALSE(read.findings.empty()) << text;
        // Just the first finding is compared; a broken text may give more after it.
        EXPECT_EQ(read.findings[0].level, Finding::Level::Error) << text;
        EXPECT_EQ(read.findings[0].path, path) << text;
        EXPECT_TRUE(hasError(checkExportText(text))) << text;
    }
    EXPECT_FALSE(readExportJson("not json").parsed);
}

struct FileCase {
    const char* name;
    std::string text;
    std::string path;    // of the first finding
    std::string message; // the first finding's, whole
};

// Texts a file to check may hold that are not a description; each reason
// said once, where it stands.
TEST(Json, WhyAFileIsNotADescription) {
    // The mark takes three bytes, which is why positions after it are three higher in the cases
    // below.
    const std::string bom(utf8::kByteOrderMark);
    const std::string item = R"({"type": "TEXT", "content": "<p>a</p>"})";
    const std::string duplicated = "Pole „%” występuje w obiekcie więcej niż raz.";
    const auto twice = [&](const std::string& key) {
        std::string message = duplicated;
        // replace() returns a reference to the local string, but the lambda's deduced return type
        // is a plain std::string, so the caller gets a copy.
        return message.replace(message.find('%'), 1, key);
    };
    // Bytes are counted from one over the file as it stands, mark included. In {"sections": [x]}
    // the brace is byte 1, the quoted key takes 2 to 11, the colon is 12, the space 13, the
    // bracket 14 and so x is 15; behind a mark it is 18. A text cut short is reported at its last
    // byte, and a number too large at its last digit, 19 in the case below.
    const std::vector<FileCase> cases = {
        {"not UTF-8", "{\"a\": \"\xff\"}", "", "Plik nie jest tekstem UTF-8 (bajt 8)"},
        {"not UTF-8 after a byte-order mark", bom + "{\"a\": \"\xc5\"}", "",
         "Plik nie jest tekstem UTF-8 (bajt 11)"},
        {"empty", " \n", "", "Plik jest pusty."},
        {"a stray letter", R"({"sections": [x]})", "",
         "Plik nie jest poprawnym JSON-em (bajt 15: nieoczekiwany znak „x”)"},
        {"a stray letter after a byte-order mark", bom + R"({"sections": [x]})", "",
         "Plik nie jest poprawnym JSON-em (bajt 18: nieoczekiwany znak „x”)"},
        {"cut short", R"({"sections": [)", "",
         "Plik nie jest poprawnym JSON-em (bajt 14: plik urywa się przed końcem danych)"},
        {"a line end in a text", "{\"sections\": \"a\nb\"}", "",
         "Plik nie jest poprawnym JSON-em (bajt 16: niepoprawny tekst w cudzysłowie; znaki "
         "sterujące zapisuje się jak \\n albo \\u0009)"},
        {"a number too large", R"({"sections": [1e999]})", "",
         "Plik nie jest poprawnym JSON-em (bajt 19: liczba jest za duża)"},
        {"the description twice",
         R"({"description": {"sections": []}, "description": {"sections": []}})", "description",
         twice("description")},
        {"the sections twice", R"({"description": {"sections": [], "sections": []}})", "sections",
         twice("sections")},
        {"the items twice", R"({"sections": [{"items": [], "items": []}]})", "sections[0].items",
         twice("items")},
        {"the type twice",
         R"({"sections": [{"items": [{"type": "TEXT", "type": "IMAGE", "content": "<p>a</p>"}]}]})",
         "sections[0].items[0].type", twice("type")},
        {"the content twice",
         R"({"sections": [{"items": [{"type": "TEXT", "content": "<p>a</p>", "content": ""}]}]})",
         "sections[0].items[0].content", twice("content")},
        {"NUL in a text",
         R"({"sections": [{"items": [{"type": "TEXT", "content": "<p>a\u0000</p>"}]}]})",
         "sections[0].items[0].content", "Znak \\u0000 w tekście jest niedozwolony."},
        {"NUL in a photo address",
         R"({"images": ["https://a.example.pl/\u0000.jpg"], "description": {"sections": [{"items": [)" +
             item + "]}]}}",
         "images[0]", "Znak \\u0000 w tekście jest niedozwolony."},
    };
    // Unlike the test before, this one compares the message whole, so both the wording and the
    // byte number count.
    for (const FileCase& c : cases) {
        const std::vector<Finding> findings = checkExportText(c.text);
        ASSERT_FALSE(findings.empty()) << c.name;
        EXPECT_EQ(findings[0].level, Finding::Level::Error) << c.name;
        EXPECT_EQ(findings[0].path, c.path) << c.name;
        EXPECT_EQ(findings[0].message, c.message) << c.name;
    }
    // The mark is not part of the JSON, and other fields of an offer may
    // repeat their own keys.
    const std::string good = R"({"images": ["https://a.example.pl/1.jpg"], "name": {"a": 1, "a": 2},
        "description": {"sections": [{"items": [{"type": "IMAGE", "url":
        "https://a.example.pl/1.jpg"}, )" +
                             item + "]}]}}";
    // Equality with an empty list rules out warnings too, so the good text needs a photo in its
    // gallery: without one the check would warn that the offer has none.
    EXPECT_EQ(checkExportText(bom + good), std::vector<Finding>{});
}

// A file of a thousand broken pieces gets its first hundred and a count.
TEST(Json, ManyBrokenPiecesAreCountedNotAllListed) {
    // The empty "sections" adds no finding of its own, so finding n is about field xn. Opening
    // with it also lets each added field begin with a comma.
    std::string text = R"({"description": {"sections": [])";
    for (int i = 0; i < 1000; ++i) {
        text += ", \"x" + std::to_string(i) + "\": 0";
    }
    text += "}}";
    const ReadResult read = readExportJson(text);
    ASSERT_EQ(read.findings.size(), 101u);
    // Fields x0 to x99 are listed, and the entry after them stands for the other 1000 - 100 = 900.
    EXPECT_EQ(read.findings[99].message, "Nieznane pole: x99");
    EXPECT_EQ(read.findings[100].message, "\u2026 i 900 wi\u0119cej");
    // The count prints as its bare message, with no level or place in front of it.
    EXPECT_EQ(findingLine(read.findings[100]), "\u2026 i 900 wi\u0119cej");
}

TEST(Json, ExportFileAndItsReadingPage) {
    const MarketplaceDescription description = convertForMarketplace(test::sellerForm());
    const auto dir = test::freshDataDir("marketplace-export");
    const std::string file = (dir / "rower.json").string();
    test::RecordingMessageSink sink;
    ASSERT_TRUE(writeExport(file, description, sink));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(test::readBytes(file), exportJson(description));
    const std::string page = test::readBytes(dir / "rower.html");
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Carried from one item to the next: each search starts at the previous match, so the page has
    // to show the items in the order of the description.
    std::size_t at = 0;
    for (const Section& section : description.sections) {
        for (const Item& item : section.items) {
            at = page.find(item.value, at);
            ASSERT_NE(at, std::string::npos) << item.value;
        }
    }
    // An extension is looked for in the last part of the path alone, so the dot in the folder b.c
    // is left as it is. A name that begins with its sole dot has no extension, and .html is added
    // to the whole of it.
    EXPECT_EQ(htmlPathBeside("a/b.c/opis"), "a/b.c/opis.html");
    EXPECT_EQ(htmlPathBeside("/x/.json"), "/x/.json.html");

    // A path below a regular file cannot be created whatever rights the test runs with, which
    // makes this failure dependable on each machine.
    const std::string blocked = (dir / "rower.json" / "x.json").string();
    EXPECT_FALSE(writeExport(blocked, description, sink));
    // The successful export left the sink empty, so the single message belongs to the failed one.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find(blocked), std::string::npos);
}

TEST(StoredDescription, RoundTripsWithWebAndLocalPhotos) {
    MarketplaceDescription edited;
    // One local path is in Unix form and the other in Windows form: both count as absolute on
    // either platform, so a project can be moved between them.
    edited.sections = {{{Item::text("<h1>Rower</h1><p>Zażółć 🚲</p>"),
                         Item::image("https://img.example.pl/1.jpg")}},
                       {{Item::localImage("/home/sprzedawca/zdjęcia/rama.jpg"),
                         Item::localImage("C:\\Zdjęcia\\koło.jpg")}}};
    const std::string text = storedDescriptionJson(edited.sections);
    const nlohmann::json json = nlohmann::json::parse(text);
    // The stored form holds the sections alone; images and photosToUpload are worked out again on
    // reading.
    EXPECT_EQ(json.size(), 1u);
    EXPECT_EQ(json["sections"][1]["items"][0]["file"], "/home/sprzedawca/zdjęcia/rama.jpg");
    EXPECT_EQ(json["sections"][0]["items"][1]["url"], "https://img.example.pl/1.jpg");

    const ReadResult read = readStoredDescription(text);
    EXPECT_TRUE(read.findings.empty());
    EXPECT_EQ(read.description.sections, edited.sections);
    // Web photos go to images and local ones to photosToUpload, each in the order of the sections.
    EXPECT_EQ(read.description.images, std::vector<std::string>{"https://img.example.pl/1.jpg"});
    ASSERT_EQ(read.description.photosToUpload.size(), 2u);
    EXPECT_EQ(read.description.photosToUpload[1].path, "C:\\Zdjęcia\\koło.jpg");

    // The export keeps the local photo at its place, and the check names it as sent when published.
    const std::vector<Finding> findings = checkExportText(exportJson(read.description));
    // A photo still on the disk is worth a warning but must not block the export.
    EXPECT_FALSE(hasError(findings));
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].path, "sections[1].items[0]");
    EXPECT_EQ(findings[0].level, Finding::Level::Warning);
    EXPECT_EQ(readExportJson(exportJson(read.description)).description.sections, edited.sections);
}

// A key given twice would be read as one of them, whichever the reader
// picks: refused, the key named, nothing of the description built.
TEST(StoredDescription, RepeatedKeysAreRefusedByName) {
    // The second text of each pair is the full path of the repeated key as the message quotes it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"sections": [], "sections": [{"items": []}]})", "„sections”"},
        {R"({"sections": [{"items": [{"type": "TEXT", "type": "IMAGE", "url": "x"}]}]})",
         "„sections[0].items[0].type”"},
        {R"({"sections": [{"items": [], "items": []}]})", "„sections[0].items”"},
    };
    for (const auto& [text, key] : cases) {
        const ReadResult read = readStoredDescription(text);
        // Stricter than the export reader, which gives a repeated key as a finding with its own
        // path: here the whole file counts as unparsed and the place stands inside the message.
        EXPECT_FALSE(read.parsed) << text;
        EXPECT_TRUE(read.description.sections.empty()) << text;
        ASSERT_EQ(read.findings.size(), 1U) << text;
        EXPECT_EQ(read.findings[0].level, Finding::Level::Error);
        const std::string& message = read.findings[0].message;
        // The byte number is left out of the comparison; the start of the message and its tail
        // with the key are matched separately.
        EXPECT_TRUE(message.starts_with("Plik nie jest poprawnym JSON-em (bajt ")) << message;
        EXPECT_NE(message.find(", klucz " + key + ": klucz występuje w obiekcie więcej niż raz)"),
                  std::string::npos)
            << message;
    }
}

TEST(StoredDescription, BrokenFilesAreNamedWithWhatCouldBeRead) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not-json.json", ""},
        {"empty.json", ""},
        {"array.json", ""},
        {"sections-object.json", "sections"},
        {"unknown-type.json", "sections[0].items[0]"},
        {"relative-file.json", "sections[0].items[0].file"},
        {"url-and-file.json", "sections[0].items[0]"},
        {"content-not-text.json", "sections[0].items[0].content"},
        {"file-not-text.json", "sections[0].items[0].file"},
        {"extra-field.json", ""},
    };
    // Each pair is a fixture file and the path expected in its first finding; an empty path stands
    // for the file as a whole.
    for (const auto& [file, path] : cases) {
        const ReadResult read = readStoredDescription(
            test::readBytes(test::sourceFile("marketplace/fixtures/stored/" + file)));
        ASSERT_FALSE(read.findings.empty()) << file;
        EXPECT_EQ(read.findings[0].level, Finding::Level::Error) << file;
        EXPECT_EQ(read.findings[0].path, path) << file;
    }
    // The rest of a partly broken file is kept.
    const ReadResult partial = readStoredDescription(
        R"({"sections": [{"items": [{"type": "TEXT", "content": "<p>a</p>"}]},
                         {"items": [{"type": "IMAGE", "file": "x.jpg"}]}]})");
    // The second section holds a relative file name, yet it still counts, so the numbering of the
    // sections stays as in the file.
    ASSERT_EQ(partial.description.sections.size(), 2u);
    EXPECT_EQ(partial.description.sections[0].items[0].value, "<p>a</p>");
}

} // namespace
} // namespace lotrix::marketplace
