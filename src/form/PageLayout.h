#pragma once

namespace lotrix {

// The values of AuctionForm::m_layout; -1 means no layout button is selected.
enum class PageLayout : int {
    LeftColumn = 0,
    Rows = 1,
    RightColumn = 2,
    Centred = 3,
    PopOutMenus = 4,
    Custom = 5,
};

inline constexpr int kNoLayout = -1;

} // namespace lotrix
