#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix {

// The words of a command line as a shell splits them: blanks separate words,
// single quotes keep everything literally, double quotes keep blanks and let
// a backslash escape only $ ` " and a backslash, and a backslash elsewhere
// takes the next character literally. Nothing when a quote is left open.
std::optional<std::vector<std::string>> splitCommandLine(std::string_view line);

// The words as Windows programs split their command line, so that paths
// keep their backslashes: blanks outside double quotes separate words, and a
// backslash is literal except in a run of them before a double quote, where
// each pair gives one backslash and an odd one makes the quote literal. An
// open quote runs to the end of the line.
std::vector<std::string> splitWindowsCommandLine(std::string_view line);

struct BrowserCommand {
    // Empty when the setting names no program: the desktop's default
    // browser opens the file then.
    std::string program;
    std::vector<std::string> arguments;
};

// The browser setting as program and arguments, with the preview file added
// as one argument of its own so a path with blanks stays whole. A setting
// that is the path of an existing file is the program alone; any other is
// split as a command line of this system. Nothing when the setting cannot
// be split.
std::optional<BrowserCommand> browserCommandFor(std::string_view setting,
                                                const std::string& filePath);

// The messages, caption "Błąd", for a browser that could not be started.
std::string browserStartFailure(const std::string& setting);
// The setting leaves a quote open, so it cannot be split into words.
std::string browserSettingUnclosedQuote(const std::string& setting);
std::string defaultBrowserFailure(const std::string& filePath);

} // namespace lotrix
