#include "text/Printable.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(Printable, ControlsBidiBackslashesAndBadBytesAreEscaped) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // A backslash passes through unchanged, so typed \x1b and a real escape byte look alike and
    // the result cannot be turned back into the input. The NUL row gives its length, 4, because a
    // plain literal would end at the NUL. Some literals are split since a following b would be
    // read as another hex digit.
    const Case cases[] = {
        {"plain Polish", "Kask „Lotos” zażółć 😀.lotrix", "Kask „Lotos” zażółć 😀.lotrix"},
        {"empty", "", ""},
        {"line breaks", "x\nBłąd: 0\r\nz", "x\\nBłąd: 0\\r\\nz"},
        {"tab", "a\tb", "a\\tb"},
        {"escape and bell", "\x1b[2J\a", "\\x1b[2J\\x07"},
        {"NUL and unit separator", std::string("a\0b\x1f", 4), "a\\x00b\\x1f"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"C1 next line and CSI",
         "a\xC2\x85"
         "b\xC2\x9B",
         "a\\u0085b\\u009b"},
        {"first and last above C1", "\xC2\x80\xC2\xA0", "\\u0080\xC2\xA0"},
        {"right-to-left override", "abc\xE2\x80\xAEgpj.exe", "abc\\u202egpj.exe"},
        {"embeddings and overrides", "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD",
         "\\u202a\\u202b\\u202c\\u202d"},
        {"isolates", "\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
         "\\u2066\\u2067\\u2068\\u2069"},
        {"line and paragraph separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         "a\\u2028b\\u2029"},
        {"neighbours kept", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
         "\\u2029\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
        {"backslash kept", "C:\\projekty\\x1b", "C:\\projekty\\x1b"},
        {"invalid bytes", "a\xFF\xC5", "a\\xff\\xc5"},
        {"surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"overlong slash", "\xC0\xAF", "\\xc0\\xaf"},
        {"real replacement character", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable(c.text), c.shown) << c.name;
    }
}

// Whatever the text, what is shown is one line of visible text.
TEST(Printable, EveryByteValueGivesOneLine) {
    for (int byte = 0; byte < 256; ++byte) {
        // The x directly after the byte shows that a lead byte such as 0xC5 without its
        // continuation does not swallow the next character.
        const std::string shown = printable(std::string(1, static_cast<char>(byte)) + "x");
        EXPECT_EQ(shown.find_first_of("\n\r\x1b"), std::string::npos) << byte;
        EXPECT_TRUE(shown.ends_with("x")) << byte;
    }
}

} // namespace
} // namespace lotrix
