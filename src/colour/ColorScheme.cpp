/*
 * Copies scheme colours between a form and an array through kSchemeFields, so reading and applying
 * share one order.
 */
#include "colour/ColorScheme.h"

namespace lotrix {

ColorScheme schemeOf(const AuctionForm& form) {
    ColorScheme scheme;
    for (std::size_t i = 0; i < kSchemeColourCount; ++i) {
        scheme[i] = form.*kSchemeFields[i];
    }
    return scheme;
}

void applyColorScheme(AuctionForm& form, const ColorScheme& scheme) {
    for (std::size_t i = 0; i < kSchemeColourCount; ++i) {
        form.*kSchemeFields[i] = scheme[i];
    }
}

} // namespace lotrix
