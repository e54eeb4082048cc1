/*
 * Checks the path from HTML or plain text to text blocks and back to the HTML the site allows.
 * textBlocks, pastedHtml and pastedText read, textContentHtml writes, and checkTextContent judges
 * the outcome. The tests fix exact output for small texts, require that allowed texts survive a
 * round trip unchanged, and look for kept words in order in larger pastes read from fixtures.
 */
#include "conversion/TextBlocks.h"

#include "description/MarketplaceChecker.h"
#include "support/TestDataDir.h"

#include <gtest/gtest.h>

namespace lotrix::marketplace {
namespace {

using Kind = TextBlock::Kind;

std::string pasteFixture(const std::string& name) {
    return test::readBytes(test::sourceFile("marketplace/fixtures/pastes/" + name));
}

// What a TEXT item of these blocks is worth to the site: no error.
void expectValid(const std::string& content) {
    std::vector<Finding> findings;
    checkTextContent(content, "t", findings);
    // The message is built only when the check fails, so front() is not reached while findings is
    // empty.
    EXPECT_FALSE(hasError(findings)) << content << "\n" << findingLine(findings.front());
}

TEST(TextBlocks, EachFormatBecomesItsTag) {
    // Neighbouring bullets share one list, and so do neighbouring numbers. The blank paragraph
    // between "pierwszy" and "drugi" is skipped and must not split their list in two.
    const std::vector<TextBlock> blocks = {
        {Kind::Heading1, {{"Rower", false}, {" górski", true}}},
        {Kind::Heading2, {{"Opis", false}}},
        {Kind::Paragraph, {{"Stan ", false}, {"bardzo", true}, {" dobry & <tani>", false}}},
        {Kind::Bullet, {{"rama", true}}},
        {Kind::Bullet, {{"koła", false}}},
        {Kind::Numbered, {{"pierwszy", false}}},
        {Kind::Paragraph, {{"  ", false}}},
        {Kind::Numbered, {{"drugi", false}}}};
    const std::string html = textContentHtml(blocks);
    EXPECT_EQ(html, "<h1>Rower górski</h1><h2>Opis</h2>"
                    "<p>Stan <b>bardzo</b> dobry &amp; &lt;tani&gt;</p>"
                    "<ul><li><b>rama</b></li><li>koła</li></ul><ol><li>pierwszy</li>"
                    "<li>drugi</li></ol>");
    expectValid(html);

    // Read back, the blocks are the same but for the empty one left out and
    // the heading's bold, which the site does not allow.
    std::vector<TextBlock> expected = blocks;
    // Index 6 is the blank paragraph. The heading's two runs differ only in bold, so once that is
    // gone they come back as one.
    expected.erase(expected.begin() + 6);
    expected[0].runs = {{"Rower górski", false}};
    EXPECT_EQ(textBlocks(html), expected);
    EXPECT_EQ(textContentHtml({}), "");
}

TEST(TextBlocks, ContentOutsideTheAllowedTagsIsBroughtIntoThem) {
    // The line break ends a paragraph, the italics vanish and their text joins the run before it,
    // and two paragraphs inside one list item become two bullets.
    const std::vector<TextBlock> blocks =
        textBlocks("Luźny <i>tekst</i><br>druga linia<ul><li><p>a</p><p>b</p></li></ul>");
    const std::vector<TextBlock> expected = {{Kind::Paragraph, {{"Luźny tekst", false}}},
                                             {Kind::Paragraph, {{"druga linia", false}}},
                                             {Kind::Bullet, {{"a", false}}},
                                             {Kind::Bullet, {{"b", false}}}};
    EXPECT_EQ(blocks, expected);
}

// Texts the site allows, each read and written back unchanged.
class RoundTripTest : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(RoundTripTest, ReadAndWrittenBackIsTheSame) {
    const std::string html = GetParam().second;
    // Proves the sample is allowed in the first place, so a round trip can't pass on a text the
    // site would refuse.
    expectValid(html);
    EXPECT_EQ(textContentHtml(textBlocks(html)), html);
}

// The rows cover the borders where a list must be closed or changed for another kind, bold at the
// start, middle and end of a text, and escapes. Quotes stay bare, while <, > and & are written as
// entities.
INSTANTIATE_TEST_SUITE_P(
    AllowedTexts, RoundTripTest,
    testing::Values(
        std::pair{"paragraphsAfterAList",
                  "<ul><li>rama</li><li>koła</li></ul><p>Zobacz zdjęcia.</p><h2>Stan</h2>"
                  "<p>Bardzo dobry.</p>"},
        std::pair{"headingsOnly", "<h1>Rower</h1><h2>Opis</h2>"},
        std::pair{"boldInParagraphAndItem",
                  "<p><b>Nowy</b> namiot <b>dla 4</b> osób</p><ol><li>śledzie <b>stalowe</b></li>"
                  "</ol>"},
        std::pair{"bulletsThenNumbers", "<ul><li>a</li></ul><ol><li>b</li><li>c</li></ol>"},
        std::pair{"numbersThenBulletsThenParagraph",
                  "<ol><li>a</li></ol><ul><li>b</li></ul><p>c</p>"},
        std::pair{"listAfterHeading", "<h2>Zestaw</h2><ul><li>pompka</li></ul>"},
        std::pair{"escapes", "<p>Cena &lt; 300 &amp; &gt; 200, \"okazja\" 'tanio'</p>"},
        std::pair{"boldAtTheEnd", "<p>a <b>b</b></p>"}),
    [](const auto& row) { return std::string(row.param.first); });

// Texts the site shows alike written in one way: the blanks as the page
// shows them, a space at the edge of bold outside it, quotes as they are.
TEST(TextBlocks, TextsThatShowAlikeAreWrittenAlike) {
    // In "a<b> b </b>c" both blanks move out of the bold, giving "a <b>b</b> c". Where two bold
    // runs meet, the blank between them stays inside, as the runs become one.
    const std::pair<const char*, const char*> cases[] = {
        {"<p>a  \t b</p>", "<p>a b</p>"},
        {"<p> a </p>\n<p>b</p>", "<p>a</p><p>b</p>"},
        {"<p>a<b> b </b>c</p>", "<p>a <b>b</b> c</p>"},
        {"<p><b>a </b><b>b</b></p>", "<p><b>a b</b></p>"},
        {"<p>&quot;x&quot;</p>", "<p>\"x\"</p>"},
        {"<h2><b>Stan</b> dobry</h2>", "<h2>Stan dobry</h2>"},
        {"<ul><li> </li><li>a</li></ul>", "<ul><li>a</li></ul>"}};
    for (const auto& [stored, written] : cases) {
        EXPECT_EQ(textContentHtml(textBlocks(stored)), written) << stored;
        // The written form must be final: reading and writing it once more changes nothing, so
        // saving a text repeatedly can't make it drift.
        EXPECT_EQ(textContentHtml(textBlocks(written)), written);
    }
    // Blocks built by hand follow the same rules: the two blanks where the runs meet shrink to
    // one, outside the bold, and those at the edges go.
    EXPECT_EQ(textContentHtml({{Kind::Paragraph, {{" a ", false}, {" b ", true}, {" ", false}}}}),
              "<p>a <b>b</b></p>");
}

// One pasted sample: html picks the reader, photos is the number of pictures counted, and leftOut
// is how many notes on omitted parts are expected.
struct PasteCase {
    const char* name;
    const char* file;
    bool html;
    std::vector<std::string> words; // each kept, in this order
    std::size_t photos;
    std::size_t leftOut;
};

class PasteTest : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteTest, GivesValidTextKeepingEveryWord) {
    const PasteCase& c = GetParam();
    const std::string input = pasteFixture(c.file);
    const Paste paste = c.html ? pastedHtml(input) : pastedText(input);
    const std::string html = textContentHtml(paste.blocks);
    expectValid(html);
    // The search goes on from the end of the last match, so words must come in the listed order
    // and a repeated one needs a second occurrence.
    std::size_t at = 0;
    for (const std::string& word : c.words) {
        const std::size_t found = html.find(word, at);
        // This has to stop the test before found is used, as npos plus a length would wrap round
        // to a small position.
        ASSERT_NE(found, std::string::npos) << word << " in " << html;
        at = found + word.size();
    }
    EXPECT_EQ(paste.photos, c.photos);
    EXPECT_EQ(paste.leftOut.size(), c.leftOut);
}

// Some expected words include their tags, which pins the format as well as the text: the
// LibreOffice sample must give a real numbered list, and the plain text must split into paragraphs
// at its blank lines.
INSTANTIATE_TEST_SUITE_P(
    Pastes, PasteTest,
    testing::Values(PasteCase{"webPage",
                              "web-page.html",
                              true,
                              {"<h1>Wiertarka udarowa Bosch</h1>", "<b>750 W</b>", "zobacz &amp;",
                               "Kolor", "niebieski", "<b>13 mm</b>", "wkładka", "Cena &lt; 300"},
                              1,
                              2}, // the link, the script
                    PasteCase{
                        "word",
                        "word.html",
                        true,
                        {"<b>Stan idealny</b>", "Rama aluminiowa", "Koła 28”", "Zażółć gęślą jaźń"},
                        0,
                        0},
                    PasteCase{"libreOffice",
                              "libreoffice.html",
                              true,
                              {"<h2>Zestaw</h2>", "<b>Nowy</b> namiot", "dla 4 osób",
                               "<ol><li>śledzie</li><li>pokrowiec</li></ol>"},
                              0,
                              0},
                    PasteCase{"plainTextWithBlankLines",
                              "plain-blank-lines.txt",
                              false,
                              {"<p>Sprzedam rower.</p><p>Stan dobry, jeździł &amp; stał",
                               "<p>Cena &lt;do negocjacji&gt;</p>"},
                              0,
                              0}),
    [](const testing::TestParamInfo<PasteCase>& row) { return row.param.name; });

// A long paste must neither be cut nor break the rules for a single text.
TEST(Paste, ThirtyKilobytesOfTextStayOneValidText) {
    std::string text;
    for (int line = 0; text.size() < std::size_t{30} * 1024; ++line) {
        text += "Linia " + std::to_string(line) + ": zażółć gęślą jaźń & <więcej>\n";
        if (line % 7 == 0) {
            text += "\n";
        }
    }
    const Paste paste = pastedText(text);
    const std::string html = textContentHtml(paste.blocks);
    expectValid(html);
    EXPECT_NE(html.find("Linia 0:"), std::string::npos);
    EXPECT_NE(html.find("Linia 499:"), std::string::npos);
    // Every line holds & and <, which grow into entities, and the tags come on top, so a shorter
    // result would mean lost text.
    EXPECT_GT(html.size(), text.size());
}

} // namespace
} // namespace lotrix::marketplace
