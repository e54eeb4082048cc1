#pragma once

#include "form/AuctionForm.h"

namespace lotrix {

// The 216 colours of the web-safe cube as the palette dialog lays them out:
// 12 rows by 18 columns. Each band of three columns shares a red level, the
// upper and lower halves split the greens, blue falls from row to row.
class WebSafePalette {
public:
    static constexpr int kRows = 12;
    static constexpr int kColumns = 18;
    static constexpr int kCount = kRows * kColumns;

    // "#RRGGBB" with upper-case digits; row 0 … 11, column 0 … 17.
    static WebColour colour(int row, int column);
};

} // namespace lotrix
