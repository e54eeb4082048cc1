/*
 * Checks the fragments for the top of the generated page one builder at a time: transitions,
 * background, banner, page styles and link styles. A test changes the fixture's form, calls a
 * builder on it and compares the returned text, blanks included. Refusals are seen through the
 * recording sink handed to the generator. A form is reused inside a test, so fields set by an
 * earlier step carry over unless they are set again.
 */
#include "GeneratorTestForm.h"
#include "generator/PageGenerator.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

class HeadBuildersTest : public ::testing::Test {
protected:
    test::RecordingMessageSink sink;
    // Must stay below sink: members are initialised in declaration order, and the generator is
    // constructed with that sink.
    PageGenerator generator{sink};
    AuctionForm form = test::colouredForm();
};

// Effect 1 gives blendTrans, 2 to 25 give revealTrans with the number lowered by two (12 becomes
// Transition=10), and numbers outside 1 to 25 give no tag. The duration is copied as typed, even
// when it is empty or not a number.
TEST_F(HeadBuildersTest, TransitionTagByEffect) {
    struct Case {
        int effect;
        const char* duration;
        const char* expected;
    };
    const Case cases[] = {
        {0, "1.0", ""},
        {1, "2", "<meta http-equiv=\"Page-Enter\" content=\"blendTrans(Duration=2)\">"},
        {1, "", "<meta http-equiv=\"Page-Enter\" content=\"blendTrans(Duration=)\">"},
        {2, "1.0",
         "<meta http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=1.0,Transition=0)\">"},
        {12, "abc",
         "<meta http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=abc,Transition=10)\">"},
        {25, "",
         "<meta http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=,Transition=23)\">"},
        {26, "1.0", ""},
        {-1, "1.0", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageGenerator::TransitionTag("Page-Enter", c.effect, c.duration), c.expected)
            << c.effect;
    }
}

// The four slots stand in the order page enter, page exit, site enter, site exit. A blank goes
// before each slot whether or not it is filled, so no effects at all give four blanks, and a page
// enter tag followed by a site exit tag has three between them.
TEST_F(HeadBuildersTest, TransitionsKeepOneBlankBeforeEachSlot) {
    applyStartTexts(form);
    EXPECT_EQ(generator.BuildTransitions(form), "    ");

    form.m_pageEnterCombo = 1;
    form.m_pageEnterTime = "2";
    form.m_siteExitCombo = 25;
    EXPECT_EQ(generator.BuildTransitions(form),
              " <meta http-equiv=\"Page-Enter\" content=\"blendTrans(Duration=2)\">   <meta "
              "http-equiv=\"Site-Exit\" content=\"revealTrans(Duration=1.0,Transition=23)\">");

    // The form still holds the first round's choices, so both go back to 0 before the two middle
    // slots are tested alone.
    form.m_pageEnterCombo = 0;
    form.m_siteExitCombo = 0;
    form.m_pageExitCombo = 3;
    form.m_siteEnterCombo = 4;
    form.m_siteEnterTime = "0.5";
    EXPECT_EQ(
        generator.BuildTransitions(form),
        "  <meta http-equiv=\"Page-Exit\" content=\"revealTrans(Duration=1.0,Transition=1)\"> "
        "<meta http-equiv=\"Site-Enter\" "
        "content=\"revealTrans(Duration=0.5,Transition=2)\"> ");
}

// Entry 0 writes nothing, the stock entries up to 20 load a script whose query carries the entry
// number, and 21 puts the user's own address in a body tag. Stock entries ignore the own address,
// an empty objects address leaves a path starting at the slash, and the percent sign in the last
// row must come through unchanged.
TEST_F(HeadBuildersTest, BackgroundByEntry) {
    struct Case {
        int entry;
        const char* objectsUrl;
        const char* ownUrl;
        const char* expected;
    };
    const Case cases[] = {
        {0, "http://o", "tlo.jpg", ""},
        {5, "http://o", "tlo.jpg", "<script src=\"http://o/obiekty.php?t=t5.gif\"></script>"},
        {5, "", "", "<script src=\"/obiekty.php?t=t5.gif\"></script>"},
        {20, "http://o", "", "<script src=\"http://o/obiekty.php?t=t20.gif\"></script>"},
        {21, "http://o", "", " <body background=\"\">"},
        {21, "http://o", "C:\\tło 100%.jpg", " <body background=\"C:\\tło 100%.jpg\">"},
    };
    for (const Case& c : cases) {
        form.m_backgroundCombo = c.entry;
        form.m_objectsUrl = c.objectsUrl;
        form.m_backgroundUrl = c.ownUrl;
        EXPECT_EQ(generator.BuildBackground(form), c.expected) << c.entry;
    }
}

