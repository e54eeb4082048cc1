#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lotrix {

// The modes that talk to the marketplace, each a row of the parser's table
// and a handler in the program with the network.
enum class PublishMode { SignIn, Offers, Import, Publish, PublishAll, Restore, SignOut };

// What the publishing modes read besides --data-dir and --project.
struct PublishOptions {
    PublishMode mode = PublishMode::SignIn;
    bool sandbox = false;              // --sandbox: the site's test service
    std::optional<std::string> code;   // --code: the registration's one-time code
    std::string search;                // --search
    std::vector<std::string> statuses; // --status, each one given
    std::string offerId;               // the value of --publish or --publish-restore
    bool force = false;                // --force: --publish-all sends the unchanged too
    bool replace = false;              // --replace: --allegro-import replaces an offer's project
};

struct CommandLine {
    enum class Mode { Window, Page, Marketplace, Check, Publishing, Help, Version, UsageError };
    Mode mode = Mode::Window;
    std::optional<std::string> dataDir;
    std::optional<int> layout; // 0 to kLayoutCount - 1
    std::optional<std::string> output;
    // --project FILE of the page modes and --publish, in place of zapis.dk;
    // the window's FILE, opened in place of the last project.
    std::optional<std::string> project;
    // --project FILE... with --output-dir DIR: one output per project in DIR;
    // the projects of --publish-all.
    std::vector<std::string> projects;
    std::optional<std::string> outputDir; // and where --allegro-import makes its projects
    std::string checkFile;                // --check FILE
    bool windows1250Output = false;       // --encoding windows-1250
    PublishOptions publishing;            // Mode::Publishing's
    // An argument names a publishing mode, rightly or not: the program with
    // the network runs it and says what is wrong with its arguments.
    bool namesPublishing = false;
    std::string error; // what was wrong, for Mode::UsageError
};

// Which program reads the arguments: lotrix, or lotrix-page, which has no
// window and so builds the page without --page.
enum class Program { Window, PageOnly };

// Parses the arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args,
                             Program program = Program::Window);

std::string usageText(const std::string& programName, Program program = Program::Window);

} // namespace lotrix
