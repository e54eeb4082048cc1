/*
 * Computes the colour of a palette cell from its position alone.
 */
#include "colour/WebSafePalette.h"

#include <array>
#include <cassert>

namespace lotrix {

namespace {

constexpr std::array<const char*, 6> kLevels = {"FF", "CC", "99", "66", "33", "00"};

} // namespace

WebColour WebSafePalette::colour(int row, int column) {
    assert(row >= 0 && row < kRows && column >= 0 && column < kColumns);
    WebColour text = "#";
    text += kLevels[static_cast<std::size_t>(column / 3)];
    // Column 4 of row 7 takes red level 1, green level 2 * 1 + 1 = 3 and blue level 1: "#CC66CC".
    const int green = 2 * (column % 3) + row / 6;
    text += kLevels[static_cast<std::size_t>(green)];
    text += kLevels[static_cast<std::size_t>(row % 6)];
    return text;
}

} // namespace lotrix
