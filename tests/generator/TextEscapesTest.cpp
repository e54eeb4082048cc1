/*
 * Checks two escapers: EscapeQuotes(), for double quotes in HTML, and EscapeScriptString(), for a
 * string literal inside a script element. The second has to satisfy the script syntax and also
 * hide </ and <!-- from the HTML parser.
 */
#include "text/EscapeQuotes.h"
#include "text/ScriptString.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(EscapeQuotesTest, ReplacesEveryDoubleQuote) {
    EXPECT_EQ(EscapeQuotes(""), "");
    EXPECT_EQ(EscapeQuotes("bez cudzysłowu 'a'"), "bez cudzysłowu 'a'");
    EXPECT_EQ(EscapeQuotes("<a href=\"x\">\"\"</a>"), "<a href=&quot;x&quot;>&quot;&quot;</a>");
    std::string expected;
    for (int i = 0; i < 150; ++i) {
        expected += "&quot;";
    }
    EXPECT_EQ(EscapeQuotes(std::string(150, '"')), expected);
}

TEST(EscapeScriptStringTest, KeepsTheMessageAsTyped) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A CR LF pair gives one \n, and a lone CR or LF one each, so CR CR LF LF gives three.
    const Case cases[] = {
        {"zablokowane", "zablokowane"},
        {"Nie kopiuj, proszę!", "Nie kopiuj, proszę!"},
        {"it's", "it\\'s"},
        {"C:\\zdjęcia", "C:\\\\zdjęcia"},
        {"\\'", "\\\\\\'"},
        {"a\r\nb\rc\nd", "a\\nb\\nc\\nd"},
        {"\r\r\n\n", "\\n\\n\\n"},
        {"</script><b>x</b>", "<\\/script><b>x<\\/b>"},
        {"<<//", "<<\\//"},
        {"\"100%\"", "\"100%\""},
        // A comment opener would make the script element swallow what follows.
        {"<!--<script>", "\\x3C!--<script>"},
        {"a <!-- b --> c", "a \\x3C!-- b --> c"},
        {"<!-", "<!-"},
        {"<!<!--", "<!\\x3C!--"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeScriptString(c.text), c.expected) << c.text;
    }
}

TEST(EscapeScriptStringTest, InDoubleQuotes) {
    // With the double quote as delimiter the roles swap: it gets the backslash and the apostrophe
    // stays plain.
    EXPECT_EQ(EscapeScriptString("say \"hi\", it's </script><!--", '"'),
              "say \\\"hi\\\", it's <\\/script>\\x3C!--");
}

} // namespace
} // namespace lotrix
