#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lotrix::test {

struct ProgramOutcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program as a seller or a script starts it, each argument quoted,
// with empty standard input; standard error, and standard output unless `out`
// names where it goes, are kept in `scratch` and read back. Ended after 10 s,
// so a hang fails.
ProgramOutcome runProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch,
                          const std::optional<std::filesystem::path>& out = std::nullopt);

// Starts the program with its input and output going nowhere; the child's
// id (below 0 when it could not be started), for the caller to wait on or kill.
pid_t startQuietly(const std::string& program, const std::vector<std::string>& args);

// The peak resident memory of one run of the program, in KiB, as the system
// counts it for that process alone; its output goes nowhere.
long peakResidentKiB(const std::string& program, const std::vector<std::string>& args);

} // namespace lotrix::test
