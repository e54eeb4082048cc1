#include "support/ProgramRun.h"

#include "support/TestDataDir.h"

#include <cstdlib>
#include <sys/wait.h>

namespace lotrix::test {

ProgramOutcome runProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch,
                          const std::optional<std::filesystem::path>& out) {
    const std::filesystem::path outFile = out.value_or(scratch / "stdout");
    const std::filesystem::path err = scratch / "stderr";
    std::string command = "timeout 10 '" + program + "'";
    for (const std::string& arg : args) {
        command += " '" + arg + "'";
    }
    command += " >'" + outFile.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    ProgramOutcome run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = out ? std::string() : readBytes(outFile);
    run.err = readBytes(err);
    return run;
}

} // namespace lotrix::test
