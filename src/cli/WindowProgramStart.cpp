// lotrix on Linux: the window and the publishing modes are the window
// program's, started in this one's place with the same arguments.
#include "cli/ProgramStart.h"
#include "storage/FileSystem.h"
#include "text/Printable.h"

#include <filesystem>
#include <iostream>

namespace lotrix {

namespace {

// Found where it is installed, or beside this one in a build or a portable
// folder.
std::string windowProgram() {
    const std::filesystem::path self = os::toPath(os::runningProgramFile());
    for (const std::filesystem::path& dir :
         {self.parent_path() / LOTRIX_WINDOW_DIR, self.parent_path()}) {
        std::error_code ec;
        const std::filesystem::path candidate = dir / LOTRIX_WINDOW_PROGRAM;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return os::toUtf8(candidate);
        }
    }
    return {};
}

} // namespace

bool handsPublishingOver() {
    return true;
}

int runWindowModes(const CommandLine&, int, char** argv) {
    const std::string program = windowProgram();
    if (program.empty()) {
        std::cerr << "lotrix: nie znaleziono programu okna " LOTRIX_WINDOW_PROGRAM "\n";
        return 2;
    }
    const os::FileFailure failure = os::runInstead(program, argv);
    std::cerr << "lotrix: nie można uruchomić " << printable(program) << " ("
              << os::reasonText(failure) << ")\n";
    return 2;
}

} // namespace lotrix
