#include "marketplace/MarketplaceDescription.h"

namespace lotrix::marketplace {

std::size_t countedBytes(const std::vector<Section>& sections) {
    std::size_t bytes = 0;
    for (const Section& section : sections) {
        for (const Item& item : section.items) {
            bytes += item.value.size();
        }
    }
    return bytes;
}

} // namespace lotrix::marketplace
