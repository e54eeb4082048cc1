/*
 * Runs sample auction pages through the converter and checks that the words a reader would see
 * survive in the exported text. The expected words come from a separate walk over the parsed page:
 * collectText gathers the visible text, and shownWords cuts it into words and counts them. The
 * exported items go through the same counting, so both sides are split by the same rules and the
 * two maps can be compared word by word. The test also compares photos, contact warnings and
 * left-out decorations with the values listed for each page.
 */
#include "conversion/MarketplaceConverter.h"
#include "description/MarketplaceChecker.h"
#include "support/TestDataDir.h"
#include "text/Windows1250.h"

#include <gtest/gtest.h>
#include <gumbo.h>
#include <map>
#include <set>
#include <sstream>

namespace lotrix::marketplace {
namespace {

// What a browser shows of a page, by the parser's tree: no head, scripts,
// styles or noscript text, nothing hidden by its own style; blocks, line
// breaks and pictures part words, inline elements do not.
bool hiddenByStyle(const GumboElement& element, const std::set<std::string>& hiddenClasses) {
    // The attribute counts by its presence alone, whatever its value.
    if (gumbo_get_attribute(&element.attributes, "hidden") != nullptr) {
        return true;
    }
    if (const GumboAttribute* names = gumbo_get_attribute(&element.attributes, "class")) {
        std::istringstream words(names->value);
        // Whole class names are compared, so "ukryte" in the set does not hide an element of class
        // "ukryte2".
        for (std::string name; words >> name;) {
            if (hiddenClasses.count(name) != 0) {
                return true;
            }
        }
    }
    const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style");
    if (style == nullptr) {
        return false;
    }
    // Dropping spaces and capitals lets one pattern match several spellings: "Display: None"
    // becomes "display:none".
    std::string compact;
    for (const char c : std::string_view(style->value)) {
        if (c != ' ') {
            compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // A bare "font-size:0" would also match the visible "font-size:0.9em", so the zero must be
    // followed by ";" or "px" here.
    for (const char* hidden :
         {"display:none", "visibility:hidden", "font-size:0;", "font-size:0px"}) {
        if (compact.find(hidden) != std::string::npos) {
            return true;
        }
    }
    // Covers a zero size that ends the attribute with no semicolon after it.
    return compact.ends_with("font-size:0");
}

bool partsWords(const GumboElement& element) {
    // A tag missing from this list parts words, so br, img, td and unknown tags all do.
    static const std::set<GumboTag> kInline = {
        GUMBO_TAG_B,    GUMBO_TAG_STRONG, GUMBO_TAG_I,   GUMBO_TAG_EM,   GUMBO_TAG_U,
        GUMBO_TAG_S,    GUMBO_TAG_STRIKE, GUMBO_TAG_SUP, GUMBO_TAG_SUB,  GUMBO_TAG_FONT,
        GUMBO_TAG_SPAN, GUMBO_TAG_A,      GUMBO_TAG_BIG, GUMBO_TAG_SMALL};
    const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style");
    const bool block = style != nullptr &&
                       std::string_view(style->value).find("display:block") != std::string::npos;
    return block || kInline.count(element.tag) == 0;
}

// Appends to text in document order. Skipping an element skips its whole subtree, so children of a
// hidden element need no check of their own.
void collectText(const GumboNode* node, const std::set<std::string>& hiddenClasses,
                 std::string& text) {
    // Whitespace nodes must be kept: without them "<b>a</b> <i>b</i>" would read as "ab".
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
        text += node->v.text.text;
        return;
    }
    // Comments and other node kinds add nothing, not even a blank, so "ab<!-- x -->cd" stays the
    // single word "abcd".
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT) {
        return;
    }
    // The node's v is a union, so element has meaning only for an element node; every use below
    // tests the type first.
    const GumboElement& element = node->v.element;
    static const std::set<GumboTag> kUnseen = {GUMBO_TAG_HEAD,     GUMBO_TAG_SCRIPT,
                                               GUMBO_TAG_STYLE,    GUMBO_TAG_NOSCRIPT,
                                               GUMBO_TAG_TEMPLATE, GUMBO_TAG_TITLE};
    if (node->type == GUMBO_NODE_ELEMENT &&
        (kUnseen.count(element.tag) != 0 || hiddenByStyle(element, hiddenClasses))) {
        // A blank stands in for the skipped element, so the text on either side of it counts as
        // separate words.
        text += ' ';
        return;
    }
    const bool parts = node->type == GUMBO_NODE_ELEMENT && partsWords(element);
    // Blanks go on both sides: "<td>a</td><td>b</td>" gives " a  b ". Surplus blanks do no harm,
    // since shownWords drops empty words.
    text += parts ? " " : "";
    const GumboVector& children =
        node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        collectText(static_cast<const GumboNode*>(children.data[i]), hiddenClasses, text);
    }
    text += parts ? " " : "";
}

// A word without the marks around it: a name of a table row gains a colon.
std::string bare(std::string word) {
    const std::string_view marks = ".,;:!?()\"'";
    // Only the ends are trimmed: "(kolor:" becomes "kolor", while "12.5" keeps its dot. A word
    // made of marks alone ends up empty.
    while (!word.empty() && marks.find(word.back()) != std::string_view::npos) {
        word.pop_back();
    }
    const std::size_t first = word.find_first_not_of(marks);
    return first == std::string::npos ? std::string() : word.substr(first);
}

// Each word shown, with how often: letters, digits and marks between blanks,
// a non-breaking space a blank as a reader sees it.
std::map<std::string, int> shownWords(const std::string& html,
                                      const std::set<std::string>& hiddenClasses = {}) {
    GumboOutput* output = gumbo_parse(html.c_str());
    std::string text;
    // The text must be copied out before the tree is destroyed, because the nodes own their
    // strings.
    collectText(output->document, hiddenClasses, text);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    std::map<std::string, int> words;
    std::string word;
    // Runs one step past the end so that the last word is stored too; the size test comes first in
    // the condition below.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool nbsp = i + 1 < text.size() && text[i] == '\xC2' && text[i + 1] == '\xA0';
        if (i == text.size() || nbsp || std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            if (const std::string shown = bare(word); !shown.empty()) {
                ++words[shown];
            }
            word.clear();
            // The non-breaking space is two bytes in UTF-8: this skips the first and the loop's
            // own step the second.
            i += nbsp ? 1 : 0;
        } else {
            word += text[i];
        }
    }
    return words;
}

