#pragma once

#include "description/Finding.h"

#include <string_view>
#include <vector>

namespace lotrix::marketplace {

// Reads a file's text and checks it against every rule; the findings errors
// first and capped (description/FindingCap.h).
std::vector<Finding> checkExportText(std::string_view text);

} // namespace lotrix::marketplace