// Stock entries ignore the own address, so "x.txt" at 16 raises no message. Entry 17 picks the
// markup by the file ending, compared with case: gif, bmp and jpg become an image, swf an embedded
// object. Another ending, upper case or an empty address is refused with one message, and the
// fragment falls back to the stock script with number 17.
TEST_F(HeadBuildersTest, BannerByEntryAndOwnFileEnding) {
    const std::string wrongFormat =
        "Błędny format pliku bannera. Obsługiwane formaty: gif, jpg, bmp, swf.";
    struct Case {
        int entry;
        const char* ownUrl;
        const char* code;
        bool refused;
    };
    const Case cases[] = {
        {3, "", "<script src=\"http://o/obiekty.php?b=a3.swf\"></script>", false},
        {16, "x.txt", "<script src=\"http://o/obiekty.php?b=a16.swf\"></script>", false},
        {17, "http://b/ban.gif", "<img src=\"http://b/ban.gif\">", false},
        {17, "ban.bmp", "<img src=\"ban.bmp\">", false},
        {17, "ban.jpg", "<img src=\"ban.jpg\">", false},
        {17, "ban.swf",
         " <OBJECT> <EMBED src=\"ban.swf\" quality=high  WIDTH=550 HEIGHT=130> </EMBED> </OBJECT> ",
         false},
        {17, "ban.SWF", "<script src=\"http://o/obiekty.php?b=a17.swf\"></script>", true},
        {17, "ban.jpeg", "<script src=\"http://o/obiekty.php?b=a17.swf\"></script>", true},
        {17, "", "<script src=\"http://o/obiekty.php?b=a17.swf\"></script>", true},
    };
    form.m_objectsUrl = "http://o";
    for (const Case& c : cases) {
        // The sink keeps adding to its list, so messages from the row before would otherwise be
        // compared here too.
        sink.messages.clear();
        form.m_bannerCombo = c.entry;
        form.m_bannerUrl = c.ownUrl;
        EXPECT_EQ(generator.BuildBanner(form),
                  std::string(" <tr> <td height=\"77\"> <p align=\"center\"> ") + c.code +
                      " </td> </tr> <tr> <td height=\"77\"> </td> </tr> </table> ")
            << c.ownUrl;
        // Comparing whole lists also catches a second message, or one raised for an accepted file.
        const std::vector<test::RecordedMessage> expected =
            c.refused ? std::vector<test::RecordedMessage>{{kProgramCaption, wrongFormat}}
                      : std::vector<test::RecordedMessage>{};
        EXPECT_EQ(sink.messages, expected) << c.ownUrl;
    }
}

// With entry 0 the address is not judged: the upper-case ending, refused under entry 17, raises no
// message here.
TEST_F(HeadBuildersTest, NoBannerLeavesTheFragmentEmpty) {
    form.m_bannerCombo = 0;
    form.m_bannerUrl = "ban.SWF";
    EXPECT_EQ(generator.BuildBanner(form), "");
    EXPECT_TRUE(sink.messages.empty());
}

// The test leaves the gradient option as the form sets it up, which is on. Table cells run from
// FILL to BORDER, the footer from BORDER to a fixed colour.
TEST_F(HeadBuildersTest, StyleSheetWithGradient) {
    const std::string sheet = generator.BuildStyleSheet(form);
    const std::string filter = "filter: progid:DXImageTransform.Microsoft.Gradient("
                               "startColorstr=FILL, endColorstr=BORDER, GradientType=1);";
    EXPECT_TRUE(sheet.starts_with("<STYLE> .form {border: #5e5eae 1px solid; background-color: "
                                  "; border: 1px solid;} .nocolor-link9 {color: #ffffff;} "
                                  ".table_info {color: TEXT; background-color: FILL; border: "
                                  "BORDER 1px solid; " +
                                  filter +
                                  "} .li_mini {color: TEXT;} .white {color: TEXT; "
                                  "background-color: FILL; " +
                                  filter + "} "));
    EXPECT_NE(sheet.find(".footer-background {   background-color: BORDER; "
                         "filter: progid:DXImageTransform.Microsoft.Gradient(startColorstr=BORDER, "
                         "endColorstr=#FFCC00, GradientType=1); } bid-hist {color: TEXT; border: "
                         "BORDER 1px solid; background-color: FILL}</style> "),
              std::string::npos);
    EXPECT_TRUE(sheet.ends_with("}</style> "));
}

