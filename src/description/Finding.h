#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lotrix::marketplace {

struct Finding {
    // Refused by the site; may be flagged or banned; left out by the conversion.
    enum class Level { Error, Warning, LeftOut };
    Level level = Level::Error;
    std::string path; // "sections[2].items[1]", "images[0]", "description"
    std::string message;
    // A capped list's closing finding (description/FindingCap.h): how many
    // findings it stands for; 0 for every other.
    std::size_t leftOut = 0;
    bool operator==(const Finding&) const = default;
};

// The paths findings name: "sections[2]" and "sections[2].items[1]".
std::string sectionPath(std::size_t section);
std::string itemPath(std::size_t section, std::size_t item);
// The section and the item a path names: "sections[2].items[1]" gives 2 and 1.
std::optional<std::size_t> sectionOfPath(const std::string& path);
std::optional<std::size_t> itemOfPath(const std::string& path);

// Errors first, each level in the given order; a closing finding last.
void sortErrorsFirst(std::vector<Finding>& findings);
bool hasError(const std::vector<Finding>& findings);

// "POZIOM: ścieżka: komunikat"; a closing finding's message alone.
std::string findingLine(const Finding& finding);

} // namespace lotrix::marketplace
