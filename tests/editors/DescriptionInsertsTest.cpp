/*
 * Checks the pieces of HTML that the description commands insert. Button texts and links are
 * returned as strings, while the gallery marker and the panel code are appended to m_description
 * of the form passed in.
 */
#include "editors/DescriptionInserts.h"

#include "form/ControlIds.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

namespace mw = ids::mainWindow;

TEST(DescriptionInserts, ButtonTexts) {
    const struct {
        int control;
        const char* text;
    } cases[] = {
        {mw::kAlignLeftButton, "<p align=\"left\">"},
        {mw::kCentreButton, "<p align=\"center\">"},
        {mw::kAlignRightButton, "<p align=\"right\">"},
        {mw::kJustifyButton, "<p align=\"justify\">"},
        {mw::kNewLineButton, "<br>"},
        {mw::kAddLinkButton, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(insertButtonText(c.control), c.text) << c.control;
    }
}

TEST(DescriptionInserts, LinkAddressCannotLeaveItsAttribute) {
    // The address is escaped here, but the title goes in as given. The caller has to escape the
    // title first, and doing it again here would turn &quot; into &amp;quot;.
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

TEST(DescriptionInserts, PanelGoesIntoTheDescriptionOnlyInPlaceTwo) {
    for (int place = 0; place < 4; ++place) {
        AuctionForm form;
        form.m_description = "opis";
        form.m_panelCode = "<panel>";
        form.m_panelPlace = place;
        applyPanelPlace(form);
        // The second call shows that nothing guards against repeats: in place 2 the panel code is
        // appended once per call.
        applyPanelPlace(form);
        EXPECT_EQ(form.m_description, place == 2 ? "opis<panel><panel>" : "opis") << place;
    }
}

} // namespace
} // namespace lotrix
