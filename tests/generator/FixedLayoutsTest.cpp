/*
 * Checks the four ready-made page layouts: 0 with a left column, 1 with rows of bars, 2 with a
 * right column and 3 with centred boxes. Each test fills an AuctionForm, lets BuildLayoutSection
 * produce the markup and compares whole pages or distinctive fragments. Blocks that are not under
 * test are taken from the generator itself with the same form, as their markup depends on the
 * layout. The words BORDER, FILL, HEAD and TEXT in the colour attributes show which colour of the
 * form ended up where. Blanks count in the comparisons, so they are part of the expected output.
 */
#include "GeneratorTestForm.h"
#include "LayoutTestSupport.h"
#include "generator/PageGenerator.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

using test::countOf;
using test::occursOnceInOrder;

// The strip between the bars of layout 1. Its columns repeat those of a bar, 5, 80 and 15 percent
// outside and 25 and 75 inside, so the coloured piece lines up with the title cells above and
// below it.
const std::string kRowsRule =
    " <table cellpadding=0 cellspacing=0 align=center width=97% height=20> <tr> <td width=5% "
    "height=20> </td> <td width=80% height=20> <table cellpadding=0 cellspacing=0 align=center "
    "width=100% height=20> <tr> <td width=25% height=20> <table cellpadding=0 cellspacing=0 "
    "align=center width=100% height=20> <tr> <td> </td> <td height=20% bgcolor=BORDER> </td> <td> "
    "</td> </tr> </table> </td> <td width=75% height=20> </td> </tr> </table> </td> <td width=15% "
    "height=20> </td> </tr> </table> ";
// Layout 3 puts this gap at the top of the page and again right before the description.
const std::string kCentredSpacer = "<table cellpadding=0 cellspacing=0 align=center width=97% "
                                   "height=20><tr><td height=80></td></tr></table>";

class FixedLayoutsTest : public ::testing::Test {
protected:
    // Being const, this shows that building a page does not change the generator. The only trace
    // it leaves is in the sink.
    std::string build(const AuctionForm& form) const { return generator.BuildLayoutSection(form); }

    // Fills enough to make each optional section appear: phone and gg number for contact, a
    // twenty-digit account, terms, and a single shipping line, which is enough for the costs
    // section.
    static AuctionForm fullForm(int layout) {
        AuctionForm form = test::colouredForm(layout);
        form.m_phone = "600";
        form.m_ggNumber = "123";
        form.m_bankAccount = "12345678901234567890";
        form.m_terms = "Regulamin sklepu";
        form.m_shipping2 = "Poczta";
        return form;
    }

    // Declared ahead of the generator, which takes it in its initialiser and reports to it.
    test::RecordingMessageSink sink;
    PageGenerator generator{sink};
};

