#pragma once

#include "description/MarketplaceDescription.h"

#include <optional>
#include <string>
#include <vector>

namespace lotrix::marketplace {

// The description as the site lays it out, for a rich-text view: each
// section one table of one row with its items side by side, a photo a
// framed placeholder with its address.
std::string previewHtml(const MarketplaceDescription& description);

// What a paste into the site's own editor needs: the TEXT items as rich
// text, and the same as plain text (headings and paragraphs apart, list
// items on lines of their own).
std::string clipboardHtml(const std::vector<Section>& sections);
std::string clipboardText(const std::vector<Section>& sections);

} // namespace lotrix::marketplace
