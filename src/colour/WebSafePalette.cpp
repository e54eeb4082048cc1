#include "colour/WebSafePalette.h"

#include <array>
#include <cassert>

namespace lotrix {

namespace {

constexpr std::array<const char*, 6> kLevels = {"FF", "CC", "99", "66", "33", "00"};

// The swatch numbers are not one sequence: each row has a run of sixteen
// (fourteen after two leading numbers in rows 1 and 2) and two trailing
// numbers, and rows 3 and 4 are swapped against the numbering.
struct RowNumbers {
    int lead; // first of two leading numbers, 0 when the run starts the row
    int run;
    int tail;
};

constexpr std::array<RowNumbers, WebSafePalette::kRows> kRowNumbers = {{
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

constexpr int kRunEnd = 16; // columns 16 and 17 take the trailing numbers

} // namespace

WebColor WebSafePalette::colour(int row, int column) {
    assert(row >= 0 && row < kRows && column >= 0 && column < kColumns);
    WebColor text = "#";
    text += kLevels[static_cast<std::size_t>(column / 3)];
    const int green = 2 * (column % 3) + row / 6;
    text += kLevels[static_cast<std::size_t>(green)];
    text += kLevels[static_cast<std::size_t>(row % 6)];
    return text;
}

int WebSafePalette::controlId(int row, int column) {
    assert(row >= 0 && row < kRows && column >= 0 && column < kColumns);
    const RowNumbers& numbers = kRowNumbers[static_cast<std::size_t>(row)];
    if (column >= kRunEnd) {
        return numbers.tail + column - kRunEnd;
    }
    if (numbers.lead == 0) {
        return numbers.run + column;
    }
    return column < 2 ? numbers.lead + column : numbers.run + column - 2;
}

} // namespace lotrix
