/*
 * Parses the arguments and tries the run without a window first: an exit code from it ends the
 * program. With none, or when publishing has been handed over, control goes on to runWindowModes.
 */
#include "cli/ProgramStart.h"
#include "storage/FileSystem.h"

int main(int argc, char** argv) {
    const lotrix::CommandLine options =
        lotrix::parseCommandLine(lotrix::os::programArguments(argc, argv));
    if (options.mode != lotrix::CommandLine::Mode::Window) {
        lotrix::os::attachParentConsole();
    }
    // No QApplication before this: the page mode needs no display.
    if (!options.namesPublishing || !lotrix::handsPublishingOver()) {
        if (const auto exitCode =
                lotrix::runWithoutWindow(options, "lotrix", lotrix::Program::Window)) {
            return *exitCode;
        }
    }
    return lotrix::runWindowModes(options, argc, argv);
}
