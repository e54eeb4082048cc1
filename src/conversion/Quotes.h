#pragma once

#include <gumbo.h>
#include <string>

namespace lotrix::marketplace {

// How much of a left-out text its line quotes.
inline constexpr std::size_t kQuoteBytes = 60;

// The start of the text below `node` for a left-out line, blanks collapsed,
// cut after a whole word with "…" where it goes on.
std::string quoteOf(const GumboNode* node);

} // namespace lotrix::marketplace
