/*
 * Compares the separate blocks of the auction page with their exact markup: header, seller,
 * contact, account, terms, shipping and description. The constants and helpers at the top hold the
 * pieces that several blocks share, and each test joins them into the text it expects. Blanks
 * count, since the comparisons are made on whole strings or on their starts and ends. The layout
 * number of the form decides what surrounds a block: mostly layout 0 puts a left ornament in
 * front, layout 2 a right one, and layout 5 none. Account numbers are also checked for length,
 * with errors read from the recording sink.
 */
#include "GeneratorTestForm.h"
#include "generator/PageGenerator.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

// Ends without a blank, so whoever appends something to it adds the blank.
const std::string kEmptyRow =
    "<tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr>";
// Opens a cell and leaves it open; the text that follows has to close it.
const std::string kCell =
    "<td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\">";
// The second of six cells is coloured here, the fifth in the right ornament. Both begin with two
// blanks, which the contact test cuts off.
const std::string kLeftOrnament =
    "  <table cellpadding=0 cellspacing=0 height=20 width=100%> <tr> <td> </td> <td "
    "bgcolor=BORDER> </td> <td> </td> <td> </td> <td> </td> <td> </td> </tr> </table> ";
const std::string kRightOrnament =
    "  <table cellpadding=0 cellspacing=0 height=20 width=100%> <tr> <td> </td> <td> </td> <td> "
    "</td> <td> </td> <td bgcolor=BORDER> </td> <td> </td> </tr> </table> ";

// Leaves the table open for the rows that follow. The attributes come from the caller because
// their order differs: the seller and shipping boxes put the width first, the contact, account and
// terms boxes put it last.
std::string boxTop(const std::string& title, const char* tableAttributes) {
    return std::string(" <table cellpadding=0 cellspacing=0 ") + tableAttributes +
           "> <tr> <td valign=center align=center bgcolor=BORDER> <font face=Arial size=2 "
           "color=HEAD> <b>" +
           title + "</b> </font> </td> </tr> ";
}

// Each link brings the empty row above it, so a list of links needs just one more empty row at its
// end. The path has to start with a slash.
std::string sellerLink(const std::string& path, const std::string& text) {
    return kEmptyRow + " <tr> " + kCell + " <font face=Arial size=2> <a href=\"https://allegro.pl" +
           path + "\">" + text + "</a> </font> </td> </tr> ";
}

class SectionBlocksTest : public ::testing::Test {
protected:
    // Has to stand before the generator, which takes it in its initializer.
    test::RecordingMessageSink sink;
    PageGenerator generator{sink};
};

// The panel code appears only when it is switched on and its place is 1. Switched off at place 1,
// or switched on at place 0, 2 or 3, it leaves the header alone.
TEST_F(SectionBlocksTest, HeaderBlockAndPanelInFrontOfIt) {
    const std::string header =
        " <table cellpadding=0 cellspacing=0 align=center width=97% bgcolor=MAINBG> <tr> <td "
        "height=10 width=97%> </td> </tr> <tr> <td height=\"110\" width=97% align=center> <table "
        "cellpadding=0 cellspacing=0 width=98% height=100% align=center> <tr> <td align=center "
        "valign=center> <b> <font face=Arial color=MAINFG size=7>Rower 100%% %s</font> </b> </td> "
        "</tr> </table> </td> </tr> <tr> <td width=97% height=15><font style=\"font-size: 1pt\" "
        "color=MAINBG>lotrix by quorbel</font></td> </tr> </table> ";
    struct Case {
        int panelOn;
        int place;
        bool panelFirst;
    };
    for (const Case c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, true}, Case{1, 2, false},
                         Case{1, 3, false}}) {
        AuctionForm form = test::colouredForm();
        // The percent signs have to come out exactly as typed, which shows that the title is not
        // read as a format string: a formatting pass would turn the doubled sign into one and look
        // for an argument for %s.
        form.m_mainHeader = "Rower 100%% %s";
        form.m_panelCode = "<PANEL>";
        form.m_panelOn = c.panelOn;
        form.m_panelPlace = c.place;
        // The panel brings a spacer table of height 50 with it, so nothing of that spacer may
        // remain when the panel is absent.
        const std::string expected =
            c.panelFirst
                ? "<PANEL><table height=50><tr><td height=50>&nbsp</td></tr></table>" + header
                : header;
        // On failure both numbers are printed without a gap: 13 means switched on, place 3.
        EXPECT_EQ(generator.BuildHeaderBlock(form), expected) << c.panelOn << c.place;
    }
}

