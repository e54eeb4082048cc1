#pragma once

namespace lotrix {

// The values of AuctionForm::m_layout, numbered from 0; the custom layout
// comes last. -1 means no layout button is selected. The manual page takes
// the custom layout's number from here.
enum class PageLayout : int {
    LeftColumn = 0,
    Rows = 1,
    RightColumn = 2,
    Centred = 3,
    PopOutMenus = 4,
    Custom = 5,
};

inline constexpr int kNoLayout = -1;
inline constexpr int kLayoutCount = static_cast<int>(PageLayout::Custom) + 1;

} // namespace lotrix