// The titles are searched with their b tags because the bare words also turn up in the contents,
// for example "Regulamin" in the terms text "Regulamin sklepu".
TEST_F(FixedLayoutsTest, SectionsComeInTheLayoutsOrder) {
    const std::string seller = "<b>O sprzedającym</b>";
    const std::string contact = "<b>Kontakt</b>";
    const std::string account = "<b>Numer konta</b>";
    const std::string terms = "<b>Regulamin</b>";
    const std::string description = "<b>Opis roweru</b>";
    struct Case {
        int layout;
        std::vector<std::string> titles;
    };
    // Layout 2 starts with the description, the others end with it. Layouts 1 and 3 place the
    // costs before the terms and use the short title "Koszty", while 0 and 2 place them after the
    // terms and write "Koszty wysyłki".
    const Case cases[] = {
        {0, {seller, contact, account, terms, "<b>Koszty wysyłki</b>", description}},
        {1, {seller, contact, account, "<b>Koszty</b>", terms, description}},
        {2, {description, seller, contact, account, terms, "<b>Koszty wysyłki</b>"}},
        {3, {seller, contact, account, "<b>Koszty</b>", terms, description}},
    };
    for (const Case& c : cases) {
        AuctionForm form = fullForm(c.layout);
        const std::string page = build(form);
        EXPECT_TRUE(occursOnceInOrder(page, c.titles)) << c.layout;
        // The sink is not cleared between rounds, so a message from any layout so far would fail
        // here.
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST_F(FixedLayoutsTest, LeftColumnGlue) {
    AuctionForm form = test::bareForm(0);
    const std::string page = build(form);
    // The page is compared as a whole. With a bare form the account, terms and shipping leave no
    // trace, while contact still contributes its empty table. The widths 17, 1 and 82 of the head
    // table return in the cells that open the gap and the description.
    EXPECT_EQ(page,
              " <table cellpadding=0 cellspacing=0 align=center height=20 width=97%> <tr> <td "
              "valign=\"top\" width=17% height=20> <table cellpadding=0 cellspacing=0 width=100% "
              "height=20> <tr> <td> </td> <td bgcolor=BORDER> </td> <td> </td> <td> </td> <td> "
              "</td> <td> </td> </tr> </table> </td> <td width=1% height=20> </td> <td "
              "valign=\"top\" width=82% height=20> <table cellpadding=0 cellspacing=0 width=100% "
              "height=20> <tr> <td> </td> <td> </td> <td> </td> <td> </td> <td> </td> <td> </td> "
              "<td bgcolor=BORDER> </td> <td> </td> </td> </tr> </table> </td> </tr> </table> " +
                  generator.BuildSellerBlock(form) + "<table> </table>" +
                  " <td valign=\"top\"width=1% height=20> </td> <td valign=\"top\" width=82% "
                  "height=20> <table cellpadding=0 cellspacing=0 border=3 bordercolor=BORDER "
                  "bgcolor=FILL width=100%> <tr> <td valign=center align=center bgcolor=BORDER> "
                  "<font face=Arial size=2 color=HEAD> <b>Opis roweru</b> </font> </td> </tr> <tr> "
                  "<td style=\"border-top-style: none; border-bottom-style: none\"> <table "
                  "cellpadding=0 cellspacing=0 width=98% align=center> " +
                  generator.BuildDescriptionBlock(form) + " </table> </td> </tr> </table> ");
    EXPECT_TRUE(generator.BuildSellerBlock(form).starts_with(
        " <table cellpadding=0 cellspacing=0 width=100% "
        "height=20 align=center>"));
    // In this layout the description block consists of rows and has no table of its own. The glue
    // above opens the table before the block and closes it afterwards, so the two must change
    // together.
    EXPECT_TRUE(generator.BuildDescriptionBlock(form).starts_with("  <tr> <td height=15>"));
}

TEST_F(FixedLayoutsTest, RightColumnGlue) {
    AuctionForm form = test::bareForm(2);
    const std::string page = build(form);
    // Mirror image of the left column: the description comes first at 82%, followed by the 1% gap
    // and the 17% column. Seller and empty contact stand side by side with no glue in between.
    EXPECT_EQ(page,
              " <table cellpadding=0 cellspacing=0 align=center height=20 width=97%> <tr> <td "
              "width=82% height=20> <table cellpadding=0 cellspacing=0 width=100% height=20> <tr> "
              "<td> </td> <td bgcolor=BORDER> </td> <td> </td> <td> </td> <td> </td> <td> </td> "
              "<td> <td> </td> </td> </tr> </table> </td> <td width=1% height=20> </td> <td "
              "valign=\"top\" width=17% height=20> <table cellpadding=0 cellspacing=0 width=100% "
              "height=20> <tr> <td> </td> <td> </td> <td> </td> <td> </td> <td bgcolor=BORDER> "
              "</td> <td> </td> </tr> </table> </td> </tr> </table> " +
                  generator.BuildDescriptionBlock(form) + generator.BuildSellerBlock(form) +
                  "<table> </table>" + "</tr> </td> </table> ");
    // Here the seller block itself starts with the gap cell, which is why the page above has no
    // markup between the description and the seller. In layout 0 the same block starts with a
    // table.
    EXPECT_TRUE(generator.BuildSellerBlock(form).starts_with(
        " <td valign=\"top\" width=1% height=20></td>"));
}

TEST_F(FixedLayoutsTest, RowsLayoutRulesFollowThePresentBars) {
    AuctionForm bare = test::bareForm(1);
    // Two rules before the seller bar and two before the description are there even when no
    // optional bar is.
    EXPECT_EQ(countOf(build(bare), kRowsRule), 4U);

    AuctionForm full = fullForm(1);
    const std::string page = build(full);
    // Each optional bar brings one rule of its own: 4 + contact, account, costs and terms = 8.
    EXPECT_EQ(countOf(page, kRowsRule), 8U);
    // The start of the bar's table is included to prove that exactly two rules open the page. A
    // third one would break the match.
    EXPECT_TRUE(page.starts_with(kRowsRule + kRowsRule + " <table cellpadding=3"));
    EXPECT_TRUE(page.ends_with(kRowsRule + kRowsRule + generator.BuildDescriptionBlock(full)));
}

TEST_F(FixedLayoutsTest, BarsAndBoxesColourTheirTitlesAndContents) {
    // The fragment starts and stops in the middle of a tag. Each case supplies the rest of the
    // content cell, since the seller bar colours that cell directly while the costs and terms bars
    // colour a table inside it.
    const auto rowsTitle = [](const std::string& title) {
        return "border=1 bordercolor=BORDER height=20 width=100%> <tr> <td width=25% height=20 "
               "bgcolor=BORDER align=center valign=center> <font face=Arial color=HEAD size=2> "
               "<b>" +
               title + "</b> </font> </td> <td width=75%";
    };
    // In the centred layout a title has a table of its own, which is closed before the box begins.
    // The fragment spans that seam, so it also proves that title and box are adjacent.
    const auto centredTitle = [](const std::string& title, const std::string& box) {
        return "<td align=center valign=center height=20 bgcolor=BORDER> <font face=Arial size=2 "
               "color=HEAD> <b>" +
               title + "</b> </font> </td> </tr> </table> <table cellpadding=0 cellspacing=0 " +
               box;
    };
    // Opening shared by the account, costs and terms boxes. The seller box lists its attributes in
    // another order and has no align on its inner table, so its case is written out in full.
    const std::string centredBox =
        "align=center width=70% border=1 height=20 bordercolor=BORDER> <tr> <td> <table "
        "cellpadding=0 cellspacing=0 align=center ";
    struct Case {
        int layout;
        std::string part;
    };
    const Case cases[] = {
        {1, rowsTitle("O sprzedającym") + " bgcolor=FILL height=20> "},
        {1, rowsTitle("Koszty") + " height=20> <table cellpadding=0 cellspacing=0 align=center "
                                  "height=20 width=100% bgcolor=FILL> <tr> "},
        {1, rowsTitle("Regulamin") +
                " height=20> <table cellpadding=0 cellspacing=0 align=center width=100% height=20 "
                "bgcolor=FILL> <tr> <td width=100% height=20 align=center valign=center height=20> "
                "<font face=Arial size=2 color=TEXT>Regulamin sklepu</font> "},
        {3, centredTitle("O sprzedającym",
                         "align=center border=1 bordercolor=BORDER height=20 width=70%> <tr> <td> "
                         "<table cellpadding=0 cellspacing=0 height=50 width=100% bgcolor=FILL> ")},
        {3, centredTitle("Numer konta", centredBox) +
                "width=100% height=50 bgcolor=FILL> <tr> <td width=100% height=20 align=center "
                "valign=center> <font face=Arial size=2 color=TEXT>12 34567890 1234 "
                "567890</font> "},
        {3, centredTitle("Koszty", centredBox) + "height=50 width=100% bgcolor=FILL> <tr> "},
        {3, centredTitle("Regulamin", centredBox) +
                "width=100% height=50 bgcolor=FILL> <tr> <td width=100% height=20 align=center "
                "valign=center height=20> <font face=Arial size=2 color=TEXT>Regulamin "
                "sklepu</font> "},
    };
    for (const Case& c : cases) {
        AuctionForm form = fullForm(c.layout);
        // Exactly one hit is required: none means a changed colour or attribute, two would mean
        // that the bar was written twice.
        EXPECT_EQ(countOf(build(form), c.part), 1U) << c.layout << " " << c.part;
    }
}

TEST_F(FixedLayoutsTest, RowsLayoutAccountFollowsSellerWithoutContact) {
    AuctionForm form = test::bareForm(1);
    // The blanks typed here do not survive. The 26 digits are put together and regrouped as 2, 8,
    // 4 and the remaining 12, which gives the number expected below.
    form.m_bankAccount = "12 3456 7890 1234 5678 9012 3456";
    const std::string page = build(form);
    // Tail of the seller bar, from its last link on. Joined to the rule and the account bar, it
    // proves that nothing is left in the place of the absent contact bar, not even a second rule.
    const std::string sellerBarEnd =
        "Komentarze</a> </font> </td> </tr> </table> </td> </tr> </table> </td> <td width=15%> "
        "</td> </tr> </table> </td> </tr> </table> ";
    EXPECT_NE(
        page.find(sellerBarEnd + kRowsRule +
                  " <table cellpadding=3 cellspacing=0 align=center width=97%> <tr> <td> "
                  "<table cellpadding=0 cellspacing=0 align=center width=100% height=20> <tr> "
                  "<td width=5% height=20> </td> <td width=80% height=20> <table "
                  "cellpadding=0 cellspacing=0 align=center border=1 bordercolor=BORDER "
                  "height=20 width=100%> <tr> <td width=25% height=20 bgcolor=BORDER "
                  "align=center valign=center> <font face=Arial color=HEAD size=2> <b>Numer "
                  "konta</b> </font> </td> <td width=75% height=20> <table cellpadding=0 "
                  "cellspacing=0 align=center width=100% height=20 bgcolor=FILL> <tr> <td "
                  "width=100% height=20 align=center valign=center> <font face=Arial size=2 "
                  "color=TEXT>12 34567890 1234 567890123456</font> </td> </tr> </table> </td> "
                  "</tr> </table> </td> <td width=15%> </td> </tr> </table> </td> </tr> "
                  "</table>" +
                  kRowsRule + kRowsRule),
        std::string::npos);
    EXPECT_EQ(page.find("Kontakt"), std::string::npos);
}

// The contact cells divide the full width among those present: one gets 100, two get 50 each, and
// three get 33, 34 and 33, with the extra percent in the middle so that the sum is 100.
TEST_F(FixedLayoutsTest, RowsLayoutContactCellWidths) {
    const auto ask = [](const char* width) {
        return std::string(" <td width=") + width +
               "%  height=20 align=center valign=center> <font face=Arial size=2> <a "
               "href=\"https://allegro.pl/email_to_user.php?uid=4711\">Zadaj pytanie "
               "sprzedającemu</a> </font> </td> ";
    };
    // The number is used twice in this cell, in the link and in the query of the status picture.
    const auto gg = [](const char* width) {
        return std::string(" <td width=") + width +
               "% height=20 align=center valign=center> <font face=Arial size=2> <a "
               "href=\"gg:123\">Gadu-Gadu</a> </font> <img style=\"width: 16px; height: 16px;\" "
               "alt=\"\"  src=\"https://status.gadu-gadu.pl/users/status.asp?id=123&amp;styl=1\"> "
               "</font> </td> ";
    };
    const auto phone = [](const char* width) {
        return std::string(" <td width=") + width +
               "% height=20 align=center valign=center> <font face=Arial size=2 color=TEXT>Tel. "
               "600</font> </td> ";
    };
    struct Case {
        int askSeller;
        const char* ggNumber;
        const char* phoneNumber;
        std::string cells;
    };
    // Covers the seven combinations in which at least one contact is given. The order is question
    // link, gg, phone, and an absent cell leaves no blank behind.
    const Case cases[] = {
        {1, "123", "600", ask("33") + gg("34") + phone("33")},
        {1, "", "", ask("100")},
        {0, "123", "", gg("100")},
        {0, "", "600", phone("100")},
        {1, "123", "", ask("50") + gg("50")},
        {1, "", "600", ask("50") + phone("50")},
        {0, "123", "600", gg("50") + phone("50")},
    };
    for (const Case& c : cases) {
        AuctionForm form = test::colouredForm(1);
        // All three fields are overwritten, so the result does not depend on what colouredForm
        // puts in them.
        form.m_askSeller = c.askSeller;
        form.m_ggNumber = c.ggNumber;
        form.m_phone = c.phoneNumber;
        const std::string page = build(form);
        // The cells are enclosed by the complete bar and its preceding rule, so a stray cell on
        // either side of them would break the match.
        EXPECT_NE(page.find(kRowsRule +
                            " <table cellpadding=3 cellspacing=0 align=center width=97%> <tr> <td> "
                            "<table cellpadding=0 cellspacing=0 align=center width=100% height=20> "
                            "<tr> <td width=5% height=20> </td> <td width=80% height=20> <table "
                            "cellpadding=0 cellspacing=0 align=center border=1 bordercolor=BORDER "
                            "height=20 width=100%> <tr> <td width=25% height=20 bgcolor=BORDER "
                            "align=center valign=center> <font face=Arial color=HEAD size=2> "
                            "<b>Kontakt</b> </font> </td> <td width=75% height=20> <table "
                            "cellpadding=0 cellspacing=0 align=center width=100% height=20 "
                            "bgcolor=FILL> <tr>" +
                            c.cells +
                            "</tr> </table> </td> </tr> </table> </td> <td width=15%> </td> </tr> "
                            "</table> </td> </tr> </table> "),
                  std::string::npos)
            << c.askSeller << c.ggNumber << c.phoneNumber;
        // The four fixed rules plus the one in front of the contact bar.
        EXPECT_EQ(countOf(page, kRowsRule), 5U);
    }
}

TEST_F(FixedLayoutsTest, RowsLayoutShippingCellsShareTheWidth) {
    // The width is the share of one cell: 100 divided by the number of filled shipping lines.
    const auto cell = [](const char* width, const char* line) {
        return std::string(" <td align=center valign=center width=") + width +
               "% height=20> <font face=Arial size=2 color=TEXT>" + line + "</font> </td> ";
    };
    AuctionForm form = test::bareForm(1);
    form.m_shipping1 = "Kurier";
    // The second line stays empty on purpose: the two filled lines move together and share the
    // width as 50 and 50. The percent sign in the text has to come out unchanged beside the ones
    // in the markup.
    form.m_shipping3 = "Poczta 5%";
    const std::string twoLines = build(form);
    EXPECT_NE(twoLines.find(kRowsRule + " <table cellpadding=3"), std::string::npos);
    EXPECT_NE(twoLines.find("<b>Koszty</b> </font> </td> <td width=75% height=20> <table "
                            "cellpadding=0 cellspacing=0 align=center height=20 width=100% "
                            "bgcolor=FILL> <tr> " +
                            cell("50", "Kurier") + cell("50", "Poczta 5%") + " </tr>"),
              std::string::npos);
    // Both lines sit in one bar, so they add a single rule to the four fixed ones.
    EXPECT_EQ(countOf(twoLines, kRowsRule), 5U);

    form.m_shipping2 = "Odbiór";
    form.m_shipping4 = "Paczkomat";
    EXPECT_NE(build(form).find("<tr> " + cell("25", "Kurier") + cell("25", "Odbiór") +
                               cell("25", "Poczta 5%") + cell("25", "Paczkomat") + " </tr>"),
              std::string::npos);
}

// A refused number is handled in two ways. Layouts 1 and 3 have the title and the box anyway, with
// an empty font element where the number would be, while layouts 0 and 2 leave the whole section
// out.
TEST_F(FixedLayoutsTest, InvalidAccountKeepsAnEmptyBoxInRowsAndCentred) {
    for (int layout : {1, 3}) {
        // Both rounds share one sink. Without clearing it, the second layout would find two
        // messages instead of one.
        sink.messages.clear();
        AuctionForm form = test::bareForm(layout);
        // Ten digits are refused, whereas the twenty and twenty-six digits used elsewhere in these
        // tests are accepted.
        form.m_bankAccount = "1234567890";
        const std::string page = build(form);
        EXPECT_EQ(sink.messages.size(), 1U);
        EXPECT_NE(page.find("<b>Numer konta</b>"), std::string::npos) << layout;
        EXPECT_NE(page.find("<font face=Arial size=2 color=TEXT></font>"), std::string::npos)
            << layout;
    }
    for (int layout : {0, 2}) {
        AuctionForm form = test::bareForm(layout);
        form.m_bankAccount = "1234567890";
        EXPECT_EQ(build(form).find("Numer konta"), std::string::npos) << layout;
    }
}

// Widths are fixed here and not shared out as in the rows layout: a lone phone still gets 33%. The
// blanks around the absent question and gg cells remain, hence the run of four before the phone
// cell.
TEST_F(FixedLayoutsTest, CentredContactBoxKeepsTheBlanksOfMissingCells) {
    AuctionForm form = test::bareForm(3);
    form.m_phone = "600";
    const std::string page = build(form);
    EXPECT_NE(
        page.find(" <table cellpadding=0 cellspacing=0 align=center width=70% height=20> <tr> "
                  "<td align=center valign=center height=20 bgcolor=BORDER> <font face=Arial "
                  "size=2 color=HEAD> <b>Kontakt</b> </font> </td> </tr> </table><table "
                  "cellpadding=0 cellspacing=0 align=center width=70% border=1 height=20 "
                  "bordercolor=BORDER> <tr> <td> <table cellpadding=0 cellspacing=0 "
                  "align=center width=100% height=50 bgcolor=FILL> <tr>    <td width=33% "
                  "height=20 align=center valign=center> <font face=Arial size=2 "
                  "color=TEXT>Tel. 600</font> </td> </tr> </table> </td>  "
                  "</font></td></tr></table></td></tr></table>"),
        std::string::npos);

    // The same form now goes through the opposite case, with the phone missing and the other two
    // present. The question cell has no width at all, and the gg cell keeps its 34%.
    form.m_phone.clear();
    form.m_askSeller = 1;
    form.m_ggNumber = "123";
    EXPECT_NE(build(form).find(
                  "bgcolor=FILL> <tr>  <td height=20 align=center valign=center> <font face=Arial "
                  "size=2> <a href=\"https://allegro.pl/email_to_user.php?uid=4711\">Zadaj pytanie "
                  "sprzedającemu</a> </font> </td>   <td width=34% height=20 align=center "
                  "valign=center> <font face=Arial size=2> <a href=\"gg:123\">Gadu-Gadu</a> "
                  "</font> <img style=\"width: 16px; height: 16px;\" alt=\"\"  "
                  "src=\"https://status.gadu-gadu.pl/users/status.asp?id=123&amp;styl=1\"> "
                  "</font> </td>   </font></td></tr></table></td></tr></table>"),
              std::string::npos);
}

TEST_F(FixedLayoutsTest, CentredShippingCellsAndSpacers) {
    AuctionForm form = test::bareForm(3);
    form.m_shipping1 = "Kurier";
    form.m_shipping2 = "Poczta";
    const std::string page = build(form);
    EXPECT_NE(page.find("height=50 width=100% bgcolor=FILL> <tr>  <td align=center valign=center "
                        "height=20> <font face=Arial size=2 color=TEXT>Kurier</font> </td>  <td "
                        "align=center valign=center height=20> <font face=Arial size=2 "
                        "color=TEXT>Poczta</font> </td>    </tr> </table> </td> </tr> </table> "),
              std::string::npos);
    // The seller's title table follows the first gap directly, so exactly one spacer opens the
    // page.
    EXPECT_TRUE(page.starts_with(kCentredSpacer + " <table cellpadding=0 cellspacing=0 "
                                                  "align=center width=70% height=15>"));
    // The second gap separates the last box from the description, which closes the page. At 90%
    // the description is wider than the 70% boxes above it.
    EXPECT_TRUE(page.ends_with(kCentredSpacer + generator.BuildDescriptionBlock(form)));
    EXPECT_TRUE(generator.BuildDescriptionBlock(form).starts_with(
        " <table cellpadding=0 cellspacing=0 align=center width=90% height=20>"));
}

} // namespace
} // namespace lotrix
