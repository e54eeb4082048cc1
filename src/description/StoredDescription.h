#pragma once

#include "description/MarketplaceJson.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix::marketplace {

// The description as a project keeps it: {"sections": [...]}, the export's
// shape, where an IMAGE item holds "url" or "file" (a photo from the disk)
// and a section {"block": "NAME"} stands for a block's sections.
std::string storedDescriptionJson(const std::vector<Section>& sections);
// The same as the tree a project or a block file keeps.
nlohmann::ordered_json storedDescriptionTree(const std::vector<Section>& sections);

// Reads that form back (or an export kept as it was written); the offer's
// photos follow the description.
ReadResult readStoredDescription(std::string_view text);
// The same of a tree already parsed (a block file's).
ReadResult readStoredTree(const nlohmann::ordered_json& root);

} // namespace lotrix::marketplace
