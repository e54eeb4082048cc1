/*
 * Turns the browser setting into a program and its arguments and words the messages for a failed
 * start. browserCommandFor() first tries the whole setting as a file, then splits it by the rules
 * of the system it is built for. Both splitters scan once from left to right and gather words in a
 * WordList.
 */
#include "preview/BrowserCommand.h"

#include "storage/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace lotrix {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool escapableInDoubleQuotes(char c) {
    return c == '$' || c == '`' || c == '"' || c == '\\';
}

// Collects the words; a quoted empty text ("") is a word of its own, so it
// tracks that a word began rather than testing for an empty one.
class WordList {
public:
    // Asking for the word is what begins it, so the splitters call this only for a character that
    // is not a separator.
    std::string& current() {
        m_inWord = true;
        return m_word;
    }
    void endWord() {
        if (m_inWord) {
            // A moved-from string has no specified content, hence the explicit clear() before the
            // next word.
            m_words.push_back(std::move(m_word));
            m_word.clear();
            m_inWord = false;
        }
    }
    // Ends the last word, which has no blank after it. The list is moved out, so call this once,
    // at the end.
    std::vector<std::string> take() {
        endWord();
        return std::move(m_words);
    }

private:
    std::vector<std::string> m_words;
    std::string m_word;
    bool m_inWord = false;
};

} // namespace

std::optional<std::vector<std::string>> splitCommandLine(std::string_view line) {
    WordList words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (isBlank(c)) {
            words.endWord();
            ++i;
            continue;
        }
        // Fetched before the quote is looked at, so '' still makes a word. Quotes do not end one
        // either: a'b c'd gives the single word "ab cd".
        std::string& word = words.current();
        if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            word.append(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // Only before an escapable character is the backslash dropped: "a\"b" gives a"b,
                // while "a\b" keeps its backslash.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    escapableInDoubleQuotes(line[i + 1])) {
                    ++i;
                }
                word.push_back(line[i]);
                ++i;
            }
            // The loop ended at the end of the line, not at a quote.
            if (i == line.size()) {
                return std::nullopt;
            }
            ++i;
        } else if (c == '\\' && i + 1 < line.size()) {
            // A backslash that ends the line has nothing to escape and falls to the last branch,
            // which keeps it.
            word.push_back(line[i + 1]);
            i += 2;
        } else {
            word.push_back(c);
            ++i;
        }
    }
    return words.take();
}

std::vector<std::string> splitWindowsCommandLine(std::string_view line) {
    WordList words;
    bool quoted = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if ((c == ' ' || c == '\t') && !quoted) {
            words.endWord();
            ++i;
            continue;
        }
        std::string& word = words.current();
        if (c == '\\') {
            std::size_t run = 0;
            while (i < line.size() && line[i] == '\\') {
                ++run;
                ++i;
            }
            if (i < line.size() && line[i] == '"') {
                // Three backslashes and a quote give one backslash and a literal quote. With two,
                // the quote is left for the next pass, where it opens or closes quoting.
                word.append(run / 2, '\\');
                if (run % 2 == 1) {
                    word.push_back('"');
                    ++i;
                }
            } else {
                word.append(run, '\\');
            }
        } else if (c == '"') {
            // Only switches the state and leaves the word open, so "C:\My Dir"\x stays one word.
            quoted = !quoted;
            ++i;
        } else {
            word.push_back(c);
            ++i;
        }
    }
    return words.take();
}

std::optional<BrowserCommand> browserCommandFor(std::string_view setting,
                                                const std::string& filePath) {
    // The browser dialog's file chooser stores the program's path unquoted;
    // when the whole setting names a file it is that program, blanks and all.
    std::error_code error;
    // Must come before splitting, which would cut /opt/my browser/run into two words. With the
    // error code, a path that cannot be examined counts as no file instead of throwing.
    if (!setting.empty() &&
        std::filesystem::is_regular_file(os::toPath(std::string(setting)), error)) {
        return BrowserCommand{std::string(setting), {filePath}};
    }
#ifdef _WIN32
    std::optional<std::vector<std::string>> words = splitWindowsCommandLine(setting);
#else
    std::optional<std::vector<std::string>> words = splitCommandLine(setting);
#endif
    // Happens only with the shell rules; the Windows splitter accepts an open quote.
    if (!words) {
        return std::nullopt;
    }
    BrowserCommand command;
    // An empty or blank setting. The file path is not added here, so the caller has to pass it to
    // the default browser itself.
    if (words->empty()) {
        return command;
    }
    command.program = std::move(words->front());
    command.arguments.assign(std::make_move_iterator(words->begin() + 1),
                             std::make_move_iterator(words->end()));
    // Added after the split, so blanks or quotes in the path are never interpreted.
    command.arguments.push_back(filePath);
    return command;
}

namespace {

// Closes both messages about a faulty setting, so the menu's name is changed here and in
// defaultBrowserFailure(), which words its own advice.
constexpr const char* kFixInMenu = "\n\nPopraw je w menu \"Adres do przeglądarki internetowej\".";

} // namespace

std::string browserStartFailure(const std::string& setting) {
    return "Nie można uruchomić przeglądarki internetowej poleceniem:\n" + setting + kFixInMenu;
}

std::string browserSettingUnclosedQuote(const std::string& setting) {
    return "Nie można uruchomić przeglądarki internetowej poleceniem:\n" + setting +
           "\n\nPolecenie ma niezamknięty cudzysłów." + kFixInMenu;
}

// Names the file rather than a command, since no program was set.
std::string defaultBrowserFailure(const std::string& filePath) {
    return "Nie można otworzyć pliku " + filePath +
           " w domyślnej przeglądarce internetowej.\n\nWpisz program przeglądarki w menu "
           "\"Adres do przeglądarki internetowej\".";
}

} // namespace lotrix
