#pragma once

#include "description/MarketplaceDescription.h"
#include "form/AuctionForm.h"

#include <string>

namespace lotrix::marketplace {

// The description the marketplace accepts, built from a pulled form: the
// main header as h1, the description header as h2, the description's text
// in the seven allowed tags, its photos as IMAGE items (those on the disk
// by their absolute paths, sent to the site when published), and a list of
// what the site takes elsewhere. A relative photo path starts at `photoDir`
// (with its trailing separator); without it such a photo is only listed.
MarketplaceDescription convertForMarketplace(const AuctionForm& form,
                                             const std::string& photoDir = {});

} // namespace lotrix::marketplace
