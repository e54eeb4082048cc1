#pragma once

#include "cli/CommandLine.h"

#include <optional>
#include <string>

namespace lotrix {

// What both programs do instead of opening a window: help, version, usage
// errors and the page mode, on the standard streams. Returns the exit code,
// or nothing when the window is to open.
std::optional<int> runWithoutWindow(const CommandLine& options, const std::string& programName,
                                    Program program);

} // namespace lotrix
