/*
 * Pins the colour and the control number of the palette's cells. One test compares chosen cells
 * with a table written out by hand; the other walks the whole grid and checks form, range and
 * uniqueness, which a sample cannot show.
 */
#include "colour/WebSafePalette.h"

#include "form/ControlIds.h"

#include <gtest/gtest.h>
#include <set>

namespace lotrix {
namespace {

struct Cell {
    int row;
    int column;
    const char* colour;
    int id;
};

// Corners and the cells where the numbering jumps: the leading 1219 … 1222
// pairs, the trailing pairs and the swapped rows 3 and 4.
const Cell kCells[] = {
    {0, 0, "#FFFFFF", 1001},  {0, 1, "#FF99FF", 1002},   {0, 3, "#CCFFFF", 1004},
    {0, 15, "#00FFFF", 1016}, {0, 16, "#0099FF", 1195},  {0, 17, "#0033FF", 1196},
    {1, 0, "#FFFFCC", 1219},  {1, 1, "#FF99CC", 1220},   {1, 2, "#FF33CC", 1019},
    {1, 15, "#00FFCC", 1032}, {2, 1, "#FF9999", 1222},   {2, 2, "#FF3399", 1035},
    {2, 17, "#003399", 1200}, {3, 0, "#FFFF66", 1065},   {3, 16, "#009966", 1203},
    {4, 0, "#FFFF33", 1049},  {4, 17, "#003333", 1202},  {5, 15, "#00FF00", 1096},
    {6, 0, "#FFCCFF", 1097},  {6, 16, "#0066FF", 1207},  {9, 4, "#CC6666", 1149},
    {11, 0, "#FFCC00", 1177}, {11, 17, "#000000", 1218},
};

TEST(WebSafePalette, CellsHaveTheirColourAndNumber) {
    for (const Cell& cell : kCells) {
        // The trace adds the row and column to a failure inside the loop body, where the compared
        // values alone would not tell which cell is wrong.
        SCOPED_TRACE(testing::Message() << "row " << cell.row << ", column " << cell.column);
        EXPECT_EQ(WebSafePalette::colour(cell.row, cell.column), cell.colour);
        EXPECT_EQ(WebSafePalette::controlId(cell.row, cell.column), cell.id);
    }
}

TEST(WebSafePalette, EveryColourAndNumberOccursOnce) {
    // Sets drop repeats, so their sizes at the end show uniqueness: 12 rows of 18 columns must
    // leave 216 entries in both.
    std::set<WebColour> colours;
    std::set<int> numbers;
    for (int row = 0; row < WebSafePalette::kRows; ++row) {
        for (int column = 0; column < WebSafePalette::kColumns; ++column) {
            const WebColour colour = WebSafePalette::colour(row, column);
            ASSERT_EQ(colour.size(), 7U);
            // Seven characters from this set are "#" and web-safe digits. The search looks at
            // which characters occur, not at where they stand.
            EXPECT_EQ(colour.find_first_not_of("#0369CF"), WebColour::npos) << colour;
            colours.insert(colour);
            const int id = WebSafePalette::controlId(row, column);
            // The dialog's own "?" button and own-colour field share the numbering.
            EXPECT_NE(id, ids::palette::kHelpButton);
            // The range 1001 to 1222 has 222 numbers for 216 swatches, so six of them belong to no
            // swatch.
            EXPECT_TRUE(id >= 1001 && id <= 1222) << id;
            numbers.insert(id);
        }
    }
    EXPECT_EQ(colours.size(), 216U);
    EXPECT_EQ(numbers.size(), 216U);
}

} // namespace
} // namespace lotrix
