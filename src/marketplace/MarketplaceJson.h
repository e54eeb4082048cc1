#pragma once

#include "marketplace/MarketplaceChecker.h"
#include "marketplace/MarketplaceDescription.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix::marketplace {

// The export: {"images":[URL,...],"description":{"sections":[...]}}, two
// fields of the site's offer model, compact UTF-8 JSON as the site receives
// it, with a line end after it.
std::string exportJson(const MarketplaceDescription& description);

// The bytes of the `description` object alone, exactly as the export writes
// it; the bytes of each section's object in that array handed to
// `eachSection` in order, where given.
std::size_t descriptionJsonBytes(const std::vector<Section>& sections,
                                 const std::function<void(std::size_t bytes)>& eachSection = {});

struct ReadResult {
    MarketplaceDescription description; // what could be read of it
    std::vector<Finding> findings;      // what does not fit the site's model; an
                                        // empty path means the whole text
    bool parsed = true;                 // false when the text is not JSON at all
};

// An export, or a bare description {"sections": [...]} whose images are
// then those of its IMAGE items. A byte-order mark before it is skipped;
// byte numbers in the findings count the text as given, from 1.
ReadResult readExportJson(std::string_view text);

// Reads a file's text and checks it against every rule.
std::vector<Finding> checkExportText(std::string_view text);

} // namespace lotrix::marketplace
