/*
 * Checks the pieces of HTML that are put into an auction description: fixed tags, links, the
 * gallery marker and the panel code. The last two work on the form and add to the end of its
 * description.
 */
#include "editors/DescriptionInserts.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(DescriptionInserts, InsertTexts) {
    const struct {
        Insert insert;
        const char* text;
    } cases[] = {
        {Insert::AlignLeft, "<p align=\"left\">"},
        {Insert::Centre, "<p align=\"center\">"},
        {Insert::AlignRight, "<p align=\"right\">"},
        {Insert::Justify, "<p align=\"justify\">"},
        {Insert::NewLine, "<br>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(insertText(c.insert), c.text) << static_cast<int>(c.insert);
    }
}

TEST(DescriptionInserts, LinkAddressCannotLeaveItsAttribute) {
    // Only the address is escaped here. The title goes in as given, so "&quot;" does not become
    // "&amp;quot;" and the caller has to escape it beforehand.
    EXPECT_EQ(BuildLinkHtml("http://a.pl/?x=\"1\"&y=2", "A &quot;b&quot;"),
              "<a href=\"http://a.pl/?x=&quot;1&quot;&amp;y=2\">A &quot;b&quot;</a>");
}

TEST(DescriptionInserts, GalleryMarkerOnlyWhenTicked) {
    AuctionForm form;
    form.m_description = "opis";
    EXPECT_FALSE(insertDescriptionGallery(form));
    EXPECT_EQ(form.m_description, "opis");
    form.m_insertGallery = 1;
    EXPECT_TRUE(insertDescriptionGallery(form));
    EXPECT_EQ(form.m_description, "opis<br><br><tt><GALERIA></tt><br><br>");
}

// Applied twice on purpose: place 2 appends the code on each call without looking for an earlier
// copy, and the other places leave the description alone.
TEST(DescriptionInserts, PanelGoesIntoTheDescriptionOnlyInPlaceTwo) {
    for (int place = 0; place < 4; ++place) {
        AuctionForm form;
        form.m_description = "opis";
        form.m_panelCode = "<panel>";
        form.m_panelPlace = place;
        applyPanelPlace(form);
        applyPanelPlace(form);
        EXPECT_EQ(form.m_description, place == 2 ? "opis<panel><panel>" : "opis") << place;
    }
}

} // namespace
} // namespace lotrix
