#pragma once

#include <string>
#include <string_view>

namespace lotrix::marketplace {

// Text made safe for the marketplace's HTML: & < > as entities, the rest,
// Polish letters and emoji included, as it is.
std::string escapeText(std::string_view text);
void appendEscaped(std::string& out, std::string_view text);

// Lower case of ASCII and the Polish capitals, for comparing words; as long
// as the text, byte for byte.
std::string lowerText(std::string_view text);
void lowerInPlace(std::string& text);

} // namespace lotrix::marketplace
