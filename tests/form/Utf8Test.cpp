/*
 * Checks the UTF-8 helpers on Polish text, an emoji and malformed bytes, with lengths and cuts
 * counted in characters. Bad input is not refused: it still counts towards the length and decodes
 * to U+FFFD, so those results have to agree.
 */
#include "text/Utf8.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(Utf8, LengthCountsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t length;
    };
    const Case cases[] = {
        {"", 0},         {"abc", 3}, {"żółć", 4}, // two-byte characters
        {"😀x", 2},                                // a four-byte character
        {"\xC5", 1},                              // cut-off sequence
        {"\xFF\xFE", 2},                          // bytes that never start a character
        {"\xE2\x82", 2},                          // truncated three-byte sequence
        {"\xC0\xAF", 2},                          // overlong encoding
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::length(c.text), c.length) << c.text;
    }
}

TEST(Utf8, DecodeAndEncodeRoundTripValidText) {
    const std::string text = "Zażółć gęślą jaźń 😀 €";
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
    const auto cps = utf8::decode("ą😀");
    // Stops the test here on a wrong size, since the next lines index both elements.
    ASSERT_EQ(cps.size(), 2u);
    EXPECT_EQ(cps[0], U'ą');
    EXPECT_EQ(cps[1], U'\U0001F600');
}

TEST(Utf8, InvalidBytesAndSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8::decode("\xED\xA0\x80"), std::vector<char32_t>({0xFFFD, 0xFFFD, 0xFFFD}));
    // 0xD800 is a surrogate and 0x110000 is one past the last code point, so each is written as EF
    // BF BD.
    EXPECT_EQ(utf8::encode({0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, LeftTakesWholeCharacters) {
    EXPECT_EQ(utf8::left("żółw", 2), "żó");
    EXPECT_EQ(utf8::left("ab", 5), "ab");
    EXPECT_EQ(utf8::left("ab", 0), "");
}

} // namespace
} // namespace lotrix
