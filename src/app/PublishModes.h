#pragma once

#include "cli/CommandLine.h"

namespace lotrix::publish {

// The publishing mode of the options, run in an event loop of its own.
// Returns the exit code: 0 done, 1 refused or failed, 2 a site address
// that is not allowed.
int runPublishModes(const CommandLine& options, int argc, char** argv);

} // namespace lotrix::publish
