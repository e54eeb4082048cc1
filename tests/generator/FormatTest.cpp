/*
 * Pins down the small template language behind formatted(), formattedNamed() and
 * appendFormatted(), both at run time and at compile time. The EXPECT lines check the text
 * produced; the static_asserts check the rules that match placeholders with argument kinds or
 * names, so breaking one of those stops the build. The last test covers joinText(), which joins
 * literals in a constant expression.
 */
#include "text/Format.h"

#include "generator/FixedText.h"

#include <array>
#include <climits>
#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(FormatTest, FillsPlaceholdersInOrder) {
    EXPECT_EQ(formatted("<td bgcolor=%s width=%d%%>%s</td>", "#FF0000", 17, "x"),
              "<td bgcolor=#FF0000 width=17%>x</td>");
    EXPECT_EQ(formatted("width=97%%"), "width=97%");
    // INT_MIN has no positive counterpart in int, so a conversion that just negates the number
    // would overflow here.
    EXPECT_EQ(formatted("%d|%d|%d", 0, -42, INT_MIN), "0|-42|-2147483648");
    EXPECT_EQ(formatted("%s", ""), "");
}

TEST(FormatTest, InsertsValuesLiterally) {
    EXPECT_EQ(formatted("[%s]", "100%% %s %d \\n \"q\""), "[100%% %s %d \\n \"q\"]");
    // The inserted values together spell a placeholder, which must stay text: the result is not
    // scanned again.
    EXPECT_EQ(formatted("%s%s", "%", "s"), "%s");
}

TEST(FormatTest, CopiesOtherPercentSequences) {
    EXPECT_EQ(formatted("50%"), "50%");
    EXPECT_EQ(formatted("%x%5"), "%x%5");
    EXPECT_EQ(formatted("%%s"), "%s"); // "%%" is consumed before the "s"
    EXPECT_EQ(formatted("%%%s", "X"), "%X");
}

// The compile-time check, by the kinds of the arguments in order.
static_assert(format_check::placeholdersAre("<td width=%d%%>%s</td>", "ds"));
static_assert(format_check::placeholdersAre("100%% %x", ""));
static_assert(!format_check::placeholdersAre("a%s%sb", "s"));
static_assert(!format_check::placeholdersAre("a%sb", "ss"));
static_assert(!format_check::placeholdersAre("%d %s", "sd"));
// The doubled percent is taken first, so the s after it is plain text and an argument for it is
// one too many.
static_assert(!format_check::placeholdersAre("%%s", "s"));

TEST(FormatTest, NamedPlaceholdersTakeTheirValueWhereverTheyStand) {
    EXPECT_EQ(formattedNamed("a {color: %{text}; border: %{border} 1px;} b {color: %{text}} 97%%",
                             named<"border">("#00F"), named<"text">("#FFF")),
              "a {color: #FFF; border: #00F 1px;} b {color: #FFF} 97%");
    EXPECT_EQ(formattedNamed("[%{v}] %x", named<"v">("%{v} %s")), "[%{v} %s] %x");
}

static constexpr std::array<std::string_view, 2> kTwoNames{"text", "fill"};
static_assert(format_check::namedPlaceholdersAre("%{fill}%{text}%{fill}", kTwoNames));
// Every name given has to be used, though it may be used more than once, as the fill of the line
// above.
static_assert(!format_check::namedPlaceholdersAre("%{text}", kTwoNames));
static_assert(!format_check::namedPlaceholdersAre("%{text}%{fill}%{border}", kTwoNames));
static_assert(!format_check::namedPlaceholdersAre("%{text}%{fill}%s", kTwoNames));

TEST(FormatTest, AppendKeepsWhatCameBefore) {
    std::string page = "head";
    appendFormatted(page, " %s", "tail");
    EXPECT_EQ(page, "head tail");
}

TEST(FormatTest, ManySmallAppendsGrowGeometrically) {
    std::string page;
    std::size_t reallocations = 0;
    std::size_t capacity = page.capacity();
    for (int i = 0; i < 100000; ++i) {
        appendFormatted(page, "<td>%s</td>", "cell");
        if (page.capacity() != capacity) {
            capacity = page.capacity();
            ++reallocations;
        }
    }
    // Each cell is 4 + 4 + 5 = 13 characters, 1,300,000 in all. Doubling from a small buffer takes
    // about 17 reallocations; reserving the exact size on each append would take vastly more than
    // 40.
    EXPECT_EQ(page.size(), 100000U * 13U);
    EXPECT_LT(reallocations, 40U);
}

TEST(FixedTextTest, JoinsLiteralsAtCompileTime) {
    static constexpr auto joined = joinText("<a href=\"", "https://example.org", "/x.php\">");
    static_assert(joined.view().size() == 36);
    EXPECT_EQ(joined.view(), "<a href=\"https://example.org/x.php\">");
}

} // namespace
} // namespace lotrix
