#pragma once

#include "form/AuctionForm.h"

#include <array>
#include <cstddef>

namespace lotrix {

inline constexpr std::size_t kSchemeColourCount = 10;

// The ten colour fields a scheme sets, in scheme order; a scheme file holds
// them in this order too.
inline constexpr std::array<WebColour AuctionForm::*, kSchemeColourCount> kSchemeFields = {
    &AuctionForm::m_bgColour,          &AuctionForm::m_activeLinkColour,
    &AuctionForm::m_visitedLinkColour, &AuctionForm::m_tableTextColour,
    &AuctionForm::m_tableBorderColour, &AuctionForm::m_mainHeaderBgColour,
    &AuctionForm::m_mainHeaderColour,  &AuctionForm::m_headerTextColour,
    &AuctionForm::m_tableFillColour,   &AuctionForm::m_descColour,
};

// The ten colours of a scheme, in scheme order.
using ColourScheme = std::array<WebColour, kSchemeColourCount>;

ColourScheme schemeOf(const AuctionForm& form);
void applyColourScheme(AuctionForm& form, const ColourScheme& scheme);

} // namespace lotrix
