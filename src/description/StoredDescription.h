#pragma once

#include "description/MarketplaceJson.h"

#include <string>
#include <string_view>
#include <vector>

namespace lotrix::marketplace {

// The description as a project keeps it: {"sections": [...]}, the export's
// shape, where an IMAGE item holds "url" or "file" (a photo from the disk).
std::string storedDescriptionJson(const std::vector<Section>& sections);

// Reads that form back (or an export kept as it was written); the offer's
// photos follow the description.
ReadResult readStoredDescription(std::string_view text);

} // namespace lotrix::marketplace
