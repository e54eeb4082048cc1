/*
 * Checks how an offer's title becomes a .lotrix file name that Windows and Linux both accept. The
 * function gets the title and the names already taken, and returns a cleaned, shortened and unused
 * name.
 */
#include "storage/ProjectNames.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

struct NameCase {
    const char* why;
    std::string offer;
    std::vector<std::string> existing;
    std::string expected;
};

// A run of forbidden characters and blanks becomes one blank, so the colon, blank and quote after
// "2m" leave a single one. Device names count in any case and with an extension, hence "projekt
// nul.txt". The number for a clash goes up until the name is free: with Rower and Rower (2) taken
// it is 3.
TEST(ProjectNames, SafeOnWindowsAndLinux) {
    const NameCase cases[] = {
        {"plain", "Rower miejski 28 cali", {}, "Rower miejski 28 cali.lotrix"},
        {"forbidden characters",
         "Kabel USB-C/USB-A 2m: \"szybki\" <100W>?",
         {},
         "Kabel USB-C USB-A 2m szybki 100W.lotrix"},
        {"control characters", "Lampa\tLED\nbiała", {}, "Lampa LED biała.lotrix"},
        {"device name", "CON", {}, "projekt CON.lotrix"},
        {"device name with extension", "nul.txt", {}, "projekt nul.txt.lotrix"},
        {"trailing dots and blanks", "Zestaw...  ", {}, "Zestaw.lotrix"},
        {"nothing usable", " ?*. ", {}, "projekt.lotrix"},
        {"clash", "Rower", {"Rower.lotrix"}, "Rower (2).lotrix"},
        {"clash ignores ASCII case",
         "Rower",
         {"rOWER.LOTRIX", "Rower (2).lotrix"},
         "Rower (3).lotrix"},
        {"another name is no clash", "Rower", {"Rower 2.lotrix"}, "Rower.lotrix"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(projectFileName(c.offer, c.existing), c.expected) << c.why;
    }
}

TEST(ProjectNames, LongNamesCutAtACharactersEnd) {
    std::string letters;
    for (int i = 0; i < 60; ++i) {
        letters += "ą";
    }
    // 49 bytes of ASCII, then two-byte letters: byte 120 falls inside one.
    const std::string offer = std::string(49, 'x') + letters;
    // Of 120 bytes, 71 remain after the 49 of ASCII. That is 35 whole letters, or 70 bytes, and a
    // spare byte that cannot hold half a letter.
    const std::string name = projectFileName(offer, {});
    EXPECT_EQ(name, std::string(49, 'x') + letters.substr(0, 70) + ".lotrix");
    // The clash's number fits in the same bytes.
    const std::string second = projectFileName(offer, {name});
    // " (2)" takes 4 bytes, so the stem gets 116: 49 of ASCII and 67 for letters, of which 33
    // letters use 66.
    EXPECT_EQ(second, std::string(49, 'x') + letters.substr(0, 66) + " (2).lotrix");
    // A cut that leaves a blank at the end drops it.
    EXPECT_EQ(projectFileName(letters.substr(0, 118) + "x b", {}),
              letters.substr(0, 118) + "x.lotrix");
}

} // namespace
} // namespace lotrix
