#pragma once

#include "description/Finding.h"
#include "description/MarketplaceDescription.h"

#include <string>
#include <vector>

namespace lotrix::marketplace {

// Every rule of the marketplace on a description and its image list, in the
// description's order.
std::vector<Finding> checkDescription(const MarketplaceDescription& description);

// The findings of one TEXT item's content, for the item at `path`.
void checkTextContent(std::string_view content, const std::string& path,
                      std::vector<Finding>& findings);

} // namespace lotrix::marketplace
