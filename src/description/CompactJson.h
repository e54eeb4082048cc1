#pragma once

#include "description/MarketplaceDescription.h"

#include <functional>
#include <string>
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

// The bytes the site counts against kMaxDescriptionBytes: the UTF-8 bytes of
// the `description` object as compact JSON, exactly as the export writes it.
// The site applies its limit to the description field as it is sent, quotes,
// escapes and the JSON around each item included, so counting only the texts
// and addresses passes descriptions the site refuses. The one count every
// counter and check uses.
std::size_t countedBytes(const std::vector<Section>& sections);

} // namespace lotrix::marketplace
