#pragma once

#include "cli/CommandLine.h"

#include <optional>
#include <string>

namespace lotrix {

// What both programs do instead of opening a window: help, version, usage
// errors and the page mode, on the standard streams. Returns the exit code,
// or nothing for the window and the publishing modes.
std::optional<int> runWithoutWindow(const CommandLine& options, const std::string& programName,
                                    Program program);

// The window and the publishing modes need the window's libraries. Each
// build of lotrix links one definition of these two: the window program's
// own (app/WindowMain.cpp), the start of the window program in this one's
// place (WindowProgramStart.cpp: lotrix on Linux never loads Qt, whose
// libraries take a command-line run longer to load than its work), or a
// build without a window (NoWindow.cpp).

// Whether every run that names a publishing mode, its usage errors
// included, goes to the window program.
bool handsPublishingOver();
// Runs the window or the publishing mode; returns the exit code.
int runWindowModes(const CommandLine& options, int argc, char** argv);

} // namespace lotrix