// The box is the same in the four layouts tried; only the markup in front of it changes.
TEST_F(SectionBlocksTest, SellerBlockByLayout) {
    const std::string box =
        boxTop("O sprzedającym", "width=100% border=3 bordercolor=BORDER bgcolor=FILL") +
        sellerLink("/my_page.php?uid=4711", "Informacja &quot;o mnie&quot;") +
        sellerLink("/show_user_auctions.php?uid=4711", "Inne moje aukcje") +
        sellerLink("/my_favourites_change.php?add_me=4711&type=fav_sellers&option=add_user",
                   "Dodaj do ulubionych") +
        sellerLink("/show_user.php?uid=4711", "Komentarze") + kEmptyRow + " </td> </table> ";
    struct Case {
        int layout;
        // Layout 0 opens two nested tables and a 17% column, and the block does not close them.
        // Layout 2 adds a 1% gap and a 17% column to a row that it does not open itself. Layouts 1
        // and 5 add nothing.
        std::string prefix;
    };
    const Case cases[] = {
        {0, " <table cellpadding=0 cellspacing=0 width=100% height=20 align=center> <tr> <td "
            "valign=\"top\" width=17% height=20> <table cellpadding=0 cellspacing=0 width=97% "
            "height=20 align=center> <tr> <td valign=\"top\" width=17% height=20> "},
        {2, " <td valign=\"top\" width=1% height=20></td><td valign=\"top\" width=17% height=20> "},
        {1, ""},
        {5, ""},
    };
    for (const Case& c : cases) {
        AuctionForm form = test::colouredForm(c.layout);
        EXPECT_EQ(generator.BuildSellerBlock(form), c.prefix + box) << c.layout;
    }
}

// Rows come in a fixed order, question link, messenger, phone, and an item that is not set leaves
// no row behind. One form is changed step by step, so each check builds on the values set before
// it.
TEST_F(SectionBlocksTest, ContactBlockRowsFollowThePresentItems) {
    // Includes the first empty row. Each item then brings the empty row below it, so neighbouring
    // items are separated by one.
    const std::string top =
        boxTop("Kontakt", "border=3 bordercolor=BORDER bgcolor=FILL width=100%") + kEmptyRow + " ";
    const std::string ask = "<tr> " + kCell +
                            " <font face=Arial size=2> <a "
                            "href=\"https://allegro.pl/email_to_user.php?uid=4711\">Zadaj pytanie "
                            "sprzedającemu</a> </font> </td> </tr> " +
                            kEmptyRow + " ";
    const std::string gg =
        " <tr> " + kCell +
        " <font face=Arial size=2> <a href=\"gg:123\">Gadu-Gadu</a> </font> <img "
        "style=\"width: 16px; height: 16px;\" alt=\"\"  "
        "src=\"https://status.gadu-gadu.pl/users/status.asp?id=123&amp;styl=1\"> "
        "</font> </td> </tr> " +
        kEmptyRow + " ";
    const std::string phone = " <tr> " + kCell +
                              " <font face=Arial size=2 color=TEXT>Tel. 600</font> </td> </tr> " +
                              kEmptyRow + " ";
    const std::string end = " </table> ";

    // The coloured form has the question link switched on and no messenger or phone.
    AuctionForm form = test::colouredForm(5);
    EXPECT_EQ(generator.BuildContactBlock(form), top + ask + end);

    form.m_askSeller = 0;
    form.m_phone = "600";
    EXPECT_EQ(generator.BuildContactBlock(form), top + phone + end);

    form.m_askSeller = 1;
    form.m_ggNumber = "123";
    // The phone set earlier is still there, so all three rows appear.
    form.m_layout = 0;
    // The ornament normally starts with two blanks; here a tab stands in their place.
    EXPECT_EQ(generator.BuildContactBlock(form),
              "\t" + kLeftOrnament.substr(2) + top + ask + gg + phone + end);

    form.m_layout = 2;
    form.m_phone.clear();
    EXPECT_EQ(generator.BuildContactBlock(form),
              "\t" + kRightOrnament.substr(2) + top + ask + gg + end);
}

