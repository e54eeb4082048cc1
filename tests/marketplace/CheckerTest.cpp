#include "marketplace/MarketplaceChecker.h"

#include <gtest/gtest.h>

namespace lotrix::marketplace {
namespace {

using Level = Finding::Level;
constexpr const char* kPhoto = "https://img.example.pl/1.jpg";

// A description the site takes: a text and a photo that is in the gallery.
MarketplaceDescription accepted(const std::string& text = "<h1>Rower</h1><p>Opis</p>") {
    MarketplaceDescription description;
    description.sections = {{{Item::text(text)}}, {{Item::image(kPhoto), Item::text("<p>x</p>")}}};
    description.images = {kPhoto};
    return description;
}

struct Expected {
    Level level;
    std::string path;
    bool operator==(const Expected&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Expected& e) {
    return os << (e.level == Level::Error ? "error " : "warning ") << e.path;
}

struct CheckCase {
    const char* name;
    MarketplaceDescription description;
    std::vector<Expected> expected;
    std::string inMessage; // a piece of the first finding's message
};

MarketplaceDescription withText(const std::string& text) {
    return accepted(text);
}

MarketplaceDescription withSections(std::vector<Section> sections) {
    MarketplaceDescription description = accepted();
    description.sections = std::move(sections);
    return description;
}

MarketplaceDescription withImages(std::size_t count) {
    MarketplaceDescription description = accepted();
    for (std::size_t i = 1; i < count; ++i) {
        description.images.push_back("https://img.example.pl/" + std::to_string(i + 1) + ".jpg");
    }
    return description;
}

MarketplaceDescription withImage(const std::string& url) {
    MarketplaceDescription description = accepted();
    description.sections[1].items[0] = Item::image(url);
    description.images = {url};
    return description;
}

const std::string kItem = "sections[0].items[0]";

TEST(Checker, EachRuleOnce) {
    const Section text{{Item::text("<p>a</p>")}};
    const Section photo{{Item::image(kPhoto)}};
    std::vector<Section> many(101, photo);
    std::string long_(40001, 'a');
    const std::vector<CheckCase> cases = {
        {"accepted", accepted(), {}, ""},
        {"allowed entities, numeric references, empty paragraph and blanks between blocks",
         withText("<p>&amp; &lt; &gt; &quot; &apos; &nbsp; &#128690; &#x1F6B2;</p>\n<p></p>"
                  "<ul><li>a<p>b</p></li> <li><b>c</b></li></ul><ol><li>d</li></ol>"),
         {},
         ""},
        {"no sections", withSections({}), {{Level::Error, "sections"}}, "1"},
        {"more than 100 sections", withSections(many), {{Level::Error, "sections"}}, "100"},
        {"empty section", withSections({text, {}, photo}), {{Level::Error, "sections[1]"}}, ""},
        {"three items",
         withSections(
             {photo, {{Item::image(kPhoto), Item::text("<p>a</p>"), Item::image(kPhoto)}}}),
         {{Level::Error, "sections[1]"}},
         ""},
        {"two texts",
         withSections({photo, {{text.items[0], text.items[0]}}}),
         {{Level::Error, "sections[1]"}},
         ""},
        {"byte limit",
         withSections({photo, {{Item::text("<p>" + long_ + "</p>")}}}),
         {{Level::Error, "description"}},
         "40000"},
        {"empty text", withText(""), {{Level::Error, kItem}}, ""},
        {"tag not allowed", withText("<p>a<br>b</p>"), {{Level::Error, kItem}}, "<br>"},
        {"upper case", withText("<P>a</P>"), {{Level::Error, kItem}}, "<p>"},
        {"attribute", withText("<p align=\"center\">a</p>"), {{Level::Error, kItem}}, "<p>"},
        {"nested list",
         withText("<ul><li>a<ul><li>b</li></ul></li></ul>"),
         {{Level::Error, kItem}},
         "<ul>"},
        {"bold in a heading", withText("<h1><b>a</b></h1>"), {{Level::Error, kItem}}, "<b>"},
        {"paragraph in a paragraph", withText("<p><p>a</p></p>"), {{Level::Error, kItem}}, "<p>"},
        {"unclosed", withText("<p>a"), {{Level::Error, kItem}}, "<p>"},
        {"badly nested", withText("<p><b>a</p></b>"), {{Level::Error, kItem}}, "<b>"},
        {"end without start", withText("<p>a</p></p>"), {{Level::Error, kItem}}, "</p>"},
        {"bare text", withText("a<p>b</p>"), {{Level::Error, kItem}}, ""},
        {"text in a list", withText("<ul>a<li>b</li></ul>"), {{Level::Error, kItem}}, ""},
        {"comment", withText("<!-- a --><p>b</p>"), {{Level::Error, kItem}}, ""},
        {"bare ampersand", withText("<p>a & b</p>"), {{Level::Error, kItem}}, "&amp;"},
        {"bare less-than", withText("<p>a < b</p>"), {{Level::Error, kItem}}, "&lt;"},
        {"bare greater-than", withText("<p>a > b</p>"), {{Level::Error, kItem}}, "&gt;"},
        {"named entity", withText("<p>&copy; 2024</p>"), {{Level::Error, kItem}}, "&copy;"},
        {"file address",
         withImage("file:///home/jan/a.jpg"),
         {{Level::Error, "sections[1].items[0]"}, {Level::Error, "images[0]"}},
         "http"},
        {"no host name",
         withImage("https:///a.jpg"),
         {{Level::Error, "sections[1].items[0]"}, {Level::Error, "images[0]"}},
         "http"},
        {"IP address",
         withImage("http://192.168.0.1/a.jpg"),
         {{Level::Error, "sections[1].items[0]"}, {Level::Error, "images[0]"}},
         "IP"},
        {"photo not in the gallery",
         [] {
             MarketplaceDescription d = accepted();
             d.images = {"https://img.example.pl/other.jpg"};
             return d;
         }(),
         {{Level::Error, "sections[1].items[0]"}},
         "images"},
        {"more than 16 photos", withImages(17), {{Level::Error, "images"}}, "16"},
        {"more than 10 photos", withImages(11), {{Level::Warning, "images"}}, "10"},
        {"no photos",
         [] {
             MarketplaceDescription d = accepted();
             d.sections.pop_back();
             d.images.clear();
             return d;
         }(),
         {{Level::Warning, "images"}},
         ""},
        {"web address",
         withText("<p>Więcej na www.rowery-jana.pl</p>"),
         {{Level::Warning, kItem}},
         ""},
        {"e-mail address",
         withText("<p>jan.kowalski@poczta.example</p>"),
         {{Level::Warning, kItem}},
         ""},
        {"phone number", withText("<p>+48 601-234-567</p>"), {{Level::Warning, kItem}}, ""},
        {"contact prompt", withText("<p>Zadzwoń wieczorem</p>"), {{Level::Warning, kItem}}, ""},
        {"buying elsewhere",
         withText("<p>Taniej w moim sklepie</p>"),
         {{Level::Warning, kItem}},
         ""},
        {"shipping", withText("<p>Wysyłka w 24 h</p>"), {{Level::Warning, kItem}}, ""},
        {"returns", withText("<p>Zwrot do 14 dni</p>"), {{Level::Warning, kItem}}, ""},
        {"warranty", withText("<p>Gwarancja producenta</p>"), {{Level::Warning, kItem}}, ""},
        {"EAN", withText("<p>EAN 5901234123457</p>"), {{Level::Warning, kItem}}, ""},
        {"words that only look alike",
         withText("<p>Ocean, hotel, 2024 r., 100 zł, model X5</p>"),
         {},
         ""},
    };
    for (const CheckCase& c : cases) {
        const std::vector<Finding> findings = checkDescription(c.description);
        std::vector<Expected> got;
        for (const Finding& finding : findings) {
            got.push_back({finding.level, finding.path});
            EXPECT_FALSE(finding.message.empty()) << c.name;
        }
        EXPECT_EQ(got, c.expected) << c.name;
        if (!findings.empty()) {
            EXPECT_NE(findings[0].message.find(c.inMessage), std::string::npos)
                << c.name << ": " << findings[0].message;
        }
    }
}

TEST(Checker, ErrorsComeFirstAndLinesNameLevelPathAndMessage) {
    MarketplaceDescription description = accepted("<p>Wysyłka</p><p>a & b</p>");
    description.images.clear();
    const std::vector<Finding> findings = checkDescription(description);
    ASSERT_GE(findings.size(), 3u);
    EXPECT_EQ(findings[0].level, Level::Error);
    EXPECT_EQ(findings.back().level, Level::Warning);
    EXPECT_TRUE(hasError(findings));
    EXPECT_EQ(findingLine(findings[0]).rfind("BŁĄD: sections[0].items[0]: ", 0), 0u)
        << findingLine(findings[0]);
    EXPECT_EQ(findingLine(findings.back()).rfind("OSTRZEŻENIE: ", 0), 0u);
    EXPECT_FALSE(hasError(checkDescription(accepted("<p>Wysyłka</p>"))));
}

} // namespace
} // namespace lotrix::marketplace
