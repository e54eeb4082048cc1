/*
 * Checks the section built for layout 4, where the seller, contact, account, terms and shipping
 * parts are menus that open under the mouse. Each test fills a form, passes it through build() to
 * BuildLayoutSection and compares the whole text or telling pieces of it. The menus carry the ids
 * m0 to m4, and the script call that hides a menu on loading marks that it was built. Messages
 * from the generator land in the fixture's sink, where a test can count them.
 */
#include "GeneratorTestForm.h"
#include "LayoutTestSupport.h"
#include "generator/PageGenerator.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

// Gives the end of the script that first hides a menu. The closing script tag is part of it
// because the onmouseout attribute holds the same display call with 'none'; without the tag each
// menu would match twice.
std::string hideMenu(const char* id) {
    return std::string("display('") + id + "','none'); </SCRIPT> ";
}

class PopOutMenuLayoutTest : public ::testing::Test {
protected:
    std::string build(const AuctionForm& form) const { return generator.BuildLayoutSection(form); }

    // Declared before the generator, which is constructed from it; members are initialized in the
    // order of declaration.
    test::RecordingMessageSink sink;
    PageGenerator generator{sink};
};

// With no optional part filled, the row holds m0 alone and is 25% wide, between a spacer of height
// 80 and one of height 50.
TEST_F(PopOutMenuLayoutTest, SellerMenuAlone) {
    AuctionForm form = test::bareForm(4);
    const std::string page = build(form);
    // The tail comes from the generator itself, so this comparison pins the menu row and the
    // joint, not the wording of the description.
    EXPECT_EQ(
        page,
        " <table cellpadding=0 cellspacing=0 align=center width=97% "
        "height=80><tr><td height=40>&nbsp;</td></tr></table> <table cellpadding=0 cellspacing=0 "
        "align=center width=25% height=20><tr> <td valign=top width=100%>  <TABLE WIDTH=100% "
        "BORDER=1 CELLSPACING=0 CELLPADDING=0 bordercolor=BORDER "
        "onmouseover=\"display('m0','block')\" "
        "onmouseout=\"display('m0','none')\"> <TR> <TD> <TABLE BGCOLOR=\"navy\" WIDTH=\"100%\" "
        "BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR> <TD ALIGN=\"center\" "
        "style=\"padding: 2px; cursor: default\" valign=center align=center bgcolor=BORDER> <FONT "
        "face=Arial size=2 COLOR=HEAD> <B>O sprzedającym</B> </FONT> </A> </TABLE> <DIV ID=\"m0\"> "
        "<TABLE BGCOLOR=FILL WIDTH=100% BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR> <TD "
        "style=\"padding: 5px\" align=center valign=center> <font face=Arial size=2> <BR> <A "
        "HREF=\"https://allegro.pl/my_page.php?uid=4711\">Informacja \"o mnie\"</A> <BR> <BR> <A "
        "HREF=\"https://allegro.pl/show_user_auctions.php?uid=4711\">Inne moje aukcje</A> <BR> "
        "<BR> "
        "<A HREF=\"https://allegro.pl/"
        "my_favourites_change.php?add_me=4711&type=fav_sellers&option=add_user\">Dodaj do "
        "ulubionych</A> <BR> <BR> <A "
        "HREF=\"https://allegro.pl/show_user.php?uid=4711\">Komentarze</A> "
        "<BR> <BR> </font> </TABLE> </DIV> </TABLE> <SCRIPT TYPE=\"text/javascript\" "
        "LANGUAGE=\"JavaScript\"> display('m0','none'); </SCRIPT>  </td></tr></table>  <table "
        "cellpadding=0 cellspacing=0 align=center width=97% "
        "height=50><tr><td>&nbsp;</td></tr></table> " +
            generator.BuildDescriptionBlock(form));
    // Pins the start of that tail separately, as an empty block would satisfy the comparison above
    // on both sides.
    EXPECT_TRUE(generator.BuildDescriptionBlock(form).starts_with(
        " <table cellpadding=0 cellspacing=0 align=center width=90% height=20>"));
}

// The row widens with the number of menus: 55% for two, 65% for three, 77% for four and 97% for
// five. Two different pairs are tried, m0 with m4 and m0 with m1, and both give 55%.
TEST_F(PopOutMenuLayoutTest, RowWidthAndOrderFollowTheBuiltMenus) {
    struct Case {
        bool contact;
        bool account;
        bool terms;
        bool shipping;
        // Follows the top spacer directly. The row of five starts with a blank and the rows of two
        // to four do not, so the blank belongs here and not to topSpacer.
        const char* rowStart;
        std::vector<std::string> menus;
    };
    const Case cases[] = {
        {false,
         false,
         false,
         true,
         "<table cellpadding=0 cellspacing=0 align=center width=55% ",
         {hideMenu("m0"), hideMenu("m4")}},
        {true,
         false,
         false,
         false,
         "<table cellpadding=0 cellspacing=0 align=center width=55% ",
         {hideMenu("m0"), hideMenu("m1")}},
        {true,
         false,
         true,
         false,
         "<table cellpadding=0 cellspacing=0 align=center width=65% ",
         {hideMenu("m0"), hideMenu("m1"), hideMenu("m3")}},
        {false,
         true,
         true,
         true,
         "<table cellpadding=0 cellspacing=0 align=center width=77% ",
         {hideMenu("m0"), hideMenu("m2"), hideMenu("m3"), hideMenu("m4")}},
        {true,
         true,
         true,
         true,
         " <table cellpadding=0 cellspacing=0 align=center width=97% ",
         {hideMenu("m0"), hideMenu("m1"), hideMenu("m2"), hideMenu("m3"), hideMenu("m4")}},
    };
    for (const Case& c : cases) {
        AuctionForm form = test::bareForm(4);
        form.m_askSeller = c.contact ? 1 : 0;
        // Twenty characters, the shortest length that is accepted as an account number.
        form.m_bankAccount = c.account ? "12345678901234567890" : "";
        form.m_terms = c.terms ? "Regulamin" : "";
        form.m_shipping4 = c.shipping ? "Poczta" : "";
        const std::string page = build(form);
        const std::string topSpacer = " <table cellpadding=0 cellspacing=0 align=center width=97% "
                                      "height=80><tr><td height=40>&nbsp;</td></tr></table>";
        EXPECT_TRUE(page.starts_with(topSpacer + c.rowStart)) << c.rowStart;
        // The list names just the menus that are expected; a surplus one would show in the row
        // width checked above.
        EXPECT_TRUE(test::occursOnceInOrder(page, c.menus)) << c.rowStart;
    }
}

