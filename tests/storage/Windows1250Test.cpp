#include "text/Windows1250.h"

#include "text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iconv.h>
#include <optional>
#include <string>

namespace lotrix {
namespace {

// The system's own conversion of one byte, or nothing when it rejects it.
std::optional<std::string> systemUtf8Of(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    if (reinterpret_cast<std::intptr_t>(cd) == -1) {
        return std::nullopt;
    }
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    return std::string(out, sizeof out - outLeft);
}

TEST(Windows1250, EveryByteMatchesTheSystemAndRoundTrips) {
    {
        iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
        if (reinterpret_cast<std::intptr_t>(cd) == -1) {
            GTEST_SKIP() << "the system's iconv has no WINDOWS-1250";
        }
        iconv_close(cd);
    }
    int undefined = 0;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::string bytes(1, static_cast<char>(byte));
        const std::string ours = cp1250::toUtf8(bytes);
        if (const auto expected = systemUtf8Of(byte)) {
            EXPECT_EQ(ours, *expected) << "byte " << b;
        } else {
            // Undefined in the code page: kept as the C1 control of that value.
            ++undefined;
            std::string control;
            control.push_back(static_cast<char>(0xC2));
            control.push_back(static_cast<char>(byte));
            EXPECT_EQ(ours, control) << "byte " << b;
        }
        EXPECT_EQ(cp1250::fromUtf8(ours), bytes) << "byte " << b;
    }
    EXPECT_EQ(undefined, 5);
}

// Binary data in a file: one character a byte, NUL bytes included, and back.
TEST(Windows1250, EmptyAndBinaryText) {
    EXPECT_EQ(cp1250::toUtf8(""), "");
    EXPECT_EQ(cp1250::fromUtf8(""), "");
    std::string allBytes;
    for (int b = 255; b >= 0; --b) {
        allBytes.push_back(static_cast<char>(b));
    }
    const std::string text = cp1250::toUtf8(allBytes);
    EXPECT_EQ(utf8::length(text), 256u);
    EXPECT_EQ(cp1250::fromUtf8(text), allBytes);
}

TEST(Windows1250, PolishLetters) {
    const std::string polish = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
    const std::string bytes =
        "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    EXPECT_EQ(cp1250::fromUtf8(polish), bytes);
    EXPECT_EQ(cp1250::toUtf8(bytes), polish);
}

// Letters beyond ASCII at every place of texts around eight bytes long,
// alone and side by side, so each word boundary of the fast paths is met.
TEST(Windows1250, LettersConvertWhereverTheyStand) {
    const struct {
        char byte;
        std::string text;
    } letters[] = {{'\xB9', "ą"}, {'\x80', "€"}, {'\x81', "\xC2\x81"}, {'\x9F', "ź"}};
    for (const std::size_t length : {1u, 7u, 8u, 9u, 16u, 17u, 25u}) {
        for (std::size_t pos = 0; pos < length; ++pos) {
            for (const auto& letter : letters) {
                for (const std::size_t count : {1u, 2u}) {
                    const std::size_t taken = std::min(count, length - pos);
                    std::string bytes(length, 'a');
                    std::string text(pos, 'a');
                    for (std::size_t k = 0; k < taken; ++k) {
                        bytes[pos + k] = letter.byte;
                        text += letter.text;
                    }
                    text.append(length - pos - taken, 'a');
                    EXPECT_EQ(cp1250::toUtf8(bytes), text) << length << " " << pos;
                    EXPECT_EQ(cp1250::fromUtf8(text), bytes) << length << " " << pos;
                }
            }
        }
    }
}

TEST(Windows1250, CharactersOutsideTheCodePageBecomeReferences) {
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"a😀b", "a&#128512;b"},
        {"Жук", "&#1046;&#1091;&#1082;"},
        {"½", "&#189;"},
        {std::string("x\xFFy"), "x&#65533;y"}, // not UTF-8
        {std::string("\xC5", 1), "&#65533;"},  // cut-off sequence
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1250::fromUtf8(c.text), c.bytes) << c.text;
    }
}

TEST(Windows1250, DecodingLeavesReferencesAlone) {
    EXPECT_EQ(cp1250::toUtf8("&#128512; &amp; &#x41;"), "&#128512; &amp; &#x41;");
}

// Only what fromUtf8 writes comes back as a character.
TEST(Windows1250, WrittenReferencesAreRestored) {
    const struct {
        std::string text;
        std::string restored;
    } cases[] = {
        {"a&#128512;b", "a😀b"},
        {"&#1046;&#1091;&#1082;", "Жук"},
        {"&#189;&#9742;&#241;", "½☎ñ"},
        {"&#1114111;", "\xF4\x8F\xBF\xBF"},
        // Characters the code page holds, its undefined bytes' controls included.
        {"&#243; &#65; &#129; &#152; &#0;", "&#243; &#65; &#129; &#152; &#0;"},
        // Not as the writer writes: leading zeros, hexadecimal, no digits or no end.
        {"&#0241; &#xF1; &#X241; &#; &#241 &#241x;", "&#0241; &#xF1; &#X241; &#; &#241 &#241x;"},
        // No character: surrogates and beyond U+10FFFF.
        {"&#55357; &#1114112; &#99999999;", "&#55357; &#1114112; &#99999999;"},
        {"&&#241;&#&#241;;", "&ñ&#ñ;"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1250::restoreReferences(c.text), c.restored) << c.text;
        EXPECT_EQ(cp1250::textOf(c.text), c.restored) << c.text;
        EXPECT_EQ(cp1250::fromUtf8(cp1250::restoreReferences(c.text)), cp1250::fromUtf8(c.text))
            << c.text;
    }
}

// Decoding and restoring in one pass: a reference at every place around
// the word boundaries, after plain or Polish letters, and texts whose
// letters beyond ASCII pass the first guess of the output's size.
TEST(Windows1250, OnePassDecodesAndRestores) {
    const struct {
        char byte;
        std::string text;
    } fillers[] = {{'a', "a"}, {'\xB9', "ą"}, {'\x80', "€"}};
    for (const auto& filler : fillers) {
        for (std::size_t pos = 0; pos < 18; ++pos) {
            for (const std::size_t tail : {0u, 1u, 9u, 200u}) {
                std::string bytes(pos, filler.byte);
                std::string text;
                for (std::size_t i = 0; i < pos; ++i) {
                    text += filler.text;
                }
                bytes += "&#1046;&#241x;&#128512;";
                text += "Ж&#241x;😀";
                bytes.append(tail, filler.byte);
                for (std::size_t i = 0; i < tail; ++i) {
                    text += filler.text;
                }
                EXPECT_EQ(cp1250::textOf(bytes), text) << pos << " " << tail;
            }
        }
    }
    // Three bytes for every byte: the largest the output can be.
    std::string euros;
    for (int i = 0; i < 5000; ++i) {
        euros += "€";
    }
    EXPECT_EQ(cp1250::textOf(std::string(5000, '\x80')), euros);
}

} // namespace
} // namespace lotrix
