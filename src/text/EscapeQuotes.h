#pragma once

#include <string>
#include <string_view>

namespace lotrix {

// The text with every double quote written as "&quot;", so that it can
// stand inside a quoted HTML attribute.
std::string EscapeQuotes(std::string_view text);

} // namespace lotrix
