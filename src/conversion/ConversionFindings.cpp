/*
 * Turns the result of a conversion into a list of findings and a one-line count of what was
 * dropped. Both functions treat a photo as dropped only if placedPhotos() does not hold its path,
 * so the list and the count agree. Warnings appear in the list but are not counted.
 */
#include "conversion/ConversionFindings.h"

#include "conversion/DecorationTexts.h"
#include "description/MarketplaceTexts.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace lotrix::marketplace {

namespace {

namespace t = texts;

// Picks the Polish plural form: 1 takes `one`, numbers ending in 2 to 4 take `few` unless they end
// in 12 to 14, and the rest take `many`. So 22 takes `few`, while 12, 21 and 112 take `many`.
const char* countedNoun(std::size_t count, const t::CountedNoun& noun) {
    if (count == 1) {
        return noun.one;
    }
    const std::size_t lastTwo = count % 100;
    const bool few = count % 10 >= 2 && count % 10 <= 4 && (lastTwo < 12 || lastTwo > 14);
    return few ? noun.few : noun.many;
}

// The photos from the disk the description shows at their place: not left
// out, the check names them as sent when the offer is published.
std::unordered_set<std::string_view> placedPhotos(const MarketplaceDescription& description) {
    std::unordered_set<std::string_view> placed;
    for (const Section& section : description.sections) {
        for (const Item& item : section.items) {
            if (item.localFile) {
                // The set holds views rather than copies, so the description must outlive it and
                // stay unchanged meanwhile.
                placed.insert(item.value);
            }
        }
    }
    return placed;
}

} // namespace

std::vector<Finding> conversionFindings(const MarketplaceDescription& description) {
    std::vector<Finding> findings;
    for (const ConversionWarning& warning : description.warnings) {
        findings.push_back({Finding::Level::Warning, warning.place, warning.message});
    }
    for (const LeftOut& entry : description.leftOut) {
        findings.push_back(
            {Finding::Level::LeftOut, entry.place, entry.what + " — " + entry.reason});
    }
    const std::unordered_set<std::string_view> placed = placedPhotos(description);
    for (const PhotoToUpload& photo : description.photosToUpload) {
        if (placed.count(photo.path) != 0) {
            continue;
        }
        // An empty path gets a stock text, so the entry does not begin with a bare dash.
        const std::string path = photo.path.empty() ? t::kPhotoWithoutPath : photo.path;
        findings.push_back({Finding::Level::LeftOut, photo.place, path + " — " + photo.note});
    }
    return findings;
}

std::string leftOutSummary(const MarketplaceDescription& description) {
    const std::unordered_set<std::string_view> placed = placedPhotos(description);
    const auto unplaced = std::count_if(
        description.photosToUpload.begin(), description.photosToUpload.end(),
        [&placed](const PhotoToUpload& photo) { return placed.count(photo.path) == 0; });
    // The position in this array decides both the order in the summary and the index that the
    // switch below increments, so the two must change together. Photos start with their total
    // because they come from photosToUpload, not from leftOut.
    std::array<std::pair<std::size_t, const t::CountedNoun*>, 8> counts = {{
        {static_cast<std::size_t>(unplaced), &t::kPhotoNoun},
        {0, &t::kDecorationNoun},
        {0, &t::kLinkNoun},
        {0, &t::kTableNoun},
        {0, &t::kHiddenTextNoun},
        {0, &t::kScriptNoun},
        {0, &t::kEmbeddedNoun},
        {0, &t::kFormPartNoun},
    }};
    for (const LeftOut& entry : description.leftOut) {
        switch (entry.kind) {
        case LeftOut::Kind::Link:
            ++counts[2].first;
            break;
        case LeftOut::Kind::Table:
            ++counts[3].first;
            break;
        case LeftOut::Kind::HiddenText:
            ++counts[4].first;
            break;
        case LeftOut::Kind::Script:
            ++counts[5].first;
            break;
        case LeftOut::Kind::Embedded:
            ++counts[6].first;
            break;
        case LeftOut::Kind::FormPart:
            ++counts[7].first;
            break;
        case LeftOut::Kind::Decoration:
            ++counts[1].first;
            break;
        }
    }
    std::string summary;
    for (const auto& [count, noun] : counts) {
        if (count == 0) {
            continue;
        }
        // The opening words go in once, before the first nonzero count, and later counts get a
        // comma instead. If every count is zero, nothing is added and the summary stays empty.
        summary += summary.empty() ? t::kLeftOutCount : ", ";
        summary += std::to_string(count) + " " + countedNoun(count, *noun);
    }
    return summary;
}

} // namespace lotrix::marketplace
