/*
 * Checks how sections are edited as plain data: their layouts, the list operations, the photo
 * lists drawn from them and the byte count of their JSON. Layout and list functions work on
 * sections alone, while followPhotos rewrites the lists of a whole description and so has to run
 * again after its sections change. The byte count is compared with the JSON text itself, so the
 * two must keep the same escaping.
 */
#include "description/CompactJson.h"
#include "description/MarketplaceChecker.h"
#include "description/MarketplaceJson.h"
#include "description/SectionLayout.h"

#include <gtest/gtest.h>

namespace lotrix::marketplace {
namespace {

const Item kText = Item::text("<p>Opis</p>");
// One photo has a web address and the other a path on disk; followPhotos puts them in different
// lists.
const Item kPhoto1 = Item::image("https://img.example.pl/1.jpg");
const Item kPhoto2 = Item::localImage("/home/sprzedawca/2.jpg");

TEST(SectionLayout, EmptySectionsHaveTheirLayoutAndAreNamedAsTheSiteNamesThem) {
    const std::vector<std::pair<Layout, std::string>> expected = {
        {Layout::Text, "TEXT"},
        {Layout::Image, "IMAGE"},
        {Layout::ImageText, "IMAGE+TEXT"},
        {Layout::TextImage, "TEXT+IMAGE"},
        {Layout::ImageImage, "IMAGE+IMAGE"}};
    // A layout added to kLayouts without a row here stops the test, so none goes unchecked.
    ASSERT_EQ(kLayouts.size(), expected.size());
    for (const auto& [layout, name] : expected) {
        EXPECT_EQ(layoutName(layout), name);
        EXPECT_EQ(layoutOf(emptySection(layout)), layout) << name;
    }
    // Two texts, no items and three items match none of the five layouts, and layoutOf answers
    // with nullopt instead of the nearest one.
    EXPECT_EQ(layoutOf(Section{{kText, kText}}), std::nullopt);
    EXPECT_EQ(layoutOf(Section{}), std::nullopt);
    EXPECT_EQ(layoutOf(Section{{kPhoto1, kText, kPhoto1}}), std::nullopt);
}

// One change of layout: the section before, the layout asked for, the section after and the items
// with content that found no place in it.
struct LayoutCase {
    const char* name;
    Section from;
    Layout to;
    Section expected;
    std::vector<Item> dropped;
};

class LayoutChangeTest : public testing::TestWithParam<LayoutCase> {};

// Items are matched by kind and not by position. For "photoAndTextToText" the text is second in
// the old section, yet it fills the only place and the photo is reported as dropped.
TEST_P(LayoutChangeTest, KeepsWhatFitsAndNamesWhatDoesNot) {
    const LayoutCase& c = GetParam();
    const LayoutChange change = changeLayout(c.from, c.to);
    EXPECT_EQ(change.section, c.expected);
    EXPECT_EQ(change.dropped, c.dropped);
    EXPECT_EQ(layoutOf(change.section), c.to);
}

// Places with nothing to fill them get an empty item, as in "textGetsAPhoto". Of two photos the
// first is kept. An empty text that doesn't fit isn't reported, since nothing is lost with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutChangeTest,
    testing::Values(
        LayoutCase{"swapSides", {{kText, kPhoto1}}, Layout::ImageText, {{kPhoto1, kText}}, {}},
        LayoutCase{"textGetsAPhoto", {{kText}}, Layout::TextImage, {{kText, Item::image({})}}, {}},
        LayoutCase{"twoPhotosToOne", {{kPhoto1, kPhoto2}}, Layout::Image, {{kPhoto1}}, {kPhoto2}},
        LayoutCase{"photoAndTextToText", {{kPhoto1, kText}}, Layout::Text, {{kText}}, {kPhoto1}},
        LayoutCase{"emptyTextDroppedSilently",
                   {{Item::text({}), kPhoto1}},
                   Layout::Image,
                   {{kPhoto1}},
                   {}},
        LayoutCase{"textToTwoPhotos",
                   {{kText}},
                   Layout::ImageImage,
                   {{Item::image({}), Item::image({})}},
                   {kText}}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return row.param.name; });

TEST(SectionList, InsertMoveDuplicateRemove) {
    const Section a{{Item::text("<p>a</p>")}};
    const Section b{{kPhoto1}};
    const Section c{{Item::text("<p>c</p>"), kPhoto2}};
    std::vector<Section> sections;
    EXPECT_TRUE(insertSection(sections, 0, a));
    EXPECT_TRUE(insertSection(sections, 1, c));
    // Inserting at 1 puts b before c. An index equal to the size appends, as the two calls above
    // do, but 5 in a list of three is refused and leaves the list alone.
    EXPECT_TRUE(insertSection(sections, 1, b));
    EXPECT_FALSE(insertSection(sections, 5, a));
    EXPECT_EQ(sections, (std::vector<Section>{a, b, c}));

    // The target is the index in the finished list: a moved from 0 to 2 ends up last, not in front
    // of c.
    EXPECT_TRUE(moveSection(sections, 0, 2));
    EXPECT_EQ(sections, (std::vector<Section>{b, c, a}));
    EXPECT_TRUE(moveSection(sections, 2, 0));
    EXPECT_EQ(sections, (std::vector<Section>{a, b, c}));
    // Unlike insertion, a move can't name the index just past the end.
    EXPECT_FALSE(moveSection(sections, 0, 3));

    // The copy goes right after its original.
    EXPECT_TRUE(duplicateSection(sections, 1));
    EXPECT_EQ(sections, (std::vector<Section>{a, b, b, c}));
    EXPECT_FALSE(duplicateSection(sections, 4));

    EXPECT_TRUE(removeSection(sections, 0));
    EXPECT_FALSE(removeSection(sections, 3));
    EXPECT_EQ(sections, (std::vector<Section>{b, b, c}));
}

// At kMaxSections both ways of growing the list must refuse and leave the size as it was.
TEST(SectionList, NeverGrowsBeyondTheSitesLimit) {
    std::vector<Section> sections(kMaxSections, Section{{kText}});
    EXPECT_FALSE(insertSection(sections, 0, Section{{kText}}));
    EXPECT_FALSE(duplicateSection(sections, 0));
    EXPECT_EQ(sections.size(), kMaxSections);
}

TEST(Photos, FollowTheDescriptionWithLocalOnesToUpload) {
    MarketplaceDescription description;
    description.sections = {{{kPhoto1, kPhoto2}}, {{kText, kPhoto1}}, {{Item::image({})}}};
    // An entry without a path comes from the form and not from the description, so followPhotos
    // has to keep it.
    description.photosToUpload = {{"", "Galeria", "formularz"}};
    followPhotos(description);
    // The first photo is used in two sections but listed once, and the empty image adds no
    // address.
    EXPECT_EQ(description.images, std::vector<std::string>{kPhoto1.value});
    ASSERT_EQ(description.photosToUpload.size(), 2u);
    EXPECT_EQ(description.photosToUpload[0].note, "Galeria");
    EXPECT_EQ(description.photosToUpload[1].path, kPhoto2.value);

    // A photo taken out of the description leaves the lists too.
    description.sections.erase(description.sections.begin());
    // The first photo is still shown beside the text, so only the local one leaves its list.
    followPhotos(description);
    EXPECT_EQ(description.photosToUpload.size(), 1u);
    EXPECT_EQ(description.images, std::vector<std::string>{kPhoto1.value});

    // The local one is named at its place: it goes to the site when the offer is published.
    description.sections = {{{kPhoto2}}};
    followPhotos(description);
    const std::vector<Finding> findings = checkDescription(description);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].path, "sections[0].items[0]");
    EXPECT_EQ(findings[0].level, Finding::Level::Warning);
}

