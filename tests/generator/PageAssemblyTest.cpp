/*
 * Checks how whole pages are put together: which fragments appear for a given form, in what order,
 * and that building again gives the same result. Many expected pages are composed from the
 * generator's own fragment builders plus the fixed markup below, so those tests pin order and
 * presence rather than the wording of the fragments. The order is styles, background, transitions,
 * optional scripts, link styles, keywords, banner table, banner, header and then the layout
 * section. An empty main header stops the build with a message.
 */
#include "GeneratorTestForm.h"
#include "LayoutTestSupport.h"
#include "form/PageLayout.h"
#include "generator/PageGenerator.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

const std::string kBannerTable = " <table cellpadding=0 cellspacing=0 align=center "
                                 "width=\"97%\"> <tr> <td height=\"77\"> </td> </tr>";
const std::string kMenuScript =
    " <head> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> function display(us, ile) "
    "{ if (document.getElementById) document.getElementById(us).style.display = ile; else if "
    "(document.all) document.all[us].style.display = ile; } </SCRIPT> </head> ";
const std::string kHiddenGallery =
    "<SCRIPT>function display(id, co){if (document.getElementById) "
    "document.getElementById(id).style.display = co;  else if (document.all) "
    "document.all[id].style.display = co;}</SCRIPT><DIV ID=\"gg\"><GALERIA></DIV><SCRIPT>display('"
    "gg','none');</SCRIPT>";
const std::string kPanelSpacer = "<table height=50><tr><td height=50>&nbsp</td></tr></table>";

// Takes the value as it should stand in the attribute, so callers pass quotes already escaped.
std::string keywordsMeta(const std::string& value) {
    return " <META NAME=\"Keywords\" CONTENT=\"" + value + "\"> ";
}

class PageAssemblyTest : public ::testing::Test {
protected:
    // The page up to the banner table for a form whose right-click, menu,
    // gallery and link options are all off.
    std::string plainHead(const AuctionForm& form, const std::string& keywords = "") const {
        // The keywords tag is written even when there are no keywords, hence the empty default.
        return generator.BuildStyleSheet(form) + generator.BuildBackground(form) +
               generator.BuildTransitions(form) + keywordsMeta(keywords);
    }

    // The page of a form that must be built.
    std::string built(const AuctionForm& form) const {
        std::optional<std::string> page = generator.BuildPage(form);
        // An ASSERT macro needs a function returning void, so a missing page is recorded here and
        // an empty string returned, which lets the caller's checks run on.
        EXPECT_TRUE(page.has_value());
        return page.value_or(std::string());
    }

    test::RecordingMessageSink sink;
    PageGenerator generator{sink};
};

