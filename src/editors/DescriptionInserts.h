#pragma once

#include "form/AuctionForm.h"

#include <string>

namespace lotrix {

// What the main window's insert buttons add to the end of the description:
// the four alignments and "nowa linijka".
enum class Insert { AlignLeft, Centre, AlignRight, Justify, NewLine };

std::string insertText(Insert insert);

// The link of the link dialog: the address and the title escaped for HTML.
std::string BuildLinkHtml(const std::string& url, const std::string& titleHtml);

// The main window's gallery check: the marker once, when the flag is set.
// True when the marker was appended.
bool insertDescriptionGallery(AuctionForm& form);

// A confirmed panel in place 2 becomes part of the description.
void applyPanelPlace(AuctionForm& form);

} // namespace lotrix
