/*
 * Checks the colour of chosen cells of the palette grid and then that the whole grid holds 216
 * different colours. The first test pins the arrangement, the second rules out repeats.
 */
#include "colour/WebSafePalette.h"

#include <gtest/gtest.h>
#include <set>

namespace lotrix {
namespace {

struct Cell {
    int row;
    int column;
    const char* colour;
};

// Corners, the edges of the bands of three columns and of the upper and
// lower halves.
const Cell kCells[] = {
    {0, 0, "#FFFFFF"},  {0, 1, "#FF99FF"},  {0, 3, "#CCFFFF"},   {0, 15, "#00FFFF"},
    {0, 16, "#0099FF"}, {0, 17, "#0033FF"}, {1, 0, "#FFFFCC"},   {1, 1, "#FF99CC"},
    {1, 2, "#FF33CC"},  {1, 15, "#00FFCC"}, {2, 1, "#FF9999"},   {2, 2, "#FF3399"},
    {2, 17, "#003399"}, {3, 0, "#FFFF66"},  {3, 16, "#009966"},  {4, 0, "#FFFF33"},
    {4, 17, "#003333"}, {5, 15, "#00FF00"}, {6, 0, "#FFCCFF"},   {6, 16, "#0066FF"},
    {9, 4, "#CC6666"},  {11, 0, "#FFCC00"}, {11, 17, "#000000"},
};

TEST(WebSafePalette, CellsHaveTheirColour) {
    for (const Cell& cell : kCells) {
        // Adds the cell to the message of a failing check, as the loop would otherwise not show
        // which one it was.
        SCOPED_TRACE(testing::Message() << "row " << cell.row << ", column " << cell.column);
        EXPECT_EQ(WebSafePalette::colour(cell.row, cell.column), cell.colour);
    }
}

TEST(WebSafePalette, EveryColourOccursOnce) {
    std::set<WebColour> colours;
    for (int row = 0; row < WebSafePalette::kRows; ++row) {
        for (int column = 0; column < WebSafePalette::kColumns; ++column) {
            const WebColour colour = WebSafePalette::colour(row, column);
            ASSERT_EQ(colour.size(), 7U);
            // The channels take only the values 00, 33, 66, 99, CC and FF, so no other characters
            // may occur. Six levels in three channels give 6 × 6 × 6 = 216 colours.
            EXPECT_EQ(colour.find_first_not_of("#0369CF"), WebColour::npos) << colour;
            colours.insert(colour);
        }
    }
    EXPECT_EQ(colours.size(), 216U);
}

} // namespace
} // namespace lotrix
