#pragma once

#include "description/MarketplaceDescription.h"
#include "form/AuctionForm.h"

namespace lotrix::marketplace {

// The description the marketplace accepts, built from a pulled form: the
// main header as h1, the description header as h2, the description's text
// in the seven allowed tags, its web photos as IMAGE items, and a list of
// what the site takes elsewhere.
MarketplaceDescription convertForMarketplace(const AuctionForm& form);

} // namespace lotrix::marketplace
