#pragma once

#include "form/AuctionForm.h"

#include <string>

namespace lotrix {

// The text a main-window insert button (the four alignments and "nowa
// linijka") adds to the end of the description; empty for any other control.
std::string insertButtonText(int control);

// The link of the link dialog: the address and the title escaped for HTML.
std::string BuildLinkHtml(const std::string& url, const std::string& titleHtml);

// The main window's gallery check: the marker once, when the flag is set.
// True when the marker was appended.
bool insertDescriptionGallery(AuctionForm& form);

// A confirmed panel in place 2 becomes part of the description.
void applyPanelPlace(AuctionForm& form);

} // namespace lotrix
