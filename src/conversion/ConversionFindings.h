#pragma once

#include "description/MarketplaceChecker.h"
#include "description/MarketplaceDescription.h"

#include <string>
#include <vector>

namespace lotrix::marketplace {

// What the conversion says beside the rules of the site: its warnings, then
// each piece it left out and each photo to upload first, with where it stood.
std::vector<Finding> conversionFindings(const MarketplaceDescription& description);

// "pominięto: 3 zdjęcia, 2 linki"; empty when nothing was left out.
std::string leftOutSummary(const MarketplaceDescription& description);

} // namespace lotrix::marketplace
