#pragma once

#include <gumbo.h>
#include <optional>
#include <string>
#include <string_view>

namespace lotrix::marketplace {

// Why a picture of a page is part of its template rather than a photo of
// the item for sale.
enum class DecorationKind {
    None,
    Small,      // a side of it given under 100 px: a spacer, counter, bullet or banner
    Named,      // its file is named as a spacer, bullet, button, icon or banner is
    Background, // the background of an element
};

struct Decoration {
    DecorationKind kind = DecorationKind::None;
    std::string file;                 // the file name of the address
    std::optional<int> width, height; // in pixels, where the page gives them
};

// A picture by its address and its width and height as written.
Decoration decorationOf(std::string_view src, std::string_view width, std::string_view height);

// An <img> by its address and its sizes: its attributes, else those its style
// sets, else those of `holder`, the table cell it alone fills, where there is
// one (a spacer cell's picture often has no sizes of its own).
Decoration decorationOf(const GumboNode* image, const GumboNode* holder);

// The picture an element's background attribute or its style's background
// shows, or nothing.
std::optional<Decoration> backgroundOf(const GumboElement& element);

} // namespace lotrix::marketplace
