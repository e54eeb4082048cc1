#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace lotrix {

namespace {

CommandLine usageError(std::string message) {
    CommandLine result;
    result.mode = CommandLine::Mode::UsageError;
    result.error = std::move(message);
    return result;
}

// The options every Qt program takes (QApplication reads them), so the
// window can be started like any other desktop program.
bool isWindowSystemOption(const std::string& name, bool& takesValue) {
    static const std::array<std::string_view, 13> withValue = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "style",         "stylesheet", "session",
        "display",     "geometry",           "qmljsdebugger"};
    static const std::array<std::string_view, 5> alone = {"reverse", "widgetcount", "nograb",
                                                          "dograb", "sync"};
    if (name.size() < 2 || name[0] != '-') {
        return false;
    }
    const std::string_view bare = std::string_view(name).substr(name[1] == '-' ? 2 : 1);
    takesValue = std::find(withValue.begin(), withValue.end(), bare) != withValue.end();
    return takesValue || std::find(alone.begin(), alone.end(), bare) != alone.end();
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args, Program program) {
    CommandLine result;
    bool page = program == Program::PageOnly;
    bool windowSystem = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); arg.starts_with("-") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const auto takeValue = [&]() -> std::optional<std::string> {
            if (value) {
                return value;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        if (name == "--help" || name == "-h") {
            result.mode = CommandLine::Mode::Help;
            return result;
        }
        if (name == "--version") {
            result.mode = CommandLine::Mode::Version;
            return result;
        }
        if (name == "--page" && !value) {
            page = true;
        } else if (name == "--data-dir") {
            const auto dir = takeValue();
            if (!dir || dir->empty()) {
                return usageError("--data-dir needs a directory");
            }
            result.dataDir = *dir;
        } else if (name == "--layout") {
            const auto text = takeValue();
            int layout = -1;
            if (!text) {
                return usageError("--layout needs a number from 0 to 5");
            }
            const auto [end, ec] =
                std::from_chars(text->data(), text->data() + text->size(), layout);
            if (ec != std::errc() || end != text->data() + text->size() || layout < 0 ||
                layout > 5) {
                return usageError("--layout needs a number from 0 to 5");
            }
            result.layout = layout;
        } else if (name == "--output") {
            const auto file = takeValue();
            if (!file || file->empty()) {
                return usageError("--output needs a file name");
            }
            result.output = *file;
        } else if (name == "--encoding") {
            const auto encoding = takeValue();
            if (encoding == "windows-1250") {
                result.windows1250Output = true;
            } else if (encoding == "utf-8") {
                result.windows1250Output = false;
            } else {
                return usageError("--encoding takes utf-8 or windows-1250");
            }
        } else if (bool takesValue = false;
                   program == Program::Window && isWindowSystemOption(name, takesValue)) {
            if (takesValue && !takeValue()) {
                return usageError(name + " needs a value");
            }
            if (!takesValue && value) {
                return usageError(name + " takes no value");
            }
            windowSystem = true;
        } else {
            return usageError("unknown argument: " + arg);
        }
    }
    if (!page && (result.layout || result.output || result.windows1250Output)) {
        return usageError("--layout, --output and --encoding need --page");
    }
    if (page && windowSystem) {
        return usageError("options of the window system do not go with --page");
    }
    result.mode = page ? CommandLine::Mode::Page : CommandLine::Mode::Window;
    return result;
}

std::string usageText(const std::string& programName, Program program) {
    if (program == Program::PageOnly) {
        return "Usage: " + programName +
               " [--page] [--data-dir DIR] [--layout N] [--output FILE] [--encoding windows-1250]\n"
               "\n"
               "Turns the saved project of the data directory into the auction page, as\n"
               "lotrix --page does, without loading the window's libraries.\n"
               "\n"
               "  --data-dir DIR     directory of the data files\n"
               "  --page             accepted and ignored, as the page is always built\n"
               "  --layout N         page layout 0 to 5 instead of the saved one\n"
               "  --output FILE      write the page to FILE instead of standard output\n"
               "  --encoding ENC     utf-8 (default) or windows-1250\n"
               "  --help             show this text\n"
               "  --version          show the version\n";
    }
    return "Usage: " + programName +
           " [--data-dir DIR]\n"
           "       " +
           programName +
           " --page [--data-dir DIR] [--layout N] [--output FILE] [--encoding windows-1250]\n"
           "\n"
           "Without --page the window opens. With --page the saved project of the data\n"
           "directory is turned into the auction page without a window.\n"
           "\n"
           "  --data-dir DIR     directory of the data files\n"
           "  --page             print the page built from the saved project\n"
           "  --layout N         page layout 0 to 5 instead of the saved one\n"
           "  --output FILE      write the page to FILE instead of standard output\n"
           "  --encoding ENC     utf-8 (default) or windows-1250\n"
           "  --help             show this text\n"
           "  --version          show the version\n"
           "\n"
           "The window also takes the options of the window system, such as\n"
           "-platform NAME and -style NAME.\n";
}

} // namespace lotrix