TEST(ByteCount, IsTheCompactJsonOfTheDescriptionObject) {
    // The count is of bytes, not letters: ż, ó, ł and ć take two each in UTF-8, and each escaped
    // quote counts its backslash as well.
    const std::vector<Section> sections = {{{Item::text("<p>Zażółć \"cytat\"</p>"), kPhoto1}}};
    const std::string expected =
        R"({"sections":[{"items":[{"type":"TEXT","content":"<p>Zażółć \"cytat\"</p>"},)"
        R"({"type":"IMAGE","url":"https://img.example.pl/1.jpg"}]}]})";
    EXPECT_EQ(countedBytes(sections), expected.size());
    EXPECT_EQ(countedBytes({}), std::string(R"({"sections":[]})").size());
}

// Broken UTF-8 is written as U+FFFD, and counted as written.
TEST(ByteCount, CountsBrokenUtf8AsTheExportWritesIt) {
    MarketplaceDescription description;
    // The first text holds a lone lead byte, a byte UTF-8 never uses, a backslash, a control
    // character and a three-byte sequence cut short; the second is valid and has a quote to
    // escape.
    description.sections = {{{Item::text("<p>a\xC5 b\xFF\\\x01 \xE2\x82</p>")}},
                            {{Item::text("<p>Łódź\"</p>")}}};
    const std::string json = exportJson(description);
    constexpr std::string_view kOpening = R"({"images":[],"description":)";
    ASSERT_TRUE(json.starts_with(kOpening)) << json;
    EXPECT_NE(json.find("\xEF\xBF\xBD"), std::string::npos) << json;
    // Without the opening and the two bytes that follow the description object, what remains is
    // that object alone, which is what countedBytes measures.
    EXPECT_EQ(countedBytes(description.sections), json.size() - kOpening.size() - 2) << json;
}

} // namespace
} // namespace lotrix::marketplace
