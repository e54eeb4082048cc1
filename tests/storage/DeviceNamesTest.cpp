/*
 * Checks which file names isWindowsDeviceName treats as reserved, with one table of names it must
 * accept as devices and one of near misses.
 */
#include "storage/DeviceNames.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(DeviceNames, WindowsDevicesInAnyCaseWithAnyExtension) {
    // The part before the first dot decides, without its trailing spaces: „con  .json” counts as
    // „con”. The escaped bytes are the UTF-8 superscripts ¹, ² and ³, which stand as port digits.
    const char* const devices[] = {
        "CON",
        "prn",
        "Aux",
        "nul.txt",
        "NUL.tar.gz",
        "COM1",
        "com9.html",
        "LPT1",
        "lpt9",
        "CON .txt",
        "con  .json",
        "aux.",
        "COM\xC2\xB9",
        "lpt\xC2\xB2.html",
        "COM\xC2\xB3 .x",
    };
    for (const char* name : devices) {
        EXPECT_TRUE(isWindowsDeviceName(name)) << name;
    }
    const char* const files[] = {
        "",
        "CONSOLE",
        "CON_",
        "xCON",
        "COM",
        "COM0",
        "COM10",
        "LPT",
        "LPT0",
        "nul1",
        ".CON",
        "COM\xC2\xB4",
        "LPT\xC2\xB9\xC2\xB9",
        "CON x",
        "kask",
        "AUXY.txt",
    };
    for (const char* name : files) {
        EXPECT_FALSE(isWindowsDeviceName(name)) << name;
    }
}

} // namespace
} // namespace lotrix
