#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lotrix {

struct CommandLine {
    enum class Mode { Window, Page, Marketplace, Check, Help, Version, UsageError };
    Mode mode = Mode::Window;
    std::optional<std::string> dataDir;
    std::optional<int> layout; // 0 to kLayoutCount - 1
    std::optional<std::string> output;
    // --project FILE of the page modes, in place of zapis.dk; the window's
    // FILE, opened in place of the last project.
    std::optional<std::string> project;
    // --project FILE... with --output-dir DIR: one output per project in DIR.
    std::vector<std::string> projects;
    std::optional<std::string> outputDir;
    std::string checkFile;          // --check FILE
    bool windows1250Output = false; // --encoding windows-1250
    std::string error;              // what was wrong, for Mode::UsageError
};

// Which program reads the arguments: lotrix, or lotrix-page, which has no
// window and so builds the page without --page.
enum class Program { Window, PageOnly };

// Parses the arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args,
                             Program program = Program::Window);

std::string usageText(const std::string& programName, Program program = Program::Window);

} // namespace lotrix
