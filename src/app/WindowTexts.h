#pragma once

#include <span>

namespace lotrix {

// Items of the main window's drop-down lists, by index.
std::span<const char* const> transitionItems();
std::span<const char* const> backgroundItems();
std::span<const char* const> bannerItems();
std::span<const char* const> schemeItems();

// The own-picture entries ("własny") of the background and banner lists.
inline constexpr int kOwnBackgroundEntry = 21;
inline constexpr int kOwnBannerEntry = 17;

struct Tooltip {
    int control;
    const char* text;
};

// The main window's tooltips in the order they are registered.
std::span<const Tooltip> mainTooltips();

} // namespace lotrix