// The test is for an empty string, not a blank one: a single space is accepted and shows up inside
// the header's font element.
TEST_F(PageAssemblyTest, EmptyMainHeaderIsRefusedAndChangesNothing) {
    AuctionForm form = test::colouredForm();
    form.m_mainHeader.clear();
    EXPECT_EQ(generator.BuildPage(form), std::nullopt);
    EXPECT_EQ(sink.messages, (std::vector<test::RecordedMessage>{
                                 {"Informacja", "Pole \"Nagłówek główny\" nie może być puste!"}}));

    sink.messages.clear();
    form.m_mainHeader = " ";
    EXPECT_NE(built(form).find("size=7> </font>"), std::string::npos);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(PageAssemblyTest, EverythingOffAndNoLayout) {
    AuctionForm form = test::colouredForm(kNoLayout);
    applyStartTexts(form);
    EXPECT_EQ(generator.BuildTransitions(form), "    ");
    EXPECT_EQ(generator.BuildBackground(form), "");
    EXPECT_EQ(generator.BuildBanner(form), "");
    const std::string header = generator.BuildHeaderBlock(form);
    // With no layout the page ends right after the header block, and nothing stands between the
    // banner table and that block.
    EXPECT_EQ(built(form), plainHead(form) + kBannerTable + header);
    EXPECT_TRUE(header.starts_with(" <table cellpadding=0 cellspacing=0 align=center "
                                   "width=97% bgcolor=MAINBG>"));
    EXPECT_TRUE(generator.BuildStyleSheet(form).starts_with("<STYLE> .form"));
}

TEST_F(PageAssemblyTest, OptionalHeadPiecesInTheirPlaces) {
    AuctionForm form = test::colouredForm(static_cast<int>(PageLayout::PopOutMenus));
    form.m_blockRightClick = 1;
    form.m_rightClickText = "Nie kopiuj!";
    form.m_photoDlg.m_galleryPicturesUsed = "tak";
    form.m_highlightLinks = 1;
    form.m_backgroundCombo = 2;
    form.m_bannerCombo = 1;
    const std::string background = generator.BuildBackground(form);
    const std::string banner = generator.BuildBanner(form);
    // The scripts for right click, menu and gallery stand between the transitions and the link
    // styles, in this order.
    const std::string head =
        generator.BuildStyleSheet(form) + background + generator.BuildTransitions(form) +
        "<SCRIPT language=JavaScript> function click() { if (event.button==2) { alert('Nie "
        "kopiuj!') } } document.onmousedown=click </SCRIPT>" +
        kMenuScript + kHiddenGallery + generator.BuildLinkStyleSheet(form) + keywordsMeta("") +
        kBannerTable + banner + generator.BuildHeaderBlock(form);
    // Only the beginning is compared, since the layout's own section follows the header.
    EXPECT_TRUE(built(form).starts_with(head));
    EXPECT_FALSE(background.empty());
    EXPECT_FALSE(banner.empty());
}

TEST_F(PageAssemblyTest, MenuScriptOnlyInThePopOutLayout) {
    for (int layout = kNoLayout; layout <= static_cast<int>(PageLayout::Custom); ++layout) {
        AuctionForm form = test::colouredForm(layout);
        const std::string page = built(form);
        // The pop-out layout is number 4. The loop starts at kNoLayout, so a page without a layout
        // is covered too.
        EXPECT_EQ(test::countOf(page, kMenuScript), layout == 4 ? 1U : 0U) << layout;
    }
}

// The comparison is exact: other case, a trailing blank or an empty string all count as no
// gallery.
TEST_F(PageAssemblyTest, HiddenGalleryOnlyForExactlyTak) {
    for (const char* used : {"nie", "TAK", "tak ", ""}) {
        AuctionForm form = test::colouredForm();
        form.m_photoDlg.m_galleryPicturesUsed = used;
        const std::string page = built(form);
        EXPECT_EQ(page.find("<DIV ID=\"gg\">"), std::string::npos) << used;
    }
}

TEST_F(PageAssemblyTest, RightClickMessageIsEscapedForTheScript) {
    AuctionForm form = test::colouredForm(kNoLayout);
    form.m_blockRightClick = 1;
    form.m_rightClickText = "Don't\r\ncopy C:\\ </SCRIPT>";
    std::string page = built(form);
    // The apostrophe and the backslash each get a backslash, CR LF becomes a single \n escape, and
    // the slash of the closing tag is escaped because the HTML parser would end the script there,
    // even inside a string.
    EXPECT_NE(page.find("{ alert('Don\\'t\\ncopy C:\\\\ <\\/SCRIPT>') } }"), std::string::npos);

    form.m_rightClickText = "<!--<script>";
    page = built(form);
    // A comment opener followed by a script tag puts the HTML parser in a state where the next
    // closing script tag no longer ends the script. The opener's first character is therefore
    // written as \x3C, which JavaScript reads back as the same character.
    EXPECT_NE(page.find("{ alert('\\x3C!--<script>') } }"), std::string::npos);
    EXPECT_EQ(page.find("<!--<script>"), std::string::npos);
}

// With the option on, the keywords go to two places: the meta tag, with quotes escaped, and
// visible text, with quotes as typed. With it off, the stored words are left out but the meta tag
// stays, with empty content.
TEST_F(PageAssemblyTest, KeywordsOnlyWhileTheOptionIsOn) {
    AuctionForm form = test::colouredForm(static_cast<int>(PageLayout::Rows));
    form.m_keywords = "rower \"góral\" 26";
    std::string page = built(form);
    EXPECT_EQ(test::countOf(page, keywordsMeta("")), 1U);
    EXPECT_EQ(page.find("góral"), std::string::npos);

    form.m_keywordsOn = 1;
    page = built(form);
    EXPECT_EQ(test::countOf(page, keywordsMeta("rower &quot;góral&quot; 26")), 1U);
    EXPECT_NE(page.find("face=Arial color=FILL>rower \"góral\" 26</font>"), std::string::npos);
}

TEST_F(PageAssemblyTest, PanelByPlace) {
    struct Case {
        int panelOn;
        int place;
        std::size_t count;
    };
    // Place 0 puts the panel before the banner table, 1 puts it after that table with a spacer
    // behind, and 3 puts it at the very end with a spacer in front. Place 2 writes no panel, and
    // neither does any place tried with the option off.
    for (const Case c : {Case{1, 0, 1}, Case{1, 1, 1}, Case{1, 2, 0}, Case{1, 3, 1}, Case{0, 0, 0},
                         Case{0, 3, 0}}) {
        AuctionForm form = test::colouredForm(static_cast<int>(PageLayout::Centred));
        form.m_panelCode = "<PANEL>";
        form.m_panelOn = c.panelOn;
        form.m_panelPlace = c.place;
        const std::string page = built(form);
        EXPECT_EQ(test::countOf(page, "<PANEL>"), c.count) << c.panelOn << c.place;
        if (c.count == 0) {
            continue;
        }
        switch (c.place) {
        case 0:
            EXPECT_TRUE(page.starts_with(plainHead(form) + "<PANEL>" + kBannerTable));
            break;
        case 1:
            EXPECT_TRUE(
                page.starts_with(plainHead(form) + kBannerTable + "<PANEL>" + kPanelSpacer));
            break;
        // Of the cases above just place 3 arrives here, because place 2 has count 0 and has
        // already left the round.
        default:
            EXPECT_TRUE(
                page.ends_with(generator.BuildDescriptionBlock(form) + kPanelSpacer + "<PANEL>"));
            break;
        }
    }
}

TEST_F(PageAssemblyTest, LayoutSectionFollowsTheHeader) {
    for (int layout = 0; layout <= static_cast<int>(PageLayout::Custom); ++layout) {
        AuctionForm form = test::colouredForm(layout);
        EXPECT_TRUE(built(form).ends_with(generator.BuildHeaderBlock(form) +
                                          generator.BuildLayoutSection(form)))
            << layout;
    }
}

// The parts the page mode writes make the same page, with the description
// in it once, in every layout and without one (no description then).
TEST_F(PageAssemblyTest, PartsMakeThePageWithTheDescriptionOnce) {
    const std::string description = "<p>Opis roweru: rama 19\", koła 29\"</p>";
    for (int layout = kNoLayout; layout <= static_cast<int>(PageLayout::Custom); ++layout) {
        AuctionForm form = test::colouredForm(layout);
        form.m_description = description;
        form.m_leftSeller = 1;
        form.m_rightTerms = 1;
        const std::optional<PageParts> parts = generator.BuildPageParts(form);
        ASSERT_TRUE(parts.has_value());
        EXPECT_EQ(parts->text.find(description), std::string::npos) << layout;
        std::string joined;
        // The pieces include the given description at its place, so joining them in order must
        // equal what BuildPage returns.
        for (const std::string_view piece : parts->pieces(description)) {
            joined += piece;
        }
        const std::string page = built(form);
        EXPECT_EQ(joined, page) << layout;
        const std::size_t first = page.find(description);
        EXPECT_EQ(first != std::string::npos, layout != kNoLayout) << layout;
        // Without a layout first is npos, and first + 1 wraps to 0, so the search covers the whole
        // page again.
        EXPECT_EQ(page.find(description, first + 1), std::string::npos) << layout;
    }
}

// The values hold placeholders, doubled percent signs and markup characters. Header, description
// and terms must come through without being formatted again or escaped.
TEST_F(PageAssemblyTest, UserTextsReachThePageLiterally) {
    AuctionForm form = test::colouredForm(static_cast<int>(PageLayout::Rows));
    form.m_mainHeader = "Zniżka 50%% %s %d \\n";
    form.m_description = "<b>100%</b> %s";
    form.m_terms = "'\"&<";
    const std::string page = built(form);
    for (const char* text : {">Zniżka 50%% %s %d \\n</font>", "<b>100%</b> %s", ">'\"&<</font>"}) {
        EXPECT_NE(page.find(text), std::string::npos) << text;
    }
}

TEST_F(PageAssemblyTest, RepeatedBuildsGiveIdenticalPages) {
    AuctionForm form = test::colouredForm(static_cast<int>(PageLayout::Custom));
    form.m_description = std::string(200000, 'x');
    form.m_leftSeller = 1;
    form.m_rightTerms = 1;
    form.m_terms = "Regulamin";
    const std::string first = built(form);
    EXPECT_EQ(built(form), first);

    // A generator that built a longer page before gives the same short page
    // as a fresh one.
    const AuctionForm small = test::colouredForm(kNoLayout);
    const std::string shortPage = built(small);
    test::RecordingMessageSink otherSink;
    const PageGenerator other{otherSink};
    EXPECT_EQ(other.BuildPage(small), shortPage);
}

} // namespace
} // namespace lotrix
