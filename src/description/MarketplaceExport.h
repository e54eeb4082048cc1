#pragma once

#include "description/MarketplaceDescription.h"
#include "form/MessageSink.h"

#include <string>

namespace lotrix::marketplace {

// A page that shows the TEXT items in order, with the photos between them,
// for reading the description before it goes to the site.
std::string exportHtml(const MarketplaceDescription& description);

// The reading page beside an export file: "opis.json" → "opis.html".
std::string htmlPathBeside(const std::string& jsonPath);

// Writes the export's JSON and its reading page beside it, both or neither;
// false, with a message, when either cannot be written. A JSON path that is
// a pipe or device gets the JSON alone.
bool writeExport(const std::string& jsonPath, const MarketplaceDescription& description,
                 MessageSink& messages);

} // namespace lotrix::marketplace
