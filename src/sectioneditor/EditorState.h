#pragma once

#include "description/MarketplaceDescription.h"

#include <cstddef>
#include <vector>

namespace lotrix {

// What one step of the editor's history puts back or redoes.
struct EditorState {
    std::vector<marketplace::Section> sections;
    bool edited = false;
    std::size_t selected = 0;
};

} // namespace lotrix