TEST_F(PopOutMenuLayoutTest, MenuContents) {
    AuctionForm form = test::colouredForm(4);
    form.m_phone = "600";
    form.m_shipping2 = "Kurier";
    form.m_shipping4 = "Poczta";
    form.m_terms = "Bez zwrotów";
    // Ten characters are too few for an account number. The menu m2 is still built with its title,
    // but its body holds line breaks only.
    form.m_bankAccount = "1234567890";
    const std::string page = build(form);
    // Ends with the hiding call of m1, which ties the link and the phone to the contact menu.
    EXPECT_NE(page.find("<font face=Arial size=2 color=TEXT> <BR> <A "
                        "HREF=\"https://allegro.pl/email_to_user.php?uid=4711\">Zadaj pytanie "
                        "sprzedającemu</A> <BR> <BR>    Tel. 600<BR> <BR> </font> </TABLE> </DIV> "
                        "</TABLE> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> "
                        "display('m1','none'); </SCRIPT> "),
              std::string::npos);
    EXPECT_NE(page.find("<B>Numer konta</B>"), std::string::npos);
    EXPECT_NE(page.find("<font face=Arial size=2 color=TEXT> <BR><BR><BR> </font> </TABLE> </DIV> "
                        "</TABLE> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> "
                        "display('m2','none');"),
              std::string::npos);
    // One rejected number gives one message for the whole section.
    EXPECT_EQ(sink.messages.size(), 1U);
    EXPECT_NE(page.find("<font face=Arial size=2 color=TEXT> <BR>Bez zwrotów<BR><BR> </font>"),
              std::string::npos);
    EXPECT_NE(page.find("<font face=Arial size=2 color=TEXT> <BR> Kurier<BR> <BR>   Poczta<BR> "
                        "<BR> </font>"),
              std::string::npos);
}

TEST_F(PopOutMenuLayoutTest, MenusColourTheirFramesTitlesAndDivisions) {
    AuctionForm form = test::colouredForm(4);
    form.m_bankAccount = "12345678901234567890";
    form.m_terms = "Regulamin";
    form.m_shipping1 = "Kurier";
    const std::string page = build(form);
    struct Case {
        const char* id;
        std::string title;
    };
    const Case cases[] = {
        {"m1", " bgcolor=BORDER> <FONT COLOR=HEAD face=Arial size=2> <B>Kontakt</B> "},
        {"m2", " bgcolor=BORDER><FONT COLOR=HEAD face=Arial size=2><B>Numer konta</B>"},
        {"m3", " bgcolor=BORDER><FONT COLOR=HEAD face=Arial size=2><B>Regulamin</B>"},
        {"m4", " bgcolor=BORDER> <FONT COLOR=HEAD face=Arial size=2> <B>Koszty wysyłki</B> "},
    };
    for (const Case& c : cases) {
        // A std::string, because two character literals cannot be joined with a plus.
        const std::string id = c.id;
        // The order ties the pieces together: the title has to stand after the frame that opens
        // this id and before the division with the same id.
        EXPECT_TRUE(test::occursOnceInOrder(
            page, {"CELLPADDING=0 bordercolor=BORDER onmouseover=\"display('" + id + "','block')\"",
                   c.title, "<DIV ID=\"" + id + "\"> <TABLE BGCOLOR=FILL WIDTH=100% BORDER=\"0\""}))
            << id;
    }
    // Twenty digits are regrouped as 2, 8, 4 and the remaining 6.
    EXPECT_NE(page.find("<font face=Arial size=2 color=TEXT> <BR>12 34567890 1234 567890<BR><BR> "
                        "</font>"),
              std::string::npos);
}

// A messenger number is enough to fill the contact menu, without the question link or a phone. The
// number is used twice, in the link and in the address of the status image.
TEST_F(PopOutMenuLayoutTest, MessengerLine) {
    AuctionForm form = test::bareForm(4);
    form.m_ggNumber = "123";
    EXPECT_NE(build(form).find("<font face=Arial size=2 color=TEXT> <BR>  <A "
                               "HREF=\"gg:123\">Gadu-Gadu</A> <img style=\"width: 16px; height: "
                               "16px;\" alt=\"\" "
                               "src=\"https://status.gadu-gadu.pl/users/"
                               "status.asp?id=123&amp;styl=1\"> <BR> <BR>  </font>"),
              std::string::npos);
}

} // namespace
} // namespace lotrix