// With the gradient off the filter text vanishes but the blanks around it stay, which is why the
// footer rule has two blanks before its closing brace.
TEST_F(HeadBuildersTest, StyleSheetWithoutGradientKeepsScrollbarColours) {
    form.m_gradient = 0;
    const std::string sheet = generator.BuildStyleSheet(form);
    EXPECT_EQ(sheet.find("filter"), std::string::npos);
    // The finished sheet has no percent sign of its own, so one found here would be left over from
    // a template.
    EXPECT_EQ(sheet.find('%'), std::string::npos);
    // The entries are searched for one by one, so their order in the sheet is not checked.
    for (const char* rule : {
             ".table_info {color: TEXT; background-color: FILL; border: BORDER 1px solid; } ",
             ".white {color: TEXT; background-color: FILL; } .headcolor-f {color: HEAD; "
             "background-color: BORDER; border : 1px solid;} .small {color: TEXT;} ",
             ".small-bold {color: BORDER;} .smaller {color: ;} .bold10 {color: TEXT;} .normal10 "
             "{color: BORDER;} .it-main {color: HEAD; background-color: BORDER; border: BORDER 1px "
             "solid;} ",
             ".it-td-r {color: TEXT; background-color: FILL; border: ;} .item-page {color: HEAD; "
             "background-color: BORDER;} .bid-info-vdot {background-color: BORDER;} .form-submit "
             "{color: TEXT; background-color: FILL; border: BORDER 1px solid;} ",
             ".navbar-background {background-color: BORDER; border: BORDER 1px solid; } ",
             ".it-td {color: TEXT; background-color: FILL ; border: ; } ",
             ".nocolor-ltb-f {border: BG 0px solid;} ",
             "BODY {color: ; background-color: BG; border: 1px solid; ;SCROLLBAR-FACE-COLOR: "
             "BORDER; SCROLLBAR-HIGHLIGHT-COLOR: BORDER; SCROLLBAR-SHADOW-COLOR: BORDER; "
             "SCROLLBAR-3DLIGHT-COLOR: HEAD; SCROLLBAR-ARROW-COLOR: HEAD; SCROLLBAR-TRACK-COLOR: "
             "HEAD; SCROLLBAR-DARKSHADOW-COLOR: HEAD; } ",
             "A:VISITED {color:VLINK;} .header-td-img {background-color: BG;} A:LINK {color: "
             "ALINK;} ",
             ".bid-win {color: HEAD; background-color: BORDER} .bid-info-hdot {background-color: "
             "BORDER;} .footer-background {   background-color: BORDER;  } ",
         }) {
        EXPECT_NE(sheet.find(rule), std::string::npos) << rule;
    }
}

// The fragment is empty unless the option is set. Plain and active links share ALINK, visited ones
// take VLINK, and hovering switches to HEAD on a BORDER background.
TEST_F(HeadBuildersTest, LinkStyleSheetOnlyWhenAsked) {
    EXPECT_EQ(generator.BuildLinkStyleSheet(form), "");
    form.m_highlightLinks = 1;
    EXPECT_EQ(generator.BuildLinkStyleSheet(form),
              " <STYLE TYPE=\"text/css\"> P  {}  H1  {}  H2  {}  H3  {}  A  { color : ALINK; "
              "text-decoration : underline; }  A:Visited  { color : VLINK; text-decoration : "
              "underline; }  A:Active  { color : ALINK; text-decoration : underline; }  A:Hover  "
              "{ color : HEAD; text-decoration : none; background : BORDER; }  BODY  {} </STYLE> ");
}

} // namespace
} // namespace lotrix
