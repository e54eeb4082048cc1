#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lotrix::marketplace {

// The browser's font size when nothing sets one.
inline constexpr double kDefaultFontPx = 16;

// What the conversion reads of an element's style attribute: whether its
// content shows at all or as a block, whether it is bold, its font size and
// the width, height and background picture it sets.
struct InlineStyle {
    bool displayNone = false;    // or a height of 0 that hides what overflows
    bool displayBlock = false;   // an element laid out as a block of its own
    std::optional<bool> visible; // visibility, when the style sets it
    bool bold = false;
    std::optional<double> fontPx; // the size it gives, in CSS pixels
    std::string width, height;    // as written, lower case: the size of a picture or its holder
    std::string backgroundUrl;    // of a background picture, as written
};

// Reads "name: value; ..." as a browser does: names in any case, the last
// declaration of a name winning, "!important" ignored. Relative sizes (em,
// %, smaller, ...) are taken from `parentPx`.
//
// Three properties of an inline style: a CSS library would bring a whole
// cascade for them.
InlineStyle readInlineStyle(std::string_view style, double parentPx);

// The size of <font size="...">: 1 to 7, or relative to 3 with a sign.
std::optional<double> fontElementPx(std::string_view size);

} // namespace lotrix::marketplace
