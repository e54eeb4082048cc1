/*
 * Turns a finding's path into words by trying the exact "description", then "images[N]", then a
 * section path with or without an item. Indexes in a path start at 0 while the words count from 1,
 * so one is added to each number. A path that fits none of these forms comes back unchanged.
 */
#include "description/PlaceNames.h"

#include "description/Finding.h"
#include "description/MarketplaceTexts.h"
#include "text/Format.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace lotrix::marketplace {

namespace {

namespace t = texts;

std::string itemInWords(const Section& section, std::size_t item) {
    const Item::Type type = section.items[item].type;
    const char* kind = type == Item::Type::Text ? t::kPlaceText : t::kPlacePhoto;
    // The count includes the item itself, so less than 2 means it is the only one of its kind and
    // needs no number.
    const auto sameKind = std::count_if(section.items.begin(), section.items.end(),
                                        [type](const Item& other) { return other.type == type; });
    if (sameKind < 2) {
        return kind;
    }
    // The number is the place in the whole section, not among its kind: in text, photo, photo the
    // last photo is 3.
    return formatted(t::kPlaceNumbered, std::string(kind), std::to_string(item + 1));
}

} // namespace

std::string placeInWords(const std::string& path, const std::vector<Section>& sections) {
    if (path == "description") {
        return t::kPlaceWholeDescription;
    }
    static constexpr std::string_view kImages = "images[";
    if (path.starts_with(kImages) && path.ends_with(']')) {
        std::size_t index = 0;
        const char* begin = path.data() + kImages.size();
        const char* end = path.data() + path.size() - 1;
        // The number must fill the brackets entirely: "images[2x]" stops before the end and
        // "images[]" has no digit, so both are returned as they are.
        if (const auto [at, ec] = std::from_chars(begin, end, index);
            ec == std::errc() && at == end && at != begin) {
            return formatted(t::kPlaceImage, std::to_string(index + 1));
        }
        return path;
    }
    const auto section = sectionOfPath(path);
    if (!section) {
        return path;
    }
    const std::string number = std::to_string(*section + 1);
    const auto item = itemOfPath(path);
    if (!item) {
        return formatted(t::kPlaceSection, number);
    }
    // Both indexes are checked because the path is only text and may point outside the sections
    // given; then the item gets a bare number without its kind.
    if (*section < sections.size() && *item < sections[*section].items.size()) {
        return formatted(t::kPlaceItem, number, itemInWords(sections[*section], *item));
    }
    return formatted(t::kPlaceItem, number, std::to_string(*item + 1));
}

} // namespace lotrix::marketplace
