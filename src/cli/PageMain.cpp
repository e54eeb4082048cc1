// lotrix-page: the page mode alone, linked without Qt, so scripts that build
// many pages do not pay for loading the window's libraries.
#include "cli/ProgramStart.h"
#include "storage/FileSystem.h"

int main(int argc, char** argv) {
    const lotrix::CommandLine options = lotrix::parseCommandLine(
        lotrix::os::programArguments(argc, argv), lotrix::Program::PageOnly);
    return *lotrix::runWithoutWindow(options, "lotrix-page", lotrix::Program::PageOnly);
}
