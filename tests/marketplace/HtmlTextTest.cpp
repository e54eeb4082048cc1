/*
 * Runs lowerText over whole strings and compares every byte of the result, for ASCII capitals,
 * Polish letters in UTF-8 and bytes that must pass through unchanged.
 */
#include "description/HtmlText.h"

#include <gtest/gtest.h>
#include <string>

namespace lotrix::marketplace {
namespace {

struct Lowered {
    const char* name;
    std::string text;
    std::string lower;
};

class LowerText : public testing::TestWithParam<Lowered> {};

TEST_P(LowerText, EachCapitalBecomesItsSmallLetter) {
    EXPECT_EQ(lowerText(GetParam().text), GetParam().lower);
}

// Edges is 18 bytes long: two runs of eight and a tail of two. OtherBytesStay ends in a lone \xC5,
// a lead byte with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, LowerText,
    testing::Values(Lowered{"Short", "AbZ", "abz"},
                    // The bytes beside A and Z stay, in runs of eight and in the tail.
                    Lowered{"Edges", "@AZ[`az{@AZ[`az{@A", "@az[`az{@az[`az{@a"},
                    Lowered{"LongRun", "KUP TERAZ ROWER GÓRSKI", "kup teraz rower górski"},
                    Lowered{"Polish", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "zażółć gęślą jaźń"},
                    Lowered{"PolishAfterRun", "ABCDEFGHĄĆĘŁŃÓŚŹŻ12345678",
                            "abcdefghąćęłńóśźż12345678"},
                    Lowered{"OtherBytesStay", "ÄÖÜ\x7F\x01 Ab\xC5", "ÄÖÜ\x7F\x01 ab\xC5"}),
    [](const testing::TestParamInfo<Lowered>& row) { return row.param.name; });

} // namespace
} // namespace lotrix::marketplace
