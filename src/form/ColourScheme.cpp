#include "form/ColourScheme.h"

namespace lotrix {

ColourScheme schemeOf(const AuctionForm& form) {
    ColourScheme scheme;
    for (std::size_t i = 0; i < kSchemeColourCount; ++i) {
        scheme[i] = form.*kSchemeFields[i];
    }
    return scheme;
}

void applyColourScheme(AuctionForm& form, const ColourScheme& scheme) {
    for (std::size_t i = 0; i < kSchemeColourCount; ++i) {
        form.*kSchemeFields[i] = scheme[i];
    }
}

} // namespace lotrix
