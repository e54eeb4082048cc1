#include "cli/ProgramStart.h"
#include "storage/FileSystem.h"
#ifndef LOTRIX_NO_WINDOW
#include "app/WindowMain.h"
#endif

#include <iostream>

int main(int argc, char** argv) {
    const lotrix::CommandLine options =
        lotrix::parseCommandLine(lotrix::os::programArguments(argc, argv));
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
