/*
 * Reads the few properties of a style attribute that decide whether and how an element's text is
 * shown. readInlineStyle cuts the attribute into declarations, lowers their names and values and
 * lets a later declaration overwrite an earlier one; font sizes go through fontSizePx, which turns
 * each unit it knows into pixels. Pictures are taken out by urlOf before the value is lowered. The
 * size attribute of the old font element has its own scale and its own reader.
 */
#include "conversion/InlineStyle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace lotrix::marketplace {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Returns a part of the same characters, not a copy, so the result is valid only while the
// caller's text is.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Changes ASCII letters only and keeps the length, so a position found in the result also fits the
// original text; urlOf relies on that.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// CSS pixels in one unit of each absolute length.
constexpr std::array<std::pair<std::string_view, double>, 7> kAbsoluteUnits = {{
    {"px", 1},
    {"pt", 96.0 / 72},
    {"pc", 16},
    {"in", 96},
    {"cm", 96 / 2.54},
    {"mm", 96 / 25.4},
    {"q", 96 / 101.6},
}};

// Matched against the whole value, before the attempt to read a number.
constexpr std::array<std::pair<std::string_view, double>, 8> kSizeKeywords = {{
    {"xx-small", 9},
    {"x-small", 10},
    {"small", 13},
    {"medium", 16},
    {"large", 18},
    {"x-large", 24},
    {"xx-large", 32},
    {"xxx-large", 48},
}};

// The step of "smaller" and "larger".
constexpr double kRelativeStep = 1.2;

// Expects a value already trimmed and in lower case. The number is read first and what follows it
// is the unit: "12pt" gives 12 * 96 / 72 = 16, and "120%" with a parent of 20 gives 24. No result
// means the declaration is to be ignored, which differs from a size of 0.
std::optional<double> fontSizePx(const std::string& value, double parentPx) {
    for (const auto& [keyword, px] : kSizeKeywords) {
        if (value == keyword) {
            return px;
        }
    }
    if (value == "smaller") {
        return parentPx / kRelativeStep;
    }
    if (value == "larger") {
        return parentPx * kRelativeStep;
    }
    double number = 0;
    const char* begin = value.data();
    const char* end = value.data() + value.size();
    const auto [unitStart, ec] = std::from_chars(begin, end, number);
    // A negative size, calc() or an unknown unit is ignored, as a browser ignores it.
    if (ec != std::errc() || number < 0) {
        return std::nullopt;
    }
    const std::string_view unit(unitStart, static_cast<std::size_t>(end - unitStart));
    if (unit.empty()) {
        return number; // quirks mode reads a bare number as pixels
    }
    for (const auto& [name, px] : kAbsoluteUnits) {
        if (unit == name) {
            return number * px;
        }
    }
    if (unit == "em") {
        return number * parentPx;
    }
    if (unit == "rem") {
        return number * kDefaultFontPx;
    }
    if (unit == "%") {
        return number * parentPx / 100;
    }
    // Both units depend on the font's own glyphs; half the font size stands in for them.
    if (unit == "ex" || unit == "ch") {
        return number * parentPx / 2;
    }
    return std::nullopt;
}

// The address of "url(...)" in a value, its quotes taken off; its case kept.
std::string urlOf(std::string_view value) {
    // The search runs on a lowered copy and the cut on the original: `#FFF URL( "Bg/A.png" )
    // repeat` gives Bg/A.png. Without a closing bracket the rest of the value is taken.
    const std::string lower = lowerAscii(value);
    const std::size_t start = lower.find("url(");
    if (start == std::string::npos) {
        return {};
    }
    std::string_view inside = value.substr(start + 4);
    inside = trimmed(inside.substr(0, inside.find(')')));
    if (inside.size() >= 2 && (inside.front() == '"' || inside.front() == '\'') &&
        inside.back() == inside.front()) {
        inside = trimmed(inside.substr(1, inside.size() - 2));
    }
    return std::string(inside);
}

} // namespace

InlineStyle readInlineStyle(std::string_view style, double parentPx) {
    InlineStyle read;
    // Height and overflow may come in either order, so both are only noted in the loop and joined
    // after it.
    bool heightZero = false;
    bool overflowHidden = false;
    while (!style.empty()) {
        const std::size_t semicolon = style.find(';');
        const std::string_view declaration = style.substr(0, semicolon);
        style.remove_prefix(semicolon == std::string_view::npos ? style.size() : semicolon + 1);
        // The first colon ends the name, so the colon inside url(https:...) stays in the value.
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string name = lowerAscii(trimmed(declaration.substr(0, colon)));
        // Handled before the value is lowered, since case can matter in an address. A later
        // "background: none" has no url and clears an earlier picture.
        if (name == "background" || name == "background-image") {
            read.backgroundUrl = urlOf(trimmed(declaration.substr(colon + 1)));
            continue;
        }
        std::string value = lowerAscii(trimmed(declaration.substr(colon + 1)));
        if (const auto important = value.find('!'); important != std::string::npos) {
            value = std::string(trimmed(std::string_view(value).substr(0, important)));
        }
        if (name == "display") {
            read.displayNone = value == "none";
            // Each a box of its own: a browser never runs its words into a
            // neighbour's. An inline-block runs on in its line, a price badge.
            static constexpr std::array<std::string_view, 8> kBoxes = {
                "block", "list-item", "flex",       "grid",
                "table", "table-row", "table-cell", "flow-root"};
            read.displayBlock = std::find(kBoxes.begin(), kBoxes.end(), value) != kBoxes.end();
        } else if (name == "visibility") {
            read.visible = value != "hidden" && value != "collapse";
        } else if (name == "font-weight") {
            read.bold = value == "bold" || value == "bolder" || value == "700" || value == "800" ||
                        value == "900";
        } else if (name == "font-size") {
            // A size that cannot be read leaves an earlier one standing: "font-size: 10px;
            // font-size: calc(1em)" stays at 10.
            if (const auto px = fontSizePx(value, parentPx)) {
                read.fontPx = px;
            }
        } else if (name == "height" || name == "max-height") {
            heightZero = value == "0" || value == "0px";
            if (name == "height") {
                read.height = value;
            }
        } else if (name == "width") {
            read.width = value;
        } else if (name == "overflow") {
            overflowHidden = value == "hidden";
        }
    }
    // A box of no height that clips what overflows shows nothing.
    read.displayNone = read.displayNone || (heightZero && overflowHidden);
    return read;
}

// Unsigned sizes count from 1, signed ones from the middle size 3, and the result is held within 1
// to 7. "+2" gives 3 + 2 = 5 and so 24 pixels; "-4" gives -1, is held at 1 and gives 10. Text
// without a leading number gives no size.
std::optional<double> fontElementPx(std::string_view size) {
    static constexpr std::array<double, 7> kSizes = {10, 13, 16, 18, 24, 32, 48};
    size = trimmed(size);
    int sign = 0;
    if (!size.empty() && (size.front() == '+' || size.front() == '-')) {
        sign = size.front() == '+' ? 1 : -1;
        size.remove_prefix(1);
    }
    int number = 0;
    const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), number);
    if (ec != std::errc() || end == size.data()) {
        return std::nullopt;
    }
    constexpr int kMiddle = 3;
    const int index = sign == 0 ? number : kMiddle + sign * number;
    const int clamped = index < 1 ? 1 : index > 7 ? 7 : index;
    return kSizes[static_cast<std::size_t>(clamped - 1)];
}

} // namespace lotrix::marketplace
