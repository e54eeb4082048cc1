#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>

namespace lotrix {

// The headless page mode: start-up with the data directory, load all, the
// layout when one is given, then build the page, as a seller does in the
// window. The page goes to `out` or the output file, each message to `err`
// as one line "CAPTION: TEXT". Returns the exit code: 0 built, 1 refused
// (or the output file could not be written).
int runPageMode(const CommandLine& options, std::ostream& out, std::ostream& err);

} // namespace lotrix
