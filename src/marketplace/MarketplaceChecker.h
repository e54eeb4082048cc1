#pragma once

#include "marketplace/MarketplaceDescription.h"

#include <string>
#include <vector>

namespace lotrix::marketplace {

struct Finding {
    // Refused by the site; may be flagged or banned; left out by the conversion.
    enum class Level { Error, Warning, LeftOut };
    Level level = Level::Error;
    std::string path; // "sections[2].items[1]", "images[0]", "description"
    std::string message;
    bool operator==(const Finding&) const = default;
};

// The paths findings name: "sections[2]" and "sections[2].items[1]".
std::string sectionPath(std::size_t section);
std::string itemPath(std::size_t section, std::size_t item);

// Every rule of the marketplace on a description and its image list, in the
// description's order.
std::vector<Finding> checkDescription(const MarketplaceDescription& description);

// The findings of one TEXT item's content, for the item at `path`.
void checkTextContent(std::string_view content, const std::string& path,
                      std::vector<Finding>& findings);

// Errors first, each level in the given order.
void sortErrorsFirst(std::vector<Finding>& findings);
bool hasError(const std::vector<Finding>& findings);

// "POZIOM: ścieżka: komunikat"
std::string findingLine(const Finding& finding);

} // namespace lotrix::marketplace
