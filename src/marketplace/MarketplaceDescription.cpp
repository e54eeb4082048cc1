/*
 * Measures sections by the length of the JSON text built from them.
 */
#include "marketplace/MarketplaceDescription.h"

#include "marketplace/MarketplaceJson.h"

namespace lotrix::marketplace {

std::size_t countedBytes(const std::vector<Section>& sections) {
    return descriptionJson(sections).size();
}

} // namespace lotrix::marketplace
