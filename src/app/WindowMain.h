#pragma once

#include "cli/CommandLine.h"

namespace lotrix {

// Opens the main window and runs it until it closes; returns the exit code.
int runWindow(int argc, char** argv, const CommandLine& options);

} // namespace lotrix
