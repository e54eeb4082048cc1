/*
 * Judges from the markup alone whether a picture belongs to a page's template; no image data is
 * read. The node overload of decorationOf() gathers the address and sizes and passes them to the
 * text overload, which checks size first and file name second. backgroundOf() uses that overload
 * for the file name and then sets its own kind. A picture that matches nothing keeps the kind
 * None.
 */
#include "conversion/Decoration.h"

#include "conversion/HtmlTree.h"
#include "conversion/InlineStyle.h"
#include "description/HtmlText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace lotrix::marketplace {

namespace {

// Below this on a side a picture shows no item a buyer could look at.
constexpr int kSmallestPhoto = 100;

// "10", "10px", " 10 ": pixels; a percentage or nothing is no size.
std::optional<int> pixels(std::string_view value) {
    // from_chars() does not skip blanks, so they are removed first.
    while (!value.empty() && value.front() == ' ') {
        value.remove_prefix(1);
    }
    int number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Covers text that does not start with a number as well as a number too large for int.
    if (ec != std::errc() || end == value.data()) {
        return std::nullopt;
    }
    std::string_view rest(end, static_cast<std::size_t>(value.data() + value.size() - end));
    while (!rest.empty() && rest.back() == ' ') {
        rest.remove_suffix(1);
    }
    // "50%" leaves "%" and "10.5px" leaves ".5px", so both count as no size.
    if (!rest.empty() && rest != "px") {
        return std::nullopt;
    }
    return number;
}

struct Sizes {
    std::string width, height;
};

Sizes sizesOf(const GumboElement& element) {
    const InlineStyle style = readInlineStyle(attribute(element, "style"), kDefaultFontPx);
    const std::string_view width = attribute(element, "width");
    const std::string_view height = attribute(element, "height");
    // Each side is chosen on its own, so a width attribute can pair with a height from the style.
    // A filled attribute wins even if pixels() later rejects it, as with "50%".
    return {width.empty() ? style.width : std::string(width),
            height.empty() ? style.height : std::string(height)};
}

} // namespace

std::optional<Decoration> backgroundOf(const GumboElement& element) {
    std::string_view src = attribute(element, "background");
    const InlineStyle style = readInlineStyle(attribute(element, "style"), kDefaultFontPx);
    if (src.empty()) {
        src = style.backgroundUrl;
    }
    while (!src.empty() && isHtmlBlank(src.front())) {
        src.remove_prefix(1);
    }
    if (src.empty()) {
        return std::nullopt;
    }
    Decoration result = decorationOf(src, {}, {});
    // Replaces even Named: the empty sizes rule out Small, and a background stays one whatever its
    // file is called.
    result.kind = DecorationKind::Background;
    return result;
}

Decoration decorationOf(const GumboNode* image, const GumboNode* holder) {
    // v is a union, so `image`, and `holder` where given, must be element nodes.
    const GumboElement& element = image->v.element;
    Sizes sizes = sizesOf(element);
    // The holder counts only if the picture gives neither side; one given side is enough to ignore
    // the cell.
    if (sizes.width.empty() && sizes.height.empty() && holder != nullptr) {
        sizes = sizesOf(holder->v.element);
    }
    return decorationOf(attribute(element, "src"), sizes.width, sizes.height);
}

Decoration decorationOf(std::string_view src, std::string_view width, std::string_view height) {
    Decoration result;
    // The query is cut off first, as it may hold slashes itself: "img/a.gif?u=x/y" yields "a.gif".
    std::string_view file = src.substr(0, src.find_first_of("?#"));
    if (const auto slash = file.find_last_of("/\\"); slash != std::string_view::npos) {
        file.remove_prefix(slash + 1);
    }
    result.file = std::string(file);
    result.width = pixels(width);
    result.height = pixels(height);
    const auto small = [](const std::optional<int>& side) {
        return side && *side < kSmallestPhoto;
    };
    // One short side is enough: 600 by 90 is Small, 100 by 100 is not. A side without a size does
    // not count, and after a match the name is not checked.
    if (small(result.width) || small(result.height)) {
        result.kind = DecorationKind::Small;
        return result;
    }
    // Parts of the names of the templates' pictures that no product photo's name holds.
    static constexpr std::array<std::string_view, 17> kNames = {
        "spacer", "blank.gif",   "licznik",     "counter.gif", "counter.php", "przycisk",
        "button", "bullet",      "punktor",     "strzalka",    "ikona",       "banner",
        "baner",  "inne_aukcje", "inne-aukcje", "inneaukcje",  "moje_aukcje"};
    const std::string lower = lowerText(file);
    // A match anywhere in the name is enough, so "Spacer_01.GIF" is Named through "spacer".
    if (std::any_of(kNames.begin(), kNames.end(), [&lower](std::string_view name) {
            return lower.find(name) != std::string::npos;
        })) {
        result.kind = DecorationKind::Named;
    }
    return result;
}

} // namespace lotrix::marketplace
