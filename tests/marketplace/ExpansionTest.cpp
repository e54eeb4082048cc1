/*
 * Checks how a stored description, whose sections may name a block and whose texts may hold
 * {{field}} marks, turns into plain sections. expandDescription gets the description, a function
 * that finds a block by name, and the field values; it gives back the filled sections with a list
 * of findings. Most tests serve blocks from memory through Shelf, and one reads them from files
 * through DirectoryBlocks. Findings are mostly compared as whole lists, so their order, paths and
 * Polish wording are part of what is fixed here.
 */
#include "description/Expansion.h"

#include "description/CompactJson.h"
#include "description/MarketplaceChecker.h"
#include "description/ProjectDescription.h"
#include "description/StoredDescription.h"
#include "storage/BlockFiles.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <gtest/gtest.h>
#include <map>

namespace lotrix::marketplace {
namespace {

Section textSection(const std::string& content) {
    return {{Item::text(content)}};
}

// A reference is a section with a block name and no items; having both is an error when read from
// JSON, as a test below shows.
Section blockSection(const std::string& name) {
    Section section;
    section.block = name;
    return section;
}

// Blocks kept in memory, with how often each was asked for.
class Shelf {
public:
    void put(const std::string& name, BlockContent content) { m_blocks[name] = std::move(content); }
    // The function keeps a pointer to this shelf and returns references into it, so the shelf has
    // to outlive it. The return type is spelled out because a lambda would otherwise return a
    // copy.
    BlockSource source() {
        return [this](const std::string& name) -> const BlockContent& {
            // Counted before the lookup, so asking for an unknown name leaves a trace too.
            ++asked[name];
            const auto found = m_blocks.find(name);
            // An unknown name gets a default BlockContent, which the expansion reports as a block
            // that does not exist.
            return found == m_blocks.end() ? m_missing : found->second;
        };
    }
    std::map<std::string, int> asked;

private:
    std::map<std::string, BlockContent> m_blocks;
    BlockContent m_missing;
};

BlockContent readBlock(std::vector<Section> sections) {
    return {BlockContent::State::Read, std::move(sections), {}};
}

// Sets the sections alone; the list of photos stays empty, as the expansion works out its own.
MarketplaceDescription storedOf(std::vector<Section> sections) {
    MarketplaceDescription description;
    description.sections = std::move(sections);
    return description;
}

TEST(StoredBlocks, ReferenceRoundTripsByteExact) {
    const std::vector<Section> sections = {textSection("<p>Rower</p>"), blockSection("Wysyłka"),
                                           blockSection("Gwarancja 24")};
    const std::string text = storedDescriptionJson(sections);
    // A reference is written as an object with nothing but the block name, without an empty list
    // of items beside it.
    EXPECT_NE(text.find("{\n      \"block\": \"Wysyłka\"\n    }"), std::string::npos) << text;
    const ReadResult read = readStoredDescription(text);
    EXPECT_TRUE(read.findings.empty());
    EXPECT_EQ(read.description.sections, sections);
    // Written, read and written again, the text has to be the same to the byte, so saving an
    // unchanged project does not alter it.
    EXPECT_EQ(storedDescriptionJson(read.description.sections), text);
}

TEST(StoredBlocks, BadReferencesAreErrors) {
    // Wrong type, a slash in the name, an empty name, and a name next to items. The first three
    // point at the block field; the last points at the section, since neither key is wrong alone.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"block": 5})", "sections[0].block"},
        {R"({"block": "a/b"})", "sections[0].block"},
        {R"({"block": ""})", "sections[0].block"},
        {R"({"block": "Wysyłka", "items": []})", "sections[0]"},
    };
    for (const auto& [section, path] : cases) {
        const ReadResult read =
            readStoredDescription(std::string(R"({"sections": [)") + section + "]}");
        // An assertion, not an expectation, because findings[0] is read next and an empty list has
        // no such element.
        ASSERT_EQ(read.findings.size(), 1U) << section;
        EXPECT_EQ(read.findings[0].level, Finding::Level::Error) << section;
        EXPECT_EQ(read.findings[0].path, path) << section;
    }
}

TEST(Expansion, BlocksStandInForTheirSections) {
    Shelf shelf;
    shelf.put("Stopka", readBlock({textSection("<p>Dziękujemy za zakupy</p>"),
                                   {{Item::image("https://img.example.pl/logo.jpg")}}}));
    // Four stored sections become six: 1 + 2 + 1 + 2, as the block of two sections is named twice.
    const MarketplaceDescription stored =
        storedOf({textSection("<p>Rower</p>"), blockSection("Stopka"), textSection("<p>Koniec</p>"),
                  blockSection("Stopka")});
    const Expanded expanded = expandDescription(stored, shelf.source(), {});
    EXPECT_TRUE(expanded.findings.empty());
    const std::vector<Section> expected = {textSection("<p>Rower</p>"),
                                           textSection("<p>Dziękujemy za zakupy</p>"),
                                           {{Item::image("https://img.example.pl/logo.jpg")}},
                                           textSection("<p>Koniec</p>"),
                                           textSection("<p>Dziękujemy za zakupy</p>"),
                                           {{Item::image("https://img.example.pl/logo.jpg")}}};
    // The photo stands in two of these sections, yet the list of photos below holds it once.
    EXPECT_EQ(expanded.description.sections, expected);
    // The counts and the offer's photos are those of the expanded description.
    EXPECT_EQ(expanded.description.images,
              std::vector<std::string>{"https://img.example.pl/logo.jpg"});
    EXPECT_EQ(countedBytes(expanded.description.sections), countedBytes(expected));
    // Checked, the expanded description passes where the references alone would not.
    EXPECT_TRUE(checkDescription(expanded.description).empty());
    EXPECT_TRUE(hasError(checkDescription(stored)));
}

TEST(Expansion, BlocksThatCannotStandInAreNamed) {
    Shelf shelf;
    // The reason given here is quoted inside the message the user reads, so it has to make sense
    // after a colon.
    shelf.put("Uszkodzony", {BlockContent::State::Broken, {}, "brak listy „sections”"});
    shelf.put("Zewnętrzny", readBlock({textSection("<p>A</p>"), blockSection("Wysyłka")}));
    // A block that names itself is handled like one that names another: the inner reference is
    // dropped and not followed, so it cannot loop.
    shelf.put("Pętla", readBlock({blockSection("Pętla"), textSection("<p>B</p>")}));
    const MarketplaceDescription stored =
        storedOf({blockSection("Brak"), blockSection("Uszkodzony"), blockSection("Zewnętrzny"),
                  blockSection("Pętla")});
    const Expanded expanded = expandDescription(stored, shelf.source(), {});
    // The paths count the stored sections, not the resulting ones: sections[3] is reported
    // although the result has just two.
    const std::vector<Finding> expected = {
        {Finding::Level::Error, "sections[0]",
         "Nie ma bloku „Brak”: utwórz go w oknie „Bloki…” albo usuń go z opisu."},
        {Finding::Level::Error, "sections[1]",
         "Nie można odczytać bloku „Uszkodzony”: brak listy „sections”."},
        {Finding::Level::Error, "sections[2]",
         "Blok „Zewnętrzny” zawiera blok „Wysyłka”: blok nie może zawierać bloków; ta sekcja "
         "została pominięta."},
        {Finding::Level::Error, "sections[3]",
         "Blok „Pętla” zawiera blok „Pętla”: blok nie może zawierać bloków; ta sekcja została "
         "pominięta."},
    };
    EXPECT_EQ(expanded.findings, expected);
    // The inner references are left out, the blocks' own sections kept.
    EXPECT_EQ(expanded.description.sections,
              (std::vector<Section>{textSection("<p>A</p>"), textSection("<p>B</p>")}));
    // Nothing follows a reference inside a block: Wysyłka was never asked for.
    EXPECT_EQ(shelf.asked.count("Wysyłka"), 0U);
}

// A block of many sections named again and again would be that many copies.
TEST(Expansion, BlocksStopAtTheStoredBound) {
    Shelf shelf;
    // The first section and one block make 601. A second block would make 1201, over the bound of
    // 1000.
    shelf.put("Duży", readBlock(std::vector<Section>(600, textSection("<p>A</p>"))));
    const MarketplaceDescription stored =
        storedOf({textSection("<p>Wstęp</p>"), blockSection("Duży"), blockSection("Duży"),
                  blockSection("Duży")});
    const Expanded expanded = expandDescription(stored, shelf.source(), {});
    // The block that would pass the bound is left out whole; it is not cut to fill the remaining
    // 399 places.
    EXPECT_EQ(expanded.description.sections.size(), 601U);
    // One finding, at the first reference that did not fit. The one after it, sections[3], is not
    // reported on its own.
    const std::vector<Finding> expected = {
        {Finding::Level::Error, "sections[2]",
         "Bloki dają ponad 1000 sekcji, a serwis przyjmuje najwyżej 100: od tej sekcji dalszej "
         "części opisu nie wstawiono."}};
    EXPECT_EQ(expanded.findings, expected);
    // Asked for at sections[1] and sections[2]. The expansion stops there, so the third reference
    // never reaches the source.
    EXPECT_EQ(shelf.asked["Duży"], 2);
}

TEST(Expansion, FieldsAreFilledAsText) {
    Shelf shelf;
    shelf.put("Gwarancja", readBlock({textSection("<p>Gwarancja: {{gwarancja}}</p>")}));
    // The block holds a field too, so values have to be filled in its sections as well as in the
    // description's own. The photo's address has a mark that must stay as it is, since texts alone
    // are filled.
    const MarketplaceDescription stored =
        storedOf({textSection("<h1>{{tytul}}</h1><p>{{ kolor }}, {{gwarancja}}</p>"),
                  blockSection("Gwarancja"),
                  {{Item::image("https://img.example.pl/{{kolor}}.jpg")}}});
    // The value of kolor carries markup and a mark of its own. The title is given apart from the
    // fields and fills {{tytul}}.
    const FieldValues fields{{{"gwarancja", "24 miesiące"}, {"kolor", "<b>czarny</b> & {{x}}"}},
                             "Rower \"Wigry\" <3"};
    const Expanded expanded = expandDescription(stored, shelf.source(), fields);
    // {{x}} has no value, so an empty list shows that a filled value is not searched for marks
    // again.
    EXPECT_TRUE(expanded.findings.empty());
    // The signs <, > and & come out escaped, so a value cannot add tags to the text, while quotes
    // stay as they are. The spaces inside {{ kolor }} do not count as part of the name.
    const std::vector<Section> expected = {
        textSection("<h1>Rower \"Wigry\" &lt;3</h1><p>&lt;b&gt;czarny&lt;/b&gt; &amp; {{x}}, 24 "
                    "miesiące</p>"),
        textSection("<p>Gwarancja: 24 miesiące</p>"),
        {{Item::image("https://img.example.pl/{{kolor}}.jpg")}}};
    EXPECT_EQ(expanded.description.sections, expected);
}

TEST(Expansion, FieldsWithoutValueOrNotWordsAreErrors) {
    Shelf shelf;
    // The first text names gwarancja twice, the second ends with a mark that is never closed, and
    // the third uses a name with Polish letters and an empty title.
    const MarketplaceDescription stored =
        storedOf({textSection("<p>{{gwarancja}} {{zwrot-30_dni}} {{gwarancja}}</p>"),
                  textSection("<p>{{dwa słowa}} {{}} {{a<b>}} {{ niedomknięte</p>"),
                  textSection("<p>{{Łódź}} {{tytul}}</p>")});
    const FieldValues fields{{{"Łódź", "ok"}, {"zła nazwa", "x"}}, ""};
    const Expanded expanded = expandDescription(stored, shelf.source(), fields);
    // Bad names among the values come first, then the texts in order. A name missing twice in one
    // item is reported once, and the unclosed mark is plain text with no finding.
    const std::vector<Finding> expected = {
        {Finding::Level::Error, "fields",
         "„zła nazwa” nie jest nazwą pola: nazwa to jedno słowo z liter, cyfr, „_” i „-”."},
        {Finding::Level::Error, "sections[0].items[0]",
         "Pole „gwarancja” nie ma wartości: dodaj je do pól projektu."},
        {Finding::Level::Error, "sections[0].items[0]",
         "Pole „zwrot-30_dni” nie ma wartości: dodaj je do pól projektu."},
        {Finding::Level::Error, "sections[1].items[0]",
         "„dwa słowa” nie jest nazwą pola: nazwa to jedno słowo z liter, cyfr, „_” i „-”."},
        {Finding::Level::Error, "sections[1].items[0]",
         "„” nie jest nazwą pola: nazwa to jedno słowo z liter, cyfr, „_” i „-”."},
        {Finding::Level::Error, "sections[1].items[0]",
         "„a<b>” nie jest nazwą pola: nazwa to jedno słowo z liter, cyfr, „_” i „-”."},
    };
    EXPECT_EQ(expanded.findings, expected);
    // What has no value stays as it was written; an empty title is a value.
    EXPECT_EQ(expanded.description.sections[0].items[0].value,
              "<p>{{gwarancja}} {{zwrot-30_dni}} {{gwarancja}}</p>");
    // The empty title leaves nothing in its place, and the space before it stays.
    EXPECT_EQ(expanded.description.sections[2].items[0].value, "<p>ok </p>");
}

TEST(Expansion, FieldNames) {
    // Polish letters count in both cases, and a single digit is a name too.
    for (const char* word :
         {"gwarancja", "Gwarancja_2", "czas-dostawy", "zażółć", "ĄĆĘŁŃÓŚŹŻ", "7"}) {
        EXPECT_TRUE(isFieldName(word)) << word;
    }
    // Not every letter will do: the German ones are refused, and so are the empty name, a space, a
    // tab, a dot and a brace.
    for (const char* notWord : {"", "dwa słowa", "a.b", "x{", "über", "a\tb", "ß"}) {
        EXPECT_FALSE(isFieldName(notWord)) << notWord;
    }
}

TEST(Expansion, DirectoryBlocksReadEachFileOnce) {
    const std::string appDir = test::appDirOf(test::freshDataDir("expansion-blocks"));
    test::RecordingMessageSink sink;
    // Asserted, because the checks below need the file to be there.
    ASSERT_TRUE(blocks::save(
        appDir, "Wysyłka",
        nlohmann::ordered_json::parse(R"([{"items": [{"type": "TEXT", "content": "<p>W</p>"}]}])"),
        sink));
    // Written as raw bytes, without going through save. The JSON is well formed but has an unknown
    // item type, so the block is Broken and not Missing.
    test::writeBytes(blocks::filePath(appDir, "Zły"),
                     R"({"format": 1, "sections": [{"items": [{"type": "VIDEO"}]}]})");
    DirectoryBlocks shelf(appDir);
    EXPECT_EQ(shelf("Wysyłka").sections, std::vector<Section>{textSection("<p>W</p>")});
    EXPECT_EQ(shelf("Zły").state, BlockContent::State::Broken);
    // The reason names the place inside the block, so the user can find the bad item.
    EXPECT_NE(shelf("Zły").reason.find("sections[0].items[0]"), std::string::npos);
    EXPECT_EQ(shelf("Brak").state, BlockContent::State::Missing);
    // Changed on the disk, the block stays as first read for this shelf.
    std::filesystem::remove(blocks::filePath(appDir, "Wysyłka"));
    // The file is gone by now, so this answer comes from the shelf's first read.
    EXPECT_EQ(shelf("Wysyłka").state, BlockContent::State::Read);
    // A new shelf looks at the disk again and finds nothing there.
    EXPECT_EQ(DirectoryBlocks(appDir)("Wysyłka").state, BlockContent::State::Missing);
    // Shared by reference, the shelf keeps its reads across descriptions.
    const Expanded expanded =
        expandDescription(storedOf({blockSection("Wysyłka")}), std::ref(shelf), {});
    // The expansion still gets the block's text, which by now exists in this shelf alone; std::ref
    // passes the shelf itself and not a copy.
    EXPECT_EQ(expanded.description.sections, std::vector<Section>{textSection("<p>W</p>")});
}

TEST(Expansion, ProjectsDescriptionWithItsFieldsAndTitle) {
    Shelf shelf;
    shelf.put("Stopka", readBlock({textSection("<p>{{gwarancja}}</p>")}));
    Project project;
    // The title comes from the form's main header, and its & has to reach the text escaped.
    project.form.m_mainHeader = "Rower & kask";
    project.keys.setFields({{"gwarancja", "24 miesiące"}});
    // Four sections: a text with the title, a good block, an item of unknown type and a block that
    // does not exist.
    project.keys.setMarketplace(nlohmann::ordered_json::parse(
        R"({"sections": [{"items": [{"type": "TEXT", "content": "<h1>{{tytul}}</h1>"}]},
                         {"block": "Stopka"}, {"items": [{"type": "VIDEO"}]}, {"block": "Brak"}]})"));
    const std::optional<Expanded> expanded = storedDescriptionOf(project, shelf.source());
    ASSERT_TRUE(expanded);
    // Three of the four remain. The section with the bad item is kept, though empty, while the
    // missing block leaves no section at all.
    EXPECT_EQ(expanded->description.sections,
              (std::vector<Section>{textSection("<h1>Rower &amp; kask</h1>"),
                                    textSection("<p>24 miesiące</p>"),
                                    {}}));
    ASSERT_EQ(expanded->findings.size(), 2U);
    // Findings from reading the stored JSON come in one list with those from the expansion, and
    // both kinds count the stored sections.
    EXPECT_EQ(expanded->findings[0].path, "sections[2].items[0]");
    EXPECT_EQ(expanded->findings[1].path, "sections[3]");
    EXPECT_NE(expanded->findings[1].message.find("„Brak”"), std::string::npos);

    // A project with no marketplace description gives no value at all, which differs from a
    // description with no sections.
    EXPECT_FALSE(storedDescriptionOf(Project(), shelf.source()));
}

} // namespace
} // namespace lotrix::marketplace
