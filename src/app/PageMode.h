#pragma once

#include "app/CommandLine.h"

#include <iosfwd>

namespace lotrix {

// The headless page mode: start-up, load all, optional layout, build the
// page. Returns the exit code: 0 built, 1 refused.
int runPageMode(const CommandLine& options, std::ostream& out, std::ostream& err);

} // namespace lotrix
