#pragma once

#include "colour/WebSafePalette.h"

#include <array>
#include <cassert>

namespace lotrix::ids {

// "Paleta kolorów".
namespace palette {
inline constexpr int kHelpButton = 1017;
inline constexpr int kOwnColourEdit = 1223;

// The swatch numbers are not one sequence: each row has a run of sixteen
// (fourteen after two leading numbers in rows 1 and 2) and two trailing
// numbers, and rows 3 and 4 are swapped against the numbering.
struct SwatchRow {
    int lead; // first of two leading numbers, 0 when the run starts the row
    int run;
    int tail;
};
inline constexpr std::array<SwatchRow, 12> kSwatchRows = {{
    {0, 1001, 1195},
    {1219, 1019, 1197},
    {1221, 1035, 1199},
    {0, 1065, 1203},
    {0, 1049, 1201},
    {0, 1081, 1205},
    {0, 1097, 1207},
    {0, 1113, 1209},
    {0, 1129, 1211},
    {0, 1145, 1213},
    {0, 1161, 1215},
    {0, 1177, 1217},
}};
static_assert(kSwatchRows.size() == WebSafePalette::kRows);

// The number of the swatch button in a cell of the palette; row 0 … 11,
// column 0 … 17.
constexpr int swatchControl(int row, int column) {
    assert(row >= 0 && row < WebSafePalette::kRows && column >= 0 &&
           column < WebSafePalette::kColumns);
    constexpr int kRunEnd = 16; // columns 16 and 17 take the trailing numbers
    const SwatchRow& numbers = kSwatchRows[static_cast<std::size_t>(row)];
    if (column >= kRunEnd) {
        return numbers.tail + column - kRunEnd;
    }
    if (numbers.lead == 0) {
        return numbers.run + column;
    }
    return column < 2 ? numbers.lead + column : numbers.run + column - 2;
}
} // namespace palette

} // namespace lotrix::ids