// The export writes "m<sup>3</sup>" as "m³": read as the digit it is.
std::string plainDigits(std::string text) {
    const std::vector<std::pair<std::string, char>> raised = {
        {"⁰", '0'}, {"¹", '1'}, {"²", '2'}, {"³", '3'}, {"⁴", '4'}, {"⁵", '5'}, {"⁶", '6'},
        {"⁷", '7'}, {"⁸", '8'}, {"⁹", '9'}, {"₀", '0'}, {"₁", '1'}, {"₂", '2'}, {"₃", '3'},
        {"₄", '4'}, {"₅", '5'}, {"₆", '6'}, {"₇", '7'}, {"₈", '8'}, {"₉", '9'}};
    for (const auto& [from, to] : raised) {
        // Searching on from the same place is enough, because the plain digit put there matches no
        // raised sign. "m³" becomes "m3", which is also how the page's "m<sup>3</sup>" reads, as
        // sup does not part words.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            text.replace(at, from.size(), 1, to);
        }
    }
    return text;
}

struct CorpusCase {
    const char* file;
    bool windows1250;
    std::vector<std::string> photos; // the offer's photos: what a buyer calls a photo of the item
    std::set<std::string> contacts;  // the kinds of contact data its text holds
    std::set<std::string> hiddenClasses = {}; // classes its style sheet hides
    std::size_t decorations = 0;              // the pictures of its template
};

// The kinds of contact data the check names, by the start of each warning.
std::set<std::string> contactKinds(const MarketplaceDescription& description) {
    // These must match the start of the checker's messages exactly. Findings that start otherwise
    // are ignored, and repeats of a kind count once.
    static const std::vector<std::string> kinds = {"Numer telefonu", "Numer Gadu-Gadu",
                                                   "Adres e-mail", "Skype", "Adres strony"};
    std::set<std::string> found;
    for (const Finding& finding : checkDescription(description)) {
        for (const std::string& kind : kinds) {
            if (finding.message.starts_with(kind)) {
                found.insert(kind);
            }
        }
    }
    return found;
}

