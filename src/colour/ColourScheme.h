#pragma once

#include "form/AuctionForm.h"

#include <array>
#include <cstddef>

namespace lotrix {

inline constexpr std::size_t kSchemeColourCount = 10;

// The ten colour fields a scheme sets, in scheme order; a scheme file holds
// them in this order too.
inline constexpr std::array<WebColor AuctionForm::*, kSchemeColourCount> kSchemeFields = {
    &AuctionForm::m_bgColor,          &AuctionForm::m_activeLinkColor,
    &AuctionForm::m_visitedLinkColor, &AuctionForm::m_tableTextColor,
    &AuctionForm::m_tableBorderColor, &AuctionForm::m_mainHeaderBgColor,
    &AuctionForm::m_mainHeaderColor,  &AuctionForm::m_headerTextColor,
    &AuctionForm::m_tableFillColor,   &AuctionForm::m_descColor,
};

// The ten colours of a scheme, in scheme order.
using ColourScheme = std::array<WebColor, kSchemeColourCount>;

ColourScheme schemeOf(const AuctionForm& form);
void applyColourScheme(AuctionForm& form, const ColourScheme& scheme);

} // namespace lotrix
