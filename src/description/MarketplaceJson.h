#pragma once

#include "description/Finding.h"
#include "description/MarketplaceDescription.h"

#include <string>
#include <string_view>
#include <vector>

namespace lotrix::marketplace {

struct ReadResult {
    MarketplaceDescription description; // what could be read of it
    std::vector<Finding> findings;      // what does not fit the site's model; an
                                        // empty path means the whole text
    bool parsed = true;                 // false when nothing of it was read: not JSON at
                                        // all, or a stored one refused for its size
};

// An export, or a bare description {"sections": [...]} whose images are
// then those of its IMAGE items. A byte-order mark before it is skipped;
// byte numbers in the findings count the text as given, from 1.
ReadResult readExportJson(std::string_view text);

} // namespace lotrix::marketplace
