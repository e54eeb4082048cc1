#pragma once

#include "description/MarketplaceDescription.h"
#include "form/MessageSink.h"

#include <string>
#include <string_view>

namespace lotrix::marketplace {

// A page width the site lays a description out for: on a computer a
// section's two items side by side, on a phone one under the other.
struct PageLayout {
    int width = 0; // in pixels
    bool sideBySide = false;
};
inline constexpr PageLayout kComputerPage{900, true};
inline constexpr PageLayout kPhonePage{360, false};
// Between the items and around them.
inline constexpr int kItemPadding = 8;

// The description's sections laid out as the site shows them, each a table
// of the page's width, each photo as wide as its column.
std::string layoutHtml(const MarketplaceDescription& description, const PageLayout& page);

// A page that shows the description as the site does on a computer, for
// reading it before it goes to the site.
std::string exportHtml(const MarketplaceDescription& description);

// The reading page beside an export file: "opis.json" → "opis.html".
std::string htmlPathBeside(const std::string& jsonPath);

// Writes the export's JSON and its reading page beside it, both or neither;
// false, with a message, when either cannot be written. A JSON path that is
// a pipe or device gets the JSON alone.
bool writeExport(const std::string& jsonPath, const MarketplaceDescription& description,
                 MessageSink& messages);

// The photos the description shows, each once: from the web (the offer's
// gallery) and from the disk (to be sent to the offer first). The one count
// of the editor's counters, its summary and its export.
struct PhotoCount {
    std::size_t web = 0;
    std::size_t disk = 0;
    std::size_t all() const { return web + disk; }
};
PhotoCount photoCount(const std::vector<Section>& sections);

// The file name an export is proposed under, after the project's file
// ("/dom/rower.lxp" gives "rower-allegro.json"); `toFinish` names the
// project's own form of a description with photos from the disk.
std::string exportFileName(std::string_view projectPath, bool toFinish);

// Writes the description in the project's own form, photos from the disk
// named by their files, to finish once they are sent; false, with a message,
// when it cannot be written.
bool writeDescriptionToFinish(const std::string& path, const MarketplaceDescription& description,
                              MessageSink& messages);

} // namespace lotrix::marketplace
