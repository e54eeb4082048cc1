/*
 * Runs the modes that need no window and returns their exit code, leaving the others to the caller
 * through an empty optional. Page and marketplace runs split on --output-dir: with it a batch is
 * run, without it a single project.
 */
#include "cli/ProgramStart.h"

#include "ProgramInfo.h"
#include "cli/ManyProjects.h"
#include "cli/PageMode.h"
#include "storage/FileSystem.h"
#include "text/Printable.h"

#include <iostream>

namespace lotrix {

std::optional<int> runWithoutWindow(const CommandLine& options, const std::string& programName,
                                    Program program) {
    switch (options.mode) {
    case CommandLine::Mode::Help:
        std::cout << usageText(programName, program);
        return 0;
    case CommandLine::Mode::Version:
        std::cout << programName << ' ' << programVersion << '\n';
        return 0;
    case CommandLine::Mode::UsageError:
        std::cerr << programName << ": " << printable(options.error) << "\n\n"
                  << usageText(programName, program);
        return 2;
    case CommandLine::Mode::Page:
        if (options.outputDir) {
            return runPageBatch(options, std::cerr);
        }
        // Must come before the first byte of the page, since text mode on Windows would turn "\n"
        // into "\r\n". Batches do without it, as they are given only the error stream.
        os::useBinaryStandardOutput();
        return runPageMode(options, std::cout, std::cerr);
    case CommandLine::Mode::Marketplace:
        if (options.outputDir) {
            return runMarketplaceBatch(options, std::cerr);
        }
        os::useBinaryStandardOutput();
        return runMarketplacePageMode(options, std::cout, std::cerr);
    case CommandLine::Mode::Check:
        return runCheckMode(options, std::cerr);
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Publishing:
        break;
    }
    return std::nullopt;
}

} // namespace lotrix
