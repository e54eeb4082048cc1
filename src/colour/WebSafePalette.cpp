/*
 * Computes the colour and the control number of a grid cell from its row and column alone, so no
 * table of all cells is needed.
 */
#include "colour/WebSafePalette.h"

#include "form/ControlIds.h"

#include <array>
#include <cassert>

namespace lotrix {

namespace {

constexpr std::array<const char*, 6> kLevels = {"FF", "CC", "99", "66", "33", "00"};

static_assert(ids::palette::kSwatchRows.size() == WebSafePalette::kRows);

constexpr int kRunEnd = 16; // columns 16 and 17 take the trailing numbers

} // namespace

WebColour WebSafePalette::colour(int row, int column) {
    assert(row >= 0 && row < kRows && column >= 0 && column < kColumns);
    WebColour text = "#";
    text += kLevels[static_cast<std::size_t>(column / 3)];
    // The column gives every second green level and the lower half adds one, which covers 0 to 5.
    // Row 7, column 4 has red 1, green 2 * 1 + 1 = 3 and blue 1, so "#CC66CC".
    const int green = 2 * (column % 3) + row / 6;
    text += kLevels[static_cast<std::size_t>(green)];
    text += kLevels[static_cast<std::size_t>(row % 6)];
    return text;
}

int WebSafePalette::controlId(int row, int column) {
    assert(row >= 0 && row < kRows && column >= 0 && column < kColumns);
    const ids::palette::SwatchRow& numbers =
        ids::palette::kSwatchRows[static_cast<std::size_t>(row)];
    if (column >= kRunEnd) {
        return numbers.tail + column - kRunEnd;
    }
    // With no lead the run numbers columns 0 to 15; otherwise the lead numbers columns 0 and 1 and
    // the run starts at column 2.
    if (numbers.lead == 0) {
        return numbers.run + column;
    }
    return column < 2 ? numbers.lead + column : numbers.run + column - 2;
}

} // namespace lotrix
