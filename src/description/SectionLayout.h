#pragma once

#include "description/MarketplaceDescription.h"

#include <array>
#include <optional>
#include <vector>

namespace lotrix::marketplace {

// The five layouts of a section the site accepts.
enum class Layout { Text, Image, ImageText, TextImage, ImageImage };
inline constexpr std::array<Layout, 5> kLayouts = {Layout::Text, Layout::Image, Layout::ImageText,
                                                   Layout::TextImage, Layout::ImageImage};

// "TEXT", "IMAGE+TEXT", … as the site names them.
const char* layoutName(Layout layout);

// The layout of a section; none for one the site refuses.
std::optional<Layout> layoutOf(const Section& section);

// A section of the layout with an empty text and no photo chosen yet.
Section emptySection(Layout layout);

// A section in another layout: its texts and photos, in order, take the new
// layout's places of their kind; what finds no place is dropped.
struct LayoutChange {
    Section section;
    std::vector<Item> dropped; // only those that hold something
};
LayoutChange changeLayout(const Section& section, Layout layout);

// The edits of the section list; each is refused (false) outside the list or
// beyond the site's limit of sections.
bool insertSection(std::vector<Section>& sections, std::size_t at, Section section);
bool moveSection(std::vector<Section>& sections, std::size_t from, std::size_t to);
bool duplicateSection(std::vector<Section>& sections, std::size_t at);
bool removeSection(std::vector<Section>& sections, std::size_t at);

} // namespace lotrix::marketplace
