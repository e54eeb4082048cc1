#pragma once

#include "form/AuctionForm.h"

#include <string>

namespace lotrix {

// The text a main-window insert button (1033, 1034, 1032, 1035, 1036) adds
// to the end of the description; empty for any other control.
std::string insertButtonText(int control);

// The link of the link dialog: the address as typed, the title escaped.
std::string BuildLinkHtml(const std::string& url, const std::string& titleHtml);

// The main window's gallery check: the marker once, when the flag is set.
// True when the marker was appended.
bool insertDescriptionGallery(AuctionForm& form);

// A confirmed panel in place 2 becomes part of the description.
void applyPanelPlace(AuctionForm& form);

} // namespace lotrix
