#include "cli/ProgramStart.h"
#include "storage/FileSystem.h"
#ifndef LOTRIX_NO_WINDOW
#include "app/WindowMain.h"
#include "publish/qt/PublishModes.h"
#endif

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args = lotrix::os::programArguments(argc, argv);
#ifndef LOTRIX_NO_WINDOW
    // The marketplace's modes run Qt's event loop for the network.
    if (const auto exitCode = lotrix::publish::runPublishModes(args, argc, argv)) {
        return *exitCode;
    }
#endif
    const lotrix::CommandLine options = lotrix::parseCommandLine(args);
    if (options.mode != lotrix::CommandLine::Mode::Window) {
        lotrix::os::attachParentConsole();
    }
    // No QApplication before this: the page mode needs no display.
    if (const auto exitCode =
            lotrix::runWithoutWindow(options, "lotrix", lotrix::Program::Window)) {
        return *exitCode;
    }
#ifdef LOTRIX_NO_WINDOW
    std::cerr << "lotrix: program zbudowano bez okna; użyj --page albo lotrix-page\n";
    return 2;
#else
    return lotrix::runWindow(argc, argv, options);
#endif
}
