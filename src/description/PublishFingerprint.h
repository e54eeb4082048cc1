#pragma once

#include "description/MarketplaceDescription.h"

#include <string>
#include <string_view>

namespace lotrix::marketplace {

// The SHA-256 of the bytes, as 64 lowercase hex digits.
std::string sha256Hex(std::string_view bytes);

// What tells whether a project changed since it was last sent: the SHA-256
// of the JSON the site would get, the expanded description's export.
std::string publishFingerprint(const MarketplaceDescription& expanded);

} // namespace lotrix::marketplace
