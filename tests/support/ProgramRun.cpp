/*
 * Runs a program in two ways: through the shell, waiting for its exit code and output, or by fork
 * and exec with its streams on /dev/null. peakResidentKiB() builds on the second way and waits for
 * the child itself, because wait4() hands over the usage of just that child.
 */
#include "support/ProgramRun.h"

#include "support/TestDataDir.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lotrix::test {

ProgramOutcome runProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch,
                          const std::optional<std::filesystem::path>& out) {
    const std::filesystem::path outFile = out.value_or(scratch / "stdout");
    const std::filesystem::path err = scratch / "stderr";
    // `timeout` ends an overlong run with exit code 124, which tells a hang from the program's own
    // failure.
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

pid_t startQuietly(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // execv() wants writable char pointers, so argv points into these copies, which must not
    // change once their addresses are taken.
    std::string name = program;
    std::vector<std::string> copies = args;
    argv.push_back(name.data());
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // O_CLOEXEC closes this descriptor at exec; the dup2() copies do not inherit the flag and
        // stay open.
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(name.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

long peakResidentKiB(const std::string& program, const std::vector<std::string>& args) {
    const pid_t child = startQuietly(program, args);
    int status = 0;
    struct rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) {
        return -1;
    }
    return usage.ru_maxrss;
}

} // namespace lotrix::test