// Realistic descriptions of the years 2005 to 2018: every word a browser
// shows is in the export's text, none glued to another, and only the photos
// of the item become the offer's photos.
TEST(Corpus, NoShownWordLostOrGluedAndNoDecorationAsAPhoto) {
    const std::vector<CorpusCase> cases = {
        {"rower-2006.html",
         false,
         {"http://www.rowery-kowal.example.pl/aukcje/kross1.jpg",
          "http://www.rowery-kowal.example.pl/aukcje/kross2.jpg"},
         {},
         {},
         3},
        {"laptop-2011.html",
         false,
         {"https://laptopy-dla-firm.example.pl/galeria/e6410-przod.jpg"},
         {"Adres e-mail", "Numer telefonu"}},
        {"wozek-2009-cp1250.html",
         true,
         {"http://www.example.pl/zdjecia/bebetto1.jpg",
          "http://www.example.pl/zdjecia/bebetto2.jpg"},
         {},
         {},
         4},
        {"buty-2014.html",
         false,
         {"https://sklep-obuwie.example.pl/zdjecia/softshell-1.jpg"},
         {},
         {},
         2},
        {"telefon-2017.html", false, {"https://i.obudowy.example.pl/etui-s7-czarne.jpg"}, {}},
        {"pralka-2013.html",
         false,
         {"https://foto.agd-wisniewski.example.pl/pralki/wae24360-przod.jpg",
          "https://foto.agd-wisniewski.example.pl/pralki/wae24360-bok.jpg"},
         {}},
        {"sklep-szablon-2010.html",
         false,
         {"https://zdjecia.sklep-ola.example.pl/poscel/roze-1.jpg"},
         {"Numer telefonu", "Numer Gadu-Gadu", "Adres e-mail", "Skype", "Adres strony"},
         {"slowa", "ukryte"},
         16},
    };
    for (const CorpusCase& c : cases) {
        const std::string bytes =
            test::readBytes(test::sourceFile(std::string("marketplace/fixtures/corpus/") + c.file));
        AuctionForm form;
        form.m_askSeller = 0;
        // Both branches must yield UTF-8, which the parser and the word splitting expect.
        form.m_description = c.windows1250 ? cp1250::toUtf8(bytes) : bytes;
        const MarketplaceDescription result = convertForMarketplace(form);
        for (const Finding& finding : checkDescription(result)) {
            EXPECT_NE(finding.level, Finding::Level::Error)
                << c.file << ": " << findingLine(finding);
        }
        // The order of the photos counts as well as their addresses.
        EXPECT_EQ(result.images, c.photos) << c.file;
        EXPECT_EQ(contactKinds(result), c.contacts) << c.file;
        std::size_t decorations = 0;
        for (const LeftOut& entry : result.leftOut) {
            EXPECT_FALSE(entry.place.empty()) << c.file << ": " << entry.what;
            decorations += entry.kind == LeftOut::Kind::Decoration ? 1 : 0;
        }
        EXPECT_EQ(decorations, c.decorations) << c.file;

        std::string exported;
        for (const Section& section : result.sections) {
            for (const Item& item : section.items) {
                // A picture becomes a blank, but nothing is put between two text items, so a
                // missing break there shows up as a glued word.
                exported += item.type == Item::Type::Text ? item.value : " ";
            }
        }
        const std::map<std::string, int> shown = shownWords(form.m_description, c.hiddenClasses);
        const std::map<std::string, int> kept = shownWords(plainDigits(exported));
        // Without enough words the loop below would pass while checking next to nothing. A failure
        // here ends the test, so later pages are not run.
        ASSERT_GT(shown.size(), 40u) << c.file;
        for (const auto& [word, count] : shown) {
            const auto found = kept.find(word);
            // If "kolor czarny" came out as "kolorczarny", both words would be found 0 times and
            // fail. A word shown 3 times but kept twice fails too, while extra words in the export
            // pass.
            EXPECT_GE(found == kept.end() ? 0 : found->second, count)
                << c.file << ": „" << word << "” lost or glued";
        }
    }
}

} // namespace
} // namespace lotrix::marketplace
