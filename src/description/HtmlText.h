#pragma once

#include <string>
#include <string_view>

namespace lotrix::marketplace {

// Lower case of ASCII and the Polish capitals, for comparing words; as long
// as the text, byte for byte.
std::string lowerText(std::string_view text);
void lowerInPlace(std::string& text);

} // namespace lotrix::marketplace
