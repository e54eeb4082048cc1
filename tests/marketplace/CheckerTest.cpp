/*
 * Builds marketplace descriptions in memory, runs checkDescription() on them and checks the
 * findings: level, path, order and wording. Most cases start from one accepted description and
 * change a single part, so that a finding can be traced to that change. Further tests cover the
 * messages for exceeded limits, the byte count, which is compared with the size of the same JSON
 * made by nlohmann, and tables of Polish phrases that do or do not count as contact data. Many
 * expectations rest on exact Polish message text, so rewording a message means changing them too.
 */
#include "description/CompactJson.h"
#include "description/MarketplaceChecker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace lotrix::marketplace {
namespace {

using Level = Finding::Level;
// Used both in a section and in the gallery; the two must be equal, or the check reports a photo
// missing from the gallery.
constexpr const char* kPhoto = "https://img.example.pl/1.jpg";

// A description the site takes: a text and a photo that is in the gallery.
MarketplaceDescription accepted(const std::string& text = "<h1>Rower</h1><p>Opis</p>") {
    // This must give no findings at all, or the tables built on it would show extra ones. The text
    // argument lands in sections[0] and the photo in sections[1].
    MarketplaceDescription description;
    description.sections = {{{Item::text(text)}}, {{Item::image(kPhoto), Item::text("<p>x</p>")}}};
    description.images = {kPhoto};
    return description;
}

struct Expected {
    Level level;
    std::string path;
    // Lets two whole lists be compared at once, so a missing, extra or misplaced finding fails the
    // case.
    bool operator==(const Expected&) const = default;
};

// GoogleTest uses this to print a readable level and path when the lists differ.
std::ostream& operator<<(std::ostream& os, const Expected& e) {
    return os << (e.level == Level::Error ? "error " : "warning ") << e.path;
}

struct CheckCase {
    const char* name;
    MarketplaceDescription description;
    std::vector<Expected> expected;
    // When empty, it is found in any message, so the case then checks only level and path.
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
    // Starts at 1 because the accepted description already holds 1.jpg: a count of 17 adds 2.jpg
    // to 17.jpg, all different. A count of 0 would still leave one photo.
    for (std::size_t i = 1; i < count; ++i) {
        description.images.push_back("https://img.example.pl/" + std::to_string(i + 1) + ".jpg");
    }
    return description;
}

MarketplaceDescription withImage(const std::string& url) {
    MarketplaceDescription description = accepted();
    description.sections[1].items[0] = Item::image(url);
    // The gallery follows the section, so no finding about a missing photo is mixed in. A bad
    // address is therefore reported twice, for the item and for images[0].
    description.images = {url};
    return description;
}

// Where accepted() and withText() put the text under test.
const std::string kItem = "sections[0].items[0]";

TEST(Checker, EachRuleOnce) {
    const Section text{{Item::text("<p>a</p>")}};
    const Section photo{{Item::image(kPhoto)}};
    std::vector<Section> many(101, photo);
    // Over the limit of 40000 by itself, before the tags and the JSON around it are counted.
    std::string long_(40001, 'a');
    // Each row lists all its findings in order, so it also shows what must not be reported: 17
    // photos give the error about 16 but no warning about 10 beside it. The rows with an empty
    // list guard against false alarms.
    const std::vector<CheckCase> cases = {
        {"accepted", accepted(), {}, ""},
        {"allowed entities, numeric references, empty paragraph and blanks between blocks",
         withText("<p>&amp; &lt; &gt; &quot; &apos; &nbsp; &#128690; &#x1F6B2;</p>\n<p></p>"
                  "<ul><li>a<p>b</p></li> <li><b>c</b></li></ul><ol><li>d</li></ol>"),
         {},
         ""},
        {"no sections", withSections({}), {{Level::Error, "sections"}}, "jedną"},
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
        {"blank inside an address",
         withImage("https://img.example.pl/rower 1.jpg"),
         {{Level::Error, "sections[1].items[0]"}, {Level::Error, "images[0]"}},
         "odstęp w środku"},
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
             // Only the gallery changes; the section still shows the first photo, which is why the
             // error is placed on the item.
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
             // The photo section has to go together with the gallery, or its photo would be
             // reported as missing and hide the plain warning.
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
        // A row that expects nothing has no first finding to look into.
        if (!findings.empty()) {
            EXPECT_NE(findings[0].message.find(c.inMessage), std::string::npos)
                << c.name << ": " << findings[0].message;
        }
    }
}

TEST(Checker, ErrorsComeFirstAndLinesNameLevelPathAndMessage) {
    // The shipping word comes before the bare ampersand, so a list in text order would begin with
    // a warning. Clearing the gallery adds findings on the photos as well.
    MarketplaceDescription description = accepted("<p>Wysyłka</p><p>a & b</p>");
    description.images.clear();
    const std::vector<Finding> findings = checkDescription(description);
    ASSERT_GE(findings.size(), 3u);
    EXPECT_EQ(findings[0].level, Level::Error);
    EXPECT_EQ(findings.back().level, Level::Warning);
    EXPECT_TRUE(hasError(findings));
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(findingLine(findings[0]).rfind("BŁĄD: sections[0].items[0]: ", 0), 0u)
        << findingLine(findings[0]);
    EXPECT_EQ(findingLine(findings.back()).rfind("OSTRZEŻENIE: ", 0), 0u);
    // A warning alone does not count as an error.
    EXPECT_FALSE(hasError(checkDescription(accepted("<p>Wysyłka</p>"))));
}

MarketplaceDescription withSectionCount(std::size_t count) {
    return withSections(std::vector<Section>(count, Section{{Item::text("<p>a</p>")}}));
}

// A paragraph whose section is `bytes` long in the export.
Section sectionOfBytes(std::size_t bytes) {
    // The section with an empty paragraph takes 47 bytes, so a request for 1000 is filled with 953
    // letters. A request below 47 would wrap around in the unsigned subtraction; the smallest used
    // here is 500. The letter needs no escaping, so one letter is one byte.
    const std::size_t around =
        nlohmann::json({{"items", {{{"type", "TEXT"}, {"content", "<p></p>"}}}}}).dump().size();
    return {{Item::text("<p>" + std::string(bytes - around, 'a') + "</p>")}};
}

TEST(Checker, OverALimitTheMessageSaysByHowMuchAndWhatToCut) {
    // Gives the first message at that path, or an empty string when there is none, which is how
    // the test below shows that exactly 100 sections are accepted.
    const auto messageOf = [](const MarketplaceDescription& description, const std::string& path) {
        for (const Finding& finding : checkDescription(description)) {
            if (finding.path == path) {
                return finding.message;
            }
        }
        return std::string();
    };
    EXPECT_EQ(messageOf(withSectionCount(121), "sections"),
              "Opis ma 121 sekcji, Allegro przyjmuje najwyżej 100: połącz albo usuń 21 sekcji.");
    // The counts are picked for the Polish plural: 1 sekcję, 4 sekcje, 21 sekcji. The total
    // follows the same rule by itself, so 101 and 121 take sekcji but 104 takes sekcje.
    EXPECT_EQ(messageOf(withSectionCount(101), "sections"),
              "Opis ma 101 sekcji, Allegro przyjmuje najwyżej 100: połącz albo usuń 1 sekcję.");
    EXPECT_EQ(messageOf(withSectionCount(104), "sections"),
              "Opis ma 104 sekcje, Allegro przyjmuje najwyżej 100: połącz albo usuń 4 sekcje.");
    EXPECT_EQ(messageOf(withSectionCount(100), "sections"), "");
    EXPECT_EQ(messageOf(withImages(17), "images"),
              "Oferta ma 17 zdjęć, Allegro przyjmuje najwyżej 16: usuń 1 zdjęcie.");
    EXPECT_EQ(messageOf(withImages(19), "images"),
              "Oferta ma 19 zdjęć, Allegro przyjmuje najwyżej 16: usuń 3 zdjęcia.");

    const std::vector<Section> sections = {sectionOfBytes(1000), sectionOfBytes(30000),
                                           sectionOfBytes(10000)};
    // {"sections":[ and ]}, and the two commas between the three sections.
    ASSERT_EQ(countedBytes(sections), 13 + 1000 + 30000 + 10000 + 2 + 2);
    // The excess is 41017 - 40000 = 1017, and the sections are listed by size, not by position.
    EXPECT_EQ(messageOf(withSections(sections), "description"),
              "Opis ma 41017 bajtów, Allegro przyjmuje najwyżej 40000: skróć go o 1017 bajtów; "
              "najdłuższe sekcje: sections[1] (30000 bajtów), sections[2] (10000 bajtów), "
              "sections[0] (1000 bajtów).");
    // Of more than three, the three largest; of equal ones, the earlier.
    const std::vector<Section> more = {sectionOfBytes(1000), sectionOfBytes(30000),
                                       sectionOfBytes(10000), sectionOfBytes(500),
                                       sectionOfBytes(10000)};
    // 13 + 51500 + 4 commas + 2 = 51519. Two sections tie at 10000 bytes and both fit in the list,
    // which pushes out the ones of 1000 and 500.
    EXPECT_EQ(messageOf(withSections(more), "description"),
              "Opis ma 51519 bajtów, Allegro przyjmuje najwyżej 40000: skróć go o 11519 bajtów; "
              "najdłuższe sekcje: sections[1] (30000 bajtów), sections[2] (10000 bajtów), "
              "sections[4] (10000 bajtów).");
}

// What the site receives is the description field as JSON: quotes, line
// ends and controls escaped, every item's keys counted.
TEST(Checker, TheByteCountIsTheDescriptionAsCompactJson) {
    // Covers no sections at all, multi-byte characters, and the characters JSON treats in
    // different ways: quote, backslash, line end, tab, other controls, and 0x7F.
    const std::vector<std::vector<Section>> descriptions = {
        {},
        {{{Item::text("<p>Zażółć gęślą jaźń 🚲</p>")}}},
        {{{Item::image(kPhoto), Item::text("<p>\"Cytat\" \\ a\nb\tc\x01\x1f\x7f</p>")}},
         {{Item::image(kPhoto)}}},
    };
    for (const std::vector<Section>& sections : descriptions) {
        // Made an array explicitly, because a default json value is null and the description
        // without sections would be dumped as null instead of [].
        nlohmann::json array = nlohmann::json::array();
        for (const Section& section : sections) {
            nlohmann::json items = nlohmann::json::array();
            for (const Item& item : section.items) {
                // The value goes under content for a text and under url for an image, so the two
                // kinds cost a different number of bytes around it.
                items.push_back(item.type == Item::Type::Text
                                    ? nlohmann::json{{"type", "TEXT"}, {"content", item.value}}
                                    : nlohmann::json{{"type", "IMAGE"}, {"url", item.value}});
            }
            array.push_back({{"items", items}});
        }
        nlohmann::json description = nlohmann::json::object();
        description["sections"] = array;
        EXPECT_EQ(countedBytes(sections), description.dump().size()) << description.dump();
    }
    // 39,000 bytes of text with a quote in every tenth byte is over the limit.
    std::string quoted;
    // 3900 rounds of ten characters give 39000 bytes, under the limit as typed. Each quote takes a
    // backslash in JSON, which adds 3900 bytes and makes 42900, so a count of the raw text would
    // wrongly accept it.
    while (quoted.size() < 39000) {
        quoted += "aaaaaaaaa\"";
    }
    const MarketplaceDescription text = withSections({{{Item::text("<p>" + quoted + "</p>")}}});
    EXPECT_TRUE(hasError(checkDescription(text)));
}

struct PhoneCase {
    const char* text;
    bool phone;
};

// Real offer texts, each form once: the phones in them, and the numbers
// that only look like phones.
TEST(Checker, PhoneNumbersAsWrittenInPoland) {
    // The same digits appear on both sides: 601 234 567 counts after Tel. but not after Hotel,
    // though that word ends in tel. 48601234567 counts with a plus and not after Kod, and six
    // digits after tel. are too few.
    const std::vector<PhoneCase> cases = {
        {"Tel. 601 234 567, dzwonić po 16.", true},
        {"tel: 22 123 45 67 (biuro)", true},
        {"Telefon 601-234-567", true},
        {"Numer telefonu: 512 345 678", true},
        {"Zadzwoń pod 601234567", true},
        {"kom. 501 502 503", true},
        {"Kontakt +48 601 234 567", true},
        {"Kontakt: +48601234567", true},
        {"Z zagranicy: 0048 601 234 567", true},
        {"Biuro +48 (22) 123 45 67", true},
        {"TEL 601.234.567", true},
        {"Rok produkcji 2019, przebieg 123 456 km", false},
        {"Wymiary 120 x 60 x 75 cm, waga 12,5 kg", false},
        {"Cena 1 299 000 zł do negocjacji", false},
        {"EAN 5901234123457", false},
        {"Nr kat. 0 986 494 020 (filtr oleju)", false},
        {"Numer seryjny 123456789", false},
        {"Rozmiary 42 44 46 48 50 52", false},
        {"Telewizor 55 cali, 4K, 120 Hz", false},
        {"Hotel 601 234 567 metrów od plaży", false},
        {"tel. 12 34 56", false},
        {"Kod 48601234567", false},
    };
    for (const PhoneCase& c : cases) {
        bool found = false;
        for (const Finding& finding :
             checkDescription(accepted(std::string("<p>") + c.text + "</p>"))) {
            // Other warnings are passed over, such as the contact prompt that Zadzwoń sets off. If
            // the opening words of this message changed, the rows expecting false would still
            // pass; only the true rows would show it.
            found = found || finding.message.starts_with("Numer telefonu w opisie");
        }
        EXPECT_EQ(found, c.phone) << c.text;
    }
}

struct ContactCase {
    std::string text;
    // A set, so neither the order of the warnings nor a repeated one matters.
    std::set<std::string> kinds;
};

// The kinds of contact data the check names in a text, by the start of each warning.
std::set<std::string> contactKinds(const std::string& text) {
    // Warnings that start with none of these, such as one on shipping, are left out of the result.
    // A message reworded without this list would drop its kind, which the rows expecting an empty
    // set cannot notice.
    static const std::vector<std::string> kinds = {
        "Numer telefonu", "Numer Gadu-Gadu", "Adres e-mail", "Skype", "Adres strony", "Zachęta"};
    std::set<std::string> found;
    for (const Finding& finding : checkDescription(accepted("<p>" + text + "</p>"))) {
        for (const std::string& kind : kinds) {
            if (finding.message.starts_with(kind)) {
                found.insert(kind);
            }
        }
    }
    return found;
}

// Lines of real offers: the contact data in them named by kind, through
// every kind of space, and the product words that only look like it.
TEST(Checker, ContactDataByKindWithoutFalseAlarms) {
    // The entity &nbsp; and the spaces U+2009 and U+202F must separate digits as a blank does. The
    // abbreviation tel. also counts as a prompt while Telefon: gives the number alone. Skype needs
    // a name after it to be reported as an account: in a plain sentence it gives just the prompt.
    // The rows with an empty set hold product phrases close to the real ones.
    const std::vector<ContactCase> cases = {
        {"&nbsp;&nbsp;tel. 601 234 567, Sklep:&nbsp;www.sklep-abc.pl",
         {"Numer telefonu", "Adres strony", "Zachęta"}},
        {"Telefon:&nbsp;601&nbsp;234&nbsp;567", {"Numer telefonu"}},
        {"Telefon:\u2009601\u202F234\u2009567", {"Numer telefonu"}},
        {"Biuro czynne 8-16, tel. (22) 654 32 10", {"Numer telefonu", "Zachęta"}},
        {"Sklep stacjonarny: (058) 341-22-33", {"Numer telefonu"}},
        {"kom. 0601234567 (po 17)", {"Numer telefonu"}},
        {"Zamówienia: 0 601 22 33 44", {"Numer telefonu"}},
        {"Zamówienia 0601234567", {"Numer telefonu"}},
        {"Telefon 0 601 22 33 44", {"Numer telefonu"}},
        {"tel./fax 58 341 22 33", {"Numer telefonu", "Zachęta"}},
        {"Komórka: 512 345 678", {"Numer telefonu"}},
        {"GG: 1234567, pytania tylko przez Allegro", {"Numer Gadu-Gadu", "Zachęta"}},
        {"nr gadu-gadu 7654321", {"Numer Gadu-Gadu", "Zachęta"}},
        {"Skype: jan.kowalski", {"Skype", "Zachęta"}},
        {"skype jan_kowalski82", {"Skype", "Zachęta"}},
        {"Pisz na e-mail:&nbsp;sklep@example.pl", {"Adres e-mail", "Zachęta"}},
        {"Zapraszam do kontaktu", {"Zachęta"}},
        {"Zadzwoń, doradzimy", {"Zachęta"}},
        // Product words and numbers.
        {"Etui na telefon Samsung Galaxy S7", {}},
        {"Ładowarka do telefonu, kabel 1 m", {}},
        {"Kontaktron magnetyczny do drzwi", {}},
        {"Uchwyt telefonu na rower, obrót 360 stopni", {}},
        {"Smartfon 6,1 cala, pamięć 128 GB, telefony z Dual SIM", {}},
        {"Komoda 120 160 200 cm, 3 szuflady", {}},
        {"Hotel 601 234 567 metrów od plaży", {}},
        {"Skype dla firm nie jest w zestawie", {"Zachęta"}},
        {"Wymiary (30) 120 x 60 cm", {}},
        {"Rozmiary 0 120 30 40 50 cm", {}},
        {"Gramatura 80 g, format A4\u00A0(210 x 297 mm)", {}},
        {"Kabel GG-45 kat. 7, 10 m", {}},
        {"Kamera samochodowa, e-mailing w zestawie nie działa", {}},
    };
    for (const ContactCase& c : cases) {
        EXPECT_EQ(contactKinds(c.text), c.kinds) << c.text;
    }
}

} // namespace
} // namespace lotrix::marketplace
