/*
 * Checks the built-in colour schemes against a fixture table and shows how a scheme moves into and
 * out of an auction form. applySchemePreset writes the colours of a numbered scheme into the form,
 * schemeOf reads them back in scheme order, and applyColourScheme writes such a list into another
 * form.
 */
#include "form/SchemePresets.h"

#include "support/TestDataDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lotrix {
namespace {

// Every built-in scheme against the list of schemes kept as a fixture: the
// entry's name, then its ten colours in scheme order.
TEST(SchemePresets, EveryEntryHasTheNameAndColoursOfTheSchemeList) {
    const auto rows = test::fixtureTable("colour/fixtures/scheme_colours.tsv");
    ASSERT_EQ(rows.size(), std::size_t{kSchemePresetCount});
    for (const auto& row : rows) {
        // A row holds the index, the name and then the colours, so colour k of the scheme stands
        // in cell 2 + k.
        ASSERT_EQ(row.size(), 2 + kSchemeColourCount);
        const int index = std::stoi(row[0]);
        EXPECT_EQ(choices::kSchemeItems[index], row[1]);
        AuctionForm form;
        ASSERT_TRUE(applySchemePreset(form, index));
        const ColourScheme scheme = schemeOf(form);
        for (std::size_t k = 0; k < kSchemeColourCount; ++k) {
            EXPECT_EQ(scheme[k], row[2 + k]) << row[1] << " colour " << k + 1;
        }
    }
    EXPECT_STREQ(choices::kSchemeItems[kOwnSchemeEntry], "własny");
    // The other way round: the list is the fixture's names and "własny", and
    // there is no built-in scheme beyond the fixture's.
    std::vector<std::string> names;
    for (const auto& row : rows) {
        // The indices have to run 0, 1, 2 … in row order, otherwise the list of names built here
        // would be compared in the wrong order.
        EXPECT_EQ(std::stoi(row[0]), static_cast<int>(names.size()));
        names.push_back(row[1]);
    }
    names.emplace_back("własny");
    EXPECT_EQ(std::vector<std::string>(std::begin(choices::kSchemeItems),
                                       std::end(choices::kSchemeItems)),
              names);
    AuctionForm form;
    // The first index after the built-in schemes belongs to "własny", which has no stored colours
    // to apply.
    EXPECT_FALSE(applySchemePreset(form, static_cast<int>(rows.size())));
}

// "brązowy" has ten different colours, so it shows which field each goes to.
TEST(SchemePresets, ApplyingSetsEachFieldInSchemeOrder) {
    AuctionForm form;
    // A field that is no colour, set beforehand to show that applying a scheme leaves it alone.
    form.m_mainHeader = "kept";
    ASSERT_TRUE(applySchemePreset(form, 1));
    EXPECT_EQ(form.m_bgColour, "#8A504D");
    EXPECT_EQ(form.m_activeLinkColour, "#FFC77B");
    EXPECT_EQ(form.m_visitedLinkColour, "#BC3803");
    EXPECT_EQ(form.m_tableTextColour, "#FFF5CB");
    EXPECT_EQ(form.m_tableBorderColour, "#FFA979");
    EXPECT_EQ(form.m_mainHeaderBgColour, "#EFA984");
    EXPECT_EQ(form.m_mainHeaderColour, "#7C3624");
    EXPECT_EQ(form.m_headerTextColour, "#956E58");
    EXPECT_EQ(form.m_tableFillColour, "#8B513F");
    EXPECT_EQ(form.m_descColour, "#FFCC00");
    EXPECT_EQ(form.m_mainHeader, "kept");
}

// In this scheme the table text and the description share "#FEE5CA"; the repeated value is
// intended.
TEST(SchemePresets, Kremowy2RepeatsColours) {
    AuctionForm form;
    ASSERT_TRUE(applySchemePreset(form, 7));
    EXPECT_EQ(form.m_bgColour, "#FFFAEE");
    EXPECT_EQ(form.m_tableTextColour, "#FEE5CA");
    EXPECT_EQ(form.m_descColour, "#FEE5CA");
}

TEST(SchemePresets, IndexOutsideTheBuiltInSchemesChangesNothing) {
    for (const int index : {-1, kOwnSchemeEntry, 99}) {
        AuctionForm form;
        // One colour is set and the others are left empty, so both an overwritten field and a
        // partly applied scheme would be noticed.
        form.m_bgColour = "#123456";
        EXPECT_FALSE(applySchemePreset(form, index));
        EXPECT_EQ(form.m_bgColour, "#123456");
        EXPECT_TRUE(form.m_descColour.empty());
    }
}

TEST(ColourScheme, ReadsAndWritesTheTenFieldsInOrder) {
    AuctionForm form;
    applySchemePreset(form, 0);
    const ColourScheme scheme = schemeOf(form);
    EXPECT_EQ(scheme.front(), "#E6E9EF");
    EXPECT_EQ(scheme.back(), "#273D82");

    AuctionForm other;
    applyColourScheme(other, scheme);
    EXPECT_EQ(schemeOf(other), scheme);
    // If reading and writing shared the same wrong order, the round trip would still match. A
    // fixed value in a named field catches that.
    EXPECT_EQ(other.m_mainHeaderColour, "#7788A6");
}

} // namespace
} // namespace lotrix
