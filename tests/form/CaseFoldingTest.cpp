#include "text/CaseFolding.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(CaseFolding, NamesOfOneFileFoldAlikeAndOthersDoNot) {
    const std::pair<const char*, const char*> alike[] = {
        {"Rower", "rOWER"},
        {"Ą", "ą"},
        {"ŻÓŁĆ Gęślą", "żółć gĘŚLĄ"},
        {"Straße", "STRASSE"},                    // F: ß is ss
        {"ΣΊΣΥΦΟΣ", "σίσυφος"},                   // final sigma
        {"\xEF\xAC\x81le", "FILE"},               // F: the ligature fi
        {"Ǆ", "ǆ"},                               // a title-case letter's forms
        {"\xE1\xBA\x9E", "ss"},                   // capital sharp s
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"}, // Deseret, beyond the first plane
        {"K", "\xE2\x84\xAA"},                    // the Kelvin sign
    };
    for (const auto& [a, b] : alike) {
        EXPECT_EQ(foldedCase(a), foldedCase(b)) << a << " " << b;
    }
    const std::pair<const char*, const char*> apart[] = {
        {"a", "ą"}, {"e", "ę"}, {"l", "ł"}, {"rower", "rowery"}, {"I", "ı"}, {"\xFF", "\xFE"},
    };
    for (const auto& [a, b] : apart) {
        EXPECT_NE(foldedCase(a), foldedCase(b)) << a << " " << b;
    }
    EXPECT_EQ(foldedCase("Kask \xFF\xC5"), "kask \xFF\xC5");
    EXPECT_EQ(foldedCase("Straße"), "strasse");
}

} // namespace
} // namespace lotrix
