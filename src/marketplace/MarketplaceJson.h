#pragma once

#include "marketplace/MarketplaceChecker.h"
#include "marketplace/MarketplaceDescription.h"

#include <string>
#include <string_view>
#include <vector>

namespace lotrix::marketplace {

// The export: {"images": [URL, ...], "description": {"sections": [...]}},
// two fields of the site's offer model, UTF-8.
std::string exportJson(const MarketplaceDescription& description);

// The description object as the site receives it, without blanks.
std::string compactDescriptionJson(const std::vector<Section>& sections);

// The description as a project keeps it: {"sections": [...]}, the export's
// shape, where an IMAGE item holds "url" or "file" (a photo from the disk).
std::string storedDescriptionJson(const std::vector<Section>& sections);

struct ReadResult {
    MarketplaceDescription description; // what could be read of it
    std::vector<Finding> findings;      // what does not fit the site's model; an
                                        // empty path means the whole text
    bool parsed = true;                 // false when the text is not JSON at all
};

// An export, or a bare description {"sections": [...]} whose images are
// then those of its IMAGE items.
ReadResult readExportJson(std::string_view text);

// A stored description: what could be read of it, its photo list following
// its IMAGE items, and a finding for each part that could not be read.
ReadResult readStoredDescription(std::string_view text);

// Reads a file's text and checks it against every rule.
std::vector<Finding> checkExportText(std::string_view text);

} // namespace lotrix::marketplace
