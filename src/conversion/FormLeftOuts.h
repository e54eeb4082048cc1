#pragma once

#include "description/MarketplaceDescription.h"
#include "form/AuctionForm.h"

#include <vector>

namespace lotrix::marketplace {

// What of the form, beside its description, the marketplace takes elsewhere
// or not at all, each once, in the form's order.
std::vector<LeftOut> formLeftOuts(const AuctionForm& form);

} // namespace lotrix::marketplace
