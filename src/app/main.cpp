#include "cli/ProgramStart.h"
#include "storage/FileSystem.h"
#ifdef LOTRIX_WINDOW_PROGRAM
#include "cli/PublishModeNames.h"

#include <algorithm>
#include <filesystem>
#elif !defined(LOTRIX_NO_WINDOW)
#include "app/PublishModes.h"
#include "app/WindowMain.h"
#endif

#include <iostream>

#ifdef LOTRIX_WINDOW_PROGRAM
namespace {

// The window and the marketplace's network modes are the window program's:
// this one never loads Qt, whose libraries take a command-line run longer
// to load than its work. The window program is found where it is
// installed, or beside this one in a build or a portable folder.
std::string windowProgram() {
    const std::filesystem::path self = lotrix::os::toPath(lotrix::os::runningProgramFile());
    std::string found;
    for (const std::filesystem::path& dir :
         {self.parent_path() / LOTRIX_WINDOW_DIR, self.parent_path()}) {
        std::error_code ec;
        const std::filesystem::path candidate = dir / LOTRIX_WINDOW_PROGRAM;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            found = lotrix::os::toUtf8(candidate);
            break;
        }
    }
    return found;
}

int startWindowProgram(char** argv) {
    const std::string program = windowProgram();
    if (program.empty()) {
        std::cerr << "lotrix: nie znaleziono programu okna " LOTRIX_WINDOW_PROGRAM "\n";
        return 2;
    }
    const lotrix::os::FileFailure failure = lotrix::os::runInstead(program, argv);
    std::cerr << "lotrix: nie można uruchomić " << program << " ("
              << lotrix::os::reasonText(failure) << ")\n";
    return 2;
}

bool namesPublishMode(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(), [](const std::string& arg) {
        const auto& names = lotrix::publish::kModeNames;
        return std::find(names.begin(), names.end(), arg) != names.end();
    });
}

} // namespace
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args = lotrix::os::programArguments(argc, argv);
#ifdef LOTRIX_WINDOW_PROGRAM
    if (namesPublishMode(args)) {
        return startWindowProgram(argv);
    }
#elif !defined(LOTRIX_NO_WINDOW)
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
#ifdef LOTRIX_WINDOW_PROGRAM
    return startWindowProgram(argv);
#elif defined(LOTRIX_NO_WINDOW)
    std::cerr << "lotrix: program zbudowano bez okna; użyj --page albo lotrix-page\n";
    return 2;
#else
    return lotrix::runWindow(argc, argv, options);
#endif
}
