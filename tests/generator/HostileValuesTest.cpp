/*
 * Puts values with quotes, angle brackets and comment openers into a form and checks how they come
 * out in the HTML. Each row of the table changes the coloured form, has PageGenerator build the
 * whole page, then looks for one fragment that must be there and one that must not. The last test
 * does the same for the HTML that the photo and link editors build, which it compares in full.
 */
#include "GeneratorTestForm.h"
#include "editors/DescriptionInserts.h"
#include "editors/PhotoList.h"
#include "generator/PageGenerator.h"
#include "support/RecordingMessageSink.h"
#include "text/HtmlEscapes.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace lotrix {
namespace {

// Values the seller types that would end their attribute or open markup
// if they reached the page as typed.
struct HostileCase {
    const char* name;
    // Applied to a fresh form, so it also sets the switches without which the value might not
    // reach the page.
    std::function<void(AuctionForm&)> type;
    std::string written;
    // Searched for in the whole page, so it must be a piece that no other part of the page
    // contains, or the row fails for the wrong reason.
    std::string forbidden;

    // GoogleTest finds this by argument lookup and prints the row's name in place of the bytes of
    // the struct.
    friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }
};

class HostileValuesTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileValuesTest, PageHoldsTheValueEscaped) {
    const HostileCase& c = GetParam();
    AuctionForm form = test::colouredForm(0);
    c.type(form);
    test::RecordingMessageSink sink;
    const std::optional<std::string> page = PageGenerator(sink).BuildPage(form);
    // The page is dereferenced below, so a build that gave none must end the test here.
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find(c.written), std::string::npos) << *page;
    EXPECT_EQ(page->find(c.forbidden), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Page, HostileValuesTest,
    ::testing::Values(
        HostileCase{"KeywordOpensAComment",
                    [](AuctionForm& f) {
                        f.m_keywordsOn = 1;
                        f.m_keywords = "rower <!-- & <b>";
                    },
                    "color=FILL>rower &lt;!-- &amp; &lt;b&gt;</font>", "<!--"},
        HostileCase{"KeywordInTheMetaCopy",
                    [](AuctionForm& f) {
                        f.m_keywordsOn = 1;
                        // The forbidden piece is an escaped double quote followed by a plain
                        // single one: it catches escaping that handles only the double quotes.
                        f.m_keywords = "rower \"26\" 'x' <!--";
                    },
                    "CONTENT=\"rower &quot;26&quot; &#39;x&#39; &lt;!--\">", "&quot; 'x'"},
        HostileCase{"BannerAddress",
                    [](AuctionForm& f) {
                        f.m_bannerCombo = 17;
                        f.m_bannerUrl = "x\"><script>alert(1)</script>.gif";
                    },
                    "<img src=\"x&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;.gif\">",
                    "<script>alert(1)"},
        HostileCase{"FlashBannerAddress",
                    [](AuctionForm& f) {
                        f.m_bannerCombo = 17;
                        // The combo value is the same as in the row before, but this address ends
                        // in .swf and is expected in an EMBED tag, where the .gif one gives an
                        // img.
                        f.m_bannerUrl = "x' onload='y\">.swf";
                    },
                    "<EMBED src=\"x&#39; onload=&#39;y&quot;&gt;.swf\"", "onload='"},
        HostileCase{"BackgroundAddress",
                    [](AuctionForm& f) {
                        f.m_backgroundCombo = 21;
                        f.m_backgroundUrl = "t.jpg\" onload=\"x()\">";
                    },
                    "<body background=\"t.jpg&quot; onload=&quot;x()&quot;&gt;\">",
                    "onload=\"x()\""},
        HostileCase{"ObjectsAddressIsQuoted",
                    [](AuctionForm& f) {
                        f.m_backgroundCombo = 3;
                        // The blank before onload stays as typed, so only the quotes around src
                        // keep it from starting an attribute of its own.
                        f.m_objectsUrl = "http://o.pl/ onload=x()><b";
                    },
                    "<script src=\"http://o.pl/ onload=x()&gt;&lt;b/obiekty.php?t=t3.gif\">",
                    "onload=x()><b"},
        HostileCase{"MessengerNumber", [](AuctionForm& f) { f.m_ggNumber = "1\" onclick=\"x"; },
                    "href=\"gg:1&quot; onclick=&quot;x\"", "onclick=\"x"}),
    [](const ::testing::TestParamInfo<HostileCase>& row) { return std::string(row.param.name); });

// What the editors insert into the description.
TEST(HostileEditorValuesTest, PhotoAndLinkStayInTheirAttributes) {
    PhotoDialogState photo;
    photo.m_photoSize = 1;
    photo.m_photoAddress = "a.jpg\"><script>x()</script>";
    // The width is a text field too, and must stay whole inside its quotes, blank included.
    photo.m_photoWidth = "100 onerror=x()>";
    test::RecordingMessageSink sink;
    ASSERT_TRUE(InsertPhoto(photo, -1, sink));
    EXPECT_EQ(photo.m_photoHtml,
              "<p align=\"center\"><A TARGET=\"_blank\" "
              "href=\"a.jpg&quot;&gt;&lt;script&gt;x()&lt;/script&gt;\"><img "
              "src=\"a.jpg&quot;&gt;&lt;script&gt;x()&lt;/script&gt;\" width=\"100 "
              "onerror=x()&gt;\"></A></p>");

    // The address is passed raw and comes out escaped. The link text is passed already escaped and
    // goes in as it is; escaping it again would turn &#39; into &amp;#39;.
    EXPECT_EQ(BuildLinkHtml("http://x.pl/\"><b>", EscapeAttribute("Sklep 'Ala' & <syn>")),
              "<a href=\"http://x.pl/&quot;&gt;&lt;b&gt;\">Sklep &#39;Ala&#39; &amp; "
              "&lt;syn&gt;</a>");
}

} // namespace
} // namespace lotrix
