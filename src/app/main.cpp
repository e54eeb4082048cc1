#include "cli/CommandLine.h"
#include "cli/PageMode.h"
#include "storage/FileSystem.h"
#ifndef LOTRIX_NO_WINDOW
#include "app/WindowMain.h"
#endif

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args = lotrix::os::programArguments(argc, argv);
    const lotrix::CommandLine options = lotrix::parseCommandLine(args);
    switch (options.mode) {
    case lotrix::CommandLine::Mode::Help:
        std::cout << lotrix::usageText("lotrix");
        return 0;
    case lotrix::CommandLine::Mode::Version:
        std::cout << "lotrix 2.0\n";
        return 0;
    case lotrix::CommandLine::Mode::UsageError:
        std::cerr << "lotrix: " << options.error << "\n\n" << lotrix::usageText("lotrix");
        return 2;
    case lotrix::CommandLine::Mode::Page:
        // No QApplication here: the page mode needs no display.
        lotrix::os::useBinaryStandardOutput();
        return lotrix::runPageMode(options, std::cout, std::cerr);
    case lotrix::CommandLine::Mode::Window:
        break;
    }
#ifdef LOTRIX_NO_WINDOW
    std::cerr << "lotrix: program zbudowano bez okna; użyj --page\n";
    return 2;
#else
    return lotrix::runWindow(argc, argv, options);
#endif
}