// Without a contact item the result is an empty table, not an empty string, and layouts 0 and 2
// leave out their ornaments too.
TEST_F(SectionBlocksTest, NoContactItemGivesAnEmptyTableInEveryLayout) {
    for (int layout : {0, 2, 5}) {
        AuctionForm form = test::bareForm(layout);
        // An account field that is not empty does not count as a contact item.
        form.m_bankAccount = " ";
        EXPECT_EQ(generator.BuildContactBlock(form), "<table> </table>") << layout;
    }
    // A phone of one blank does count as filled. The second blank after the label is the phone
    // itself.
    AuctionForm blanks = test::bareForm(0);
    blanks.m_phone = " ";
    EXPECT_NE(generator.BuildContactBlock(blanks).find("Tel.  </font>"), std::string::npos);
}

// Blanks are removed first, then the rest is cut into groups of 2, 8 and 4 characters and a
// remainder. The three separators are written even when groups are empty, so "1" becomes "1" and
// three blanks. Twelve digits give 12, 34567890 and 12, with a last blank before the empty
// remainder. Letters and hyphens are kept and counted like digits, and "ąę" fills the first group
// as two characters although it takes more bytes in UTF-8.
TEST(FormatAccountNumberTest, RegroupsWithoutBlanks) {
    struct Case {
        const char* typed;
        const char* grouped;
    };
    const Case cases[] = {
        {"12 3456 7890 1234 5678 9012 3456", "12 34567890 1234 567890123456"},
        {"12345678901234567890", "12 34567890 1234 567890"},
        {"12 34 56 78 90 12    ", "12 34567890 12 "},
        {"1", "1   "},
        {"", "   "},
        {"PL12-3456 7890", "PL 12-34567 890 "},
        {"ąę 12345678", "ąę 12345678  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageGenerator::FormatAccountNumber(c.typed), c.grouped) << c.typed;
    }
}

// Lengths from 20 to 35 are accepted, and both limits are tried from each side: 19 and 36 fail, 20
// and 35 pass. The length is taken before blanks are removed, so "12" with 18 blanks passes
// although two digits remain.
TEST_F(SectionBlocksTest, AccountBlockValidatesLengthInCharacters) {
    const std::vector<test::RecordedMessage> wrong{{"Błąd", "Błędny format rachunku"}};
    struct Case {
        std::string typed;
        bool accepted;
    };
    const Case cases[] = {
        {std::string(19, '1'), false},
        {std::string(36, '1'), false},
        {"1234567890", false},
        {std::string(20, '1'), true},
        {std::string(35, '1'), true},
        {std::string(19, '1') + "ą", true},
        {"12" + std::string(18, ' '), true},
    };
    for (const Case& c : cases) {
        // The sink lives through the whole loop; without this, the message of a rejected number
        // would be counted against the next case.
        sink.messages.clear();
        AuctionForm form = test::colouredForm(1);
        form.m_bankAccount = c.typed;
        // A rejected number gives an empty block, and the next check expects exactly one message
        // with it.
        EXPECT_EQ(generator.BuildAccountBlock(form).empty(), !c.accepted) << c.typed;
        EXPECT_EQ(sink.messages, c.accepted ? std::vector<test::RecordedMessage>{} : wrong)
            << c.typed;
    }
}

// Layouts 0, 2 and 5 draw a box around the number. Layouts 1, 3 and 4 return the regrouped number
// alone, without markup; the menus of layout 4 put it into a frame of their own.
TEST_F(SectionBlocksTest, AccountBlockByLayout) {
    const std::string grouped = "12 34567890 1234 567890";
    const std::string box = boxTop("Numer konta", "border=3 bordercolor=BORDER bgcolor=FILL "
                                                  "width=100%") +
                            kEmptyRow + " <tr> " + kCell + " <font face=Arial size=2 color=TEXT>" +
                            grouped + "</font> </td> </tr> " + kEmptyRow + " </table> ";
    struct Case {
        int layout;
        // All three boxed results start with one blank more than their parts. For layout 5 the box
        // loses its own blank and gets two.
        std::string expected;
    };
    const Case cases[] = {
        {0, " " + kLeftOrnament + box},
        {2, " " + kRightOrnament + box},
        {5, "  " + box.substr(1)},
        {1, grouped},
        {3, grouped},
        {4, grouped},
    };
    for (const Case& c : cases) {
        AuctionForm form = test::colouredForm(c.layout);
        form.m_bankAccount = "12345678901234567890";
        EXPECT_EQ(generator.BuildAccountBlock(form), c.expected) << c.layout;
    }

    // An absent number is no error: the block is empty and nothing is reported. The sink was not
    // cleared after the loop, so this also shows that the accepted numbers gave no message.
    AuctionForm form = test::colouredForm(0);
    EXPECT_EQ(generator.BuildAccountBlock(form), "");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SectionBlocksTest, TermsBlock) {
    AuctionForm form = test::colouredForm(2);
    EXPECT_EQ(generator.BuildTermsBlock(form), "");

    // Line breaks and tags have to reach the page as typed, neither escaped nor converted.
    form.m_terms = "Wysyłka\r\nw 24h <b>!</b>";
    EXPECT_EQ(
        generator.BuildTermsBlock(form),
        " " + kRightOrnament +
            boxTop("Regulamin", "border=3 bordercolor=BORDER bgcolor=FILL width=100%") + kEmptyRow +
            " <tr> <td style=\"border-top-style: none; border-bottom-style: none\"> <table "
            "cellpadding=0 cellspacing=0 width=98%> <tr> " +
            kCell +
            " <font face=Arial size=2 color=TEXT>Wysyłka\r\nw 24h <b>!</b></font> </td> </tr> "
            "</table> </td> </tr> " +
            kEmptyRow + " </table> ");

    // Here the starts are enough, as the full text was compared for layout 2.
    form.m_layout = 0;
    EXPECT_TRUE(generator.BuildTermsBlock(form).starts_with(" " + kLeftOrnament + " <table"));
    form.m_layout = 5;
    EXPECT_TRUE(generator.BuildTermsBlock(form).starts_with("  <table"));
}

// Empty lines leave no gap, and the rows follow the numbers of the fields, not the order in which
// they were filled.
TEST_F(SectionBlocksTest, ShippingBlockHoldsOneRowPerFilledLine) {
    // Starts with the empty row, so the end piece has to supply the one below the last line.
    const auto row = [](const std::string& line) {
        return " " + kEmptyRow + " <tr> " + kCell + " <font face=Arial size=2 color=TEXT>" + line +
               "</font> </td> </tr> ";
    };
    const std::string top =
        boxTop("Koszty wysyłki", "width=100% border=3 bordercolor=BORDER bgcolor=FILL");
    const std::string end = " " + kEmptyRow + " </td> </table> ";

    AuctionForm form = test::colouredForm(5);
    EXPECT_EQ(generator.BuildShippingBlock(form), "");

    form.m_shipping3 = "Poczta - 9zł";
    EXPECT_EQ(generator.BuildShippingBlock(form), top + row("Poczta - 9zł") + end);

    // Set after the third line, yet expected above it.
    form.m_shipping1 = "Kurier";
    form.m_layout = 0;
    // The ornament stands directly at the start, without the additional blank that the account and
    // terms blocks have.
    EXPECT_EQ(generator.BuildShippingBlock(form),
              kLeftOrnament + top + row("Kurier") + row("Poczta - 9zł") + end);
}

// In layout 0 the block starts with table rows and opens no table for them, so it relies on one
// opened before it. Keywords that are switched on are written at 1pt in the fill colour.
TEST_F(SectionBlocksTest, DescriptionBlockLeftColumnRows) {
    AuctionForm form = test::colouredForm(0);
    form.m_keywords = "rower góral";
    form.m_keywordsOn = 1;
    EXPECT_EQ(generator.BuildDescriptionBlock(form),
              "  <tr> <td height=15>&nbsp;</td> </tr> <tr> <td> <font color=DESC>Prawie "
              "nowy.<br> <br> <tt> <GALERIA> </tt> </td> </tr> <br> <br></font> </td> </tr> <tr> "
              "<td>&nbsp;</td> </tr> <tr> <td align=center> <font style=\"font-size: 1pt\" "
              "face=Arial color=FILL>rower góral</font> </td> </tr> </table> </td> </tr> ");
}

TEST_F(SectionBlocksTest, DescriptionBlockKeywordsAndGalleryFollowTheirOptions) {
    AuctionForm form = test::colouredForm(1);
    // With the value 1 the gallery tag is absent from the expected text, while the tests that
    // leave this field alone do expect it after the description.
    form.m_insertGallery = 1;
    // The keyword option is not switched on here, so the text is ignored and its row stays with an
    // empty font element.
    form.m_keywords = "kept from before";
    EXPECT_EQ(
        generator.BuildDescriptionBlock(form),
        " <table cellpadding=0 cellspacing=0 align=center width=97% height=20> <tr> <td "
        "height=20 align=center width=100% valign=center> <table cellpadding=0 cellspacing=0 "
        "align=center width=100% height=20 border=2 bordercolor=BORDER bgcolor=FILL> <tr> <td "
        "width=100% height=20 align=center valign=center bgcolor=BORDER> <font face=Arial "
        "size=2 color=HEAD> <b>Opis roweru</b> </font> </td> </tr> <tr> <td "
        "style=\"border-top-style: none; border-bottom-style: none\"> <table cellpadding=0 "
        "cellspacing=0 width=98% align=center> <tr> <td height=15>&nbsp;</td> </tr> <tr> <td> "
        "<font color=DESC>Prawie nowy.</font> </td> </tr> <tr> <td>&nbsp;</td> </tr> <tr> <td "
        "align=center> <font style=\"font-size: 1pt\" face=Arial color=FILL></font> </td> "
        "</tr> </table> </td> </tr> </table> </td> </tr>  <tr><td height=60>&nbsp</td></tr> "
        "</table> ");
}

TEST_F(SectionBlocksTest, DescriptionBlockBoxByLayout) {
    // Shared by layouts 3, 4 and 5, which differ here only in the outer width: 90%, 90% and 100%.
    const std::string inner =
        " <table cellpadding=0 cellspacing=0 align=center width=100% height=20 border=2 "
        "bordercolor=BORDER bgcolor=FILL> <tr> <td width=100% height=20 align=center valign=center "
        "bgcolor=BORDER> <font face=Arial size=2 color=HEAD> <b>Opis roweru</b>";
    // Only the start and the end are compared. Layout 2 differs in both: it opens a column of 82%,
    // which together with the 1% gap and 17% column of the seller block makes 100%, and it has no
    // closing row of height 60.
    struct Case {
        int layout;
        std::string start;
        std::string end;
    };
    const Case cases[] = {
        {2,
         " <table cellpadding=0 cellspacing=0 width=97% height=20 align=center><tr><td "
         "valign=\"top\" width=82% height=20><table cellpadding=0 cellspacing=0 border=3 "
         "bordercolor=BORDER bgcolor=FILL width=100%><tr><td valign=center align=center "
         "bgcolor=BORDER><font face=Arial size=2 color=HEAD><b>Opis roweru</b></font></td></tr>",
         "<font color=DESC>Prawie nowy.<br> <br> <tt> <GALERIA> </tt> </td> </tr> <br> <br> "
         "</font></td></tr><tr><td>&nbsp;</td></tr> <tr> <td align=center> <font "
         "style=\"font-size: 1pt\" color=FILL></font> </td> </tr></table></td></tr></table> "},
        {3,
         " <table cellpadding=0 cellspacing=0 align=center width=90% height=20> <tr> <td height= 5 "
         "align=center width=100% valign=center>" +
             inner,
         " <tr><td height=60>&nbsp</td></tr> </table> "},
        {4,
         " <table cellpadding=0 cellspacing=0 align=center width=90% height=20> <tr> <td height= 5 "
         "align=center width=100% valign=center>" +
             inner,
         " <tr><td height=60>&nbsp</td></tr> </table> "},
        {5,
         " <table cellpadding=0 cellspacing=0 align=center width=100% height=20> <tr> <td height= "
         "5 align=center width=100% valign=center>" +
             inner,
         " <tr><td height=60>&nbsp</td></tr> </table> "},
    };
    for (const Case& c : cases) {
        AuctionForm form = test::colouredForm(c.layout);
        const std::string block = generator.BuildDescriptionBlock(form);
        EXPECT_TRUE(block.starts_with(c.start)) << c.layout;
        EXPECT_TRUE(block.ends_with(c.end)) << c.layout;
    }
}

} // namespace
} // namespace lotrix
