/*
 * Checks that the clipboard message agrees with its character count in Polish.
 */
#include "form/StatusTexts.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(StatusTexts, PageLengthTakesThePolishFormOfItsCount) {
    // The singular needs exactly 1, so 4321 takes "znaków". Endings 2 to 4 take "znaki", as in 22
    // and 4324, except after a ten: 12 and 1113 take "znaków".
    const struct {
        std::size_t count;
        const char* text;
    } cases[] = {
        {1, "Strona skopiowana do schowka (1 znak)."},
        {3, "Strona skopiowana do schowka (3 znaki)."},
        {5, "Strona skopiowana do schowka (5 znaków)."},
        {12, "Strona skopiowana do schowka (12 znaków)."},
        {22, "Strona skopiowana do schowka (22 znaki)."},
        {1113, "Strona skopiowana do schowka (1113 znaków)."},
        {4324, "Strona skopiowana do schowka (4324 znaki)."},
        {4321, "Strona skopiowana do schowka (4321 znaków)."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(status::pageCopied(c.count), c.text) << c.count;
    }
}

} // namespace
} // namespace lotrix
