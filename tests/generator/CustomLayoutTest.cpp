/*
 * Checks the page layout in which the user picks the sections for a left and a right column around
 * the description. BuildLayoutSection emits a top table, then one row of five cells: left column,
 * gap, description, gap, right column. Expected pages are put together from the constants below
 * and from BuildDescriptionBlock called with the same form, so these tests pin the glue between
 * blocks and not the inside of the description.
 */
#include "GeneratorTestForm.h"
#include "LayoutTestSupport.h"
#include "generator/PageGenerator.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

const std::string kTop = "<table align=center height=50 width=97%><tr><td></td></tr></table>";
// Follows each chosen section, with or without content, so counting it counts the sections chosen
// for a column.
const std::string kSpacer =
    "<table cellpadding=0 cellspacing=0 height=20 width=100%><tr><td></td></tr></table>";
const std::string kTableStart =
    "<table cellpadding=0 cellspacing=0 width=97% height=20 align=center><tr>";

// The generator is built around the sink and reports to it, so the sink has to be declared first:
// members are initialised in declaration order.
class CustomLayoutTest : public ::testing::Test {
protected:
    test::RecordingMessageSink sink;
    PageGenerator generator{sink};
    AuctionForm form = test::bareForm(5);
};

// All five cells are written even when neither column is used. The unused ones merely lack a
// width, and the description takes 100%.
TEST_F(CustomLayoutTest, NoColumnGivesTheDescriptionTheWholeWidth) {
    const std::string section = generator.BuildLayoutSection(form);
    EXPECT_EQ(section, kTop + kTableStart +
                           " <td valign=\"top\" height=20></td> <td valign=\"top\" height=20></td> "
                           "<td valign=\"top\" width=100% height=20> " +
                           generator.BuildDescriptionBlock(form) +
                           " </td> <td valign=\"top\" height=20></td> <td valign=\"top\" "
                           "height=20></td> </tr></table> ");
    EXPECT_TRUE(generator.BuildDescriptionBlock(form).starts_with(
        " <table cellpadding=0 cellspacing=0 align=center width=100% height=20> <tr> <td height= "
        "5"));
}

TEST_F(CustomLayoutTest, ChosenSectionWithoutContentStillAddsItsSpacer) {
    // The form has no terms text, so the section itself comes out empty and only the spacer fills
    // the column. The choice alone makes the column appear: 83 + 1 + 16 = 100.
    form.m_rightTerms = 1;
    const std::string section = generator.BuildLayoutSection(form);
    EXPECT_EQ(section,
              kTop + kTableStart +
                  " <td valign=\"top\"  height=20> </td> <td valign=\"top\" height=20></td> "
                  "<td valign=\"top\" width=83% height=20> " +
                  generator.BuildDescriptionBlock(form) +
                  " </td> <td valign=\"top\" width=1% height=20></td> <td valign=\"top\" "
                  "width=16% height=20> " +
                  kSpacer + " </td> </tr></table> ");
}

TEST_F(CustomLayoutTest, LeftColumnOnly) {
    // Unlike empty terms, an empty contact section still yields a bare table ahead of its spacer.
    // The widths mirror the right-hand case: 16 + 1 + 83.
    form.m_leftContact = 1;
    const std::string section = generator.BuildLayoutSection(form);
    EXPECT_EQ(section, kTop + kTableStart + " <td valign=\"top\" width=16% height=20> " +
                           "<table> </table>" + kSpacer +
                           " </td> <td valign=\"top\" width=1% height=20></td> <td valign=\"top\" "
                           "width=83% height=20> " +
                           generator.BuildDescriptionBlock(form) +
                           " </td> <td valign=\"top\" height=20></td> <td valign=\"top\" "
                           "height=20></td> </tr></table> ");
}

TEST_F(CustomLayoutTest, BothColumnsStackSectionsInTheirFixedOrder) {
    form.m_askSeller = 1;
    form.m_terms = "Regulamin";
    form.m_shipping1 = "Kurier";
    form.m_bankAccount = "12345678901234567890";
    // The flags are set in a different order from the one expected below, where seller, shipping
    // and terms follow each other. The order on the page is the generator's own.
    form.m_leftTerms = 1;
    form.m_leftSeller = 1;
    form.m_leftShipping = 1;
    form.m_rightAccount = 1;
    form.m_rightContact = 1;
    const std::string section = generator.BuildLayoutSection(form);

    // The description block marks the border between the columns. What precedes it, including the
    // opening of the description's own cell, is the left part, and the rest is the right part.
    const std::size_t descriptionAt = section.find(generator.BuildDescriptionBlock(form));
    ASSERT_NE(descriptionAt, std::string::npos);
    const std::string left = section.substr(0, descriptionAt);
    const std::string right = section.substr(descriptionAt);
    EXPECT_TRUE(left.starts_with(kTop + kTableStart +
                                 " <td valign=\"top\" width=16% height=20> "
                                 "<table cellpadding=0 cellspacing=0 "
                                 "width=100% border=3 bordercolor=BORDER"));
    // With two columns the description keeps 66%: each column takes 16% and its gap 1%, and 100 -
    // 2 * 17 = 66.
    EXPECT_TRUE(left.ends_with(kSpacer + " </td> <td valign=\"top\" width=1% height=20></td> <td "
                                         "valign=\"top\" width=66% height=20> "));
    EXPECT_TRUE(test::occursOnceInOrder(
        left, {"<b>O sprzedającym</b>", "<b>Koszty wysyłki</b>", "<b>Regulamin</b>"}));
    EXPECT_EQ(test::countOf(left, kSpacer), 3U);
    // Contact has something to show because m_askSeller is set, but it was chosen for the right
    // column only.
    EXPECT_EQ(left.find("Kontakt"), std::string::npos);
    // A percent sign must reach the page single, not doubled as in a format string.
    EXPECT_EQ(left.find("100%%"), std::string::npos);

    EXPECT_TRUE(test::occursOnceInOrder(right, {"<b>Kontakt</b>", "<b>Numer konta</b>"}));
    EXPECT_TRUE(right.ends_with(kSpacer + " </td> </tr></table> "));
    EXPECT_EQ(test::countOf(right, kSpacer), 2U);
    // The twenty-digit account number is accepted, so nothing is reported.
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CustomLayoutTest, WrongAccountIsReportedForEachColumnShowingIt) {
    form.m_bankAccount = "123";
    form.m_leftAccount = 1;
    form.m_rightAccount = 1;
    const std::string section = generator.BuildLayoutSection(form);
    // The number is checked once per column that shows it, so the same wrong account is reported
    // twice. Both spacers stay, but no account heading is written.
    EXPECT_EQ(sink.messages.size(), 2U);
    EXPECT_EQ(test::countOf(section, kSpacer), 2U);
    EXPECT_EQ(section.find("Numer konta"), std::string::npos);
}

} // namespace
} // namespace lotrix
