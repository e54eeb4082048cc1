/*
 * Turns a list of arguments into a CommandLine, and builds the help text of the two programs that
 * share the parser. A loop first records what was given; the checks of what may stand together
 * come after it, because a mode may follow the options that belong to it. Wrong input comes back
 * as a CommandLine in Mode::UsageError with a Polish message. Two tables describe the publishing
 * modes and their options, and recognition, checks, error messages and help all read them, so a
 * changed row shows in each of these places.
 */
#include "cli/CommandLine.h"

#include "form/PageLayout.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace lotrix {

namespace {

// "od 0 do 5": the numbers --layout takes.
std::string layoutRange() {
    // Uses the constant that the --layout check compares with, so the error message and both help
    // texts follow a change in the number of layouts.
    return "od 0 do " + std::to_string(kLayoutCount - 1);
}

// What a publishing mode takes beyond --sandbox.
enum PublishTakes : unsigned {
    // Each value is a bit of its own, so a mode's options join with |: --allegro-import has 2 | 16
    // = 18. A new value must be the next free power of two and needs a row in kPublishOptions, or
    // neither the help nor the check for misplaced options would know it.
    kTakesCode = 1U,
    kTakesSearch = 2U,
    kTakesProject = 4U,
    kTakesProjects = 8U,
    kTakesOutputDir = 16U,
};

// A row with a non-empty `value` makes the parser demand one, so `valueMissing` has to be filled
// with it. The views point at string literals, which last as long as the program.
struct PublishModeRow {
    std::string_view name;
    PublishMode mode;
    std::string_view does;         // in the usage, after its name
    std::string_view value;        // its value in the usage; empty when it takes none
    std::string_view valueMissing; // the usage error without its value
    unsigned takes;                // PublishTakes
};

// Every mode that talks to the marketplace: a new one is a row here and its
// handler in the program with the network.
constexpr std::array kPublishModes = {
    PublishModeRow{"--allegro-login",
                   PublishMode::SignIn,
                   "loguje do Allegro (przy pierwszym razie rejestruje program kodem "
                   "jednorazowym)",
                   {},
                   {},
                   kTakesCode},
    PublishModeRow{"--allegro-offers",
                   PublishMode::Offers,
                   "wypisuje oferty sprzedawcy",
                   {},
                   {},
                   kTakesSearch},
    PublishModeRow{"--allegro-import",
                   PublishMode::Import,
                   "zapisuje oferty sprzedawcy jako projekty w katalogu",
                   {},
                   {},
                   kTakesSearch | kTakesOutputDir},
    PublishModeRow{"--publish", PublishMode::Publish, "wysyła opis projektu ze zdjęciami do oferty",
                   "NUMER_OFERTY", "--publish wymaga numeru oferty", kTakesProject},
    PublishModeRow{"--publish-all",
                   PublishMode::PublishAll,
                   "wysyła opisy wielu projektów do ich ofert i pomija niezmienione",
                   {},
                   {},
                   kTakesProjects},
    PublishModeRow{"--publish-restore", PublishMode::Restore,
                   "przywraca opis i zdjęcia oferty sprzed ostatniego wysłania", "NUMER_OFERTY",
                   "--publish-restore wymaga numeru oferty", kTakesProject},
    PublishModeRow{
        "--allegro-logout", PublishMode::SignOut, "zapomina klucze logowania", {}, {}, 0},
};

// `usage` begins with a space and `onlyWith` ends with one, because both are joined to their
// neighbours without a separator.
struct PublishOptionRow {
    unsigned bit;              // PublishTakes
    std::string_view usage;    // in the usage line of a mode that takes it
    std::string_view onlyWith; // the usage error elsewhere, before the modes that take it
};

// The order of the rows shows twice: it is the order of the options in a mode's usage line, and
// when several options are misplaced, the first matching row decides which error is reported.
constexpr std::array kPublishOptions = {
    PublishOptionRow{kTakesCode, " [--code KOD]", "--code działa tylko z "},
    PublishOptionRow{kTakesSearch, " [--search TEKST] [--status STATUS]",
                     "--search i --status działają tylko z "},
    PublishOptionRow{kTakesProject, " [--data-dir KATALOG] [--project PLIK.lotrix]",
                     "--data-dir i --project działają tu tylko z "},
    PublishOptionRow{kTakesProjects, " [--data-dir KATALOG] [--force] PROJEKT.lotrix…",
                     "--force i kilka projektów działają tu tylko z "},
    PublishOptionRow{kTakesOutputDir, " --output-dir KATALOG [--replace]",
                     "--replace działa tylko z "},
};

// Compares whole names, so "--publish" does not stand for "--publish-all". The result points into
// the table and stays valid for the whole run; null means that no mode has this name.
const PublishModeRow* publishModeNamed(std::string_view name) {
    const auto* row =
        std::find_if(kPublishModes.begin(), kPublishModes.end(),
                     [name](const PublishModeRow& mode) { return mode.name == name; });
    return row == kPublishModes.end() ? nullptr : row;
}

// The names of the publishing modes that take `bit` (all of them for 0),
// "a, b i c" with `last` as " i ".
std::string publishModeNames(unsigned bit, std::string_view last) {
    std::vector<std::string_view> names;
    for (const PublishModeRow& row : kPublishModes) {
        if (bit == 0 || (row.takes & bit) != 0) {
            names.push_back(row.name);
        }
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // `last` goes only before the final name, and a single name gets no separator. For
            // kTakesProject and " albo " two rows match, which gives "--publish albo
            // --publish-restore".
            text += i + 1 == names.size() ? last : std::string_view(", ");
        }
        text += names[i];
    }
    return text;
}

// The part of an argument before "=".
std::string_view optionName(std::string_view arg) {
    // "--publish=12" gives "--publish". Without "=" find returns npos and substr keeps the whole
    // argument. One that does not begin with "-" is not cut, as a file name may contain "=".
    return arg.starts_with("-") ? arg.substr(0, arg.find('=')) : arg;
}

// Starts from a fresh CommandLine, so nothing read before the error reaches the caller as if it
// had been accepted.
CommandLine usageError(std::string message) {
    CommandLine result;
    result.mode = CommandLine::Mode::UsageError;
    result.error = std::move(message);
    return result;
}

// The options every Qt program takes (QApplication reads them), so the
// window can be started like any other desktop program.
bool isWindowSystemOption(const std::string& name, bool& takesValue) {
    // The names stand without dashes, because one or two dashes are accepted before them.
    static const std::array<std::string_view, 13> withValue = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "style",         "stylesheet", "session",
        "display",     "geometry",           "qmljsdebugger"};
    static const std::array<std::string_view, 5> alone = {"reverse", "widgetcount", "nograb",
                                                          "dograb", "sync"};
    // At least two characters are needed here, since the next step reads name[1]. A lone "-" stops
    // at this point.
    if (name.size() < 2 || name[0] != '-') {
        return false;
    }
    // "-style" and "--style" both become "style". For "--" nothing is left, which matches neither
    // list.
    const std::string_view bare = std::string_view(name).substr(name[1] == '-' ? 2 : 1);
    takesValue = std::find(withValue.begin(), withValue.end(), bare) != withValue.end();
    return takesValue || std::find(alone.begin(), alone.end(), bare) != alone.end();
}

// Each round handles one option together with its values, and the first matching branch wins. The
// conditions with !value let a form such as "--page=1" fall through to the last branch, which
// reports it as unknown; the conditions on `program` do the same to options that lotrix-page does
// not have.
CommandLine parsedArguments(const std::vector<std::string>& args, Program program) {
    CommandLine result;
    // True from the start for lotrix-page, so the later checks that ask for --page hold there
    // without the option.
    bool page = program == Program::PageOnly;
    bool marketplace = false;
    bool check = false;
    bool dataDir = false;
    bool windowSystem = false;
    // Keeps the mode named last; the counter below is what reveals that there was more than one.
    const PublishModeRow* publishing = nullptr;
    int publishingModes = 0;
    // Gathers the option groups seen so far. They are compared with what the mode takes only after
    // the loop, so "--code X --allegro-login" works as well as the other order.
    unsigned publishingGiven = 0; // PublishTakes
    std::optional<std::string> openFile;
    std::vector<std::string> projects;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> value;
        // Splits at the first "=" only: "--search=a=b" searches for "a=b".
        if (const auto eq = arg.find('='); arg.starts_with("-") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // Moves `i` on when it takes the next argument, so a branch must call it no more than
        // once. "--output=" yields an empty value and leaves the next argument alone, while
        // "--output" takes whatever follows, even text that begins with "-". `arg` stays bound to
        // the option itself.
        const auto takeValue = [&]() -> std::optional<std::string> {
            if (value) {
                return value;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        // Help and version end the parsing at once. Arguments after them are not looked at, but an
        // error met before them has already been returned.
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
        } else if (name == "--marketplace" && !value && program == Program::Window) {
            marketplace = true;
        } else if (name == "--check" && program == Program::Window) {
            const auto file = takeValue();
            if (!file || file->empty()) {
                return usageError("--check wymaga nazwy pliku");
            }
            check = true;
            result.checkFile = *file;
        } else if (const PublishModeRow* row = publishModeNamed(name);
                   row && program == Program::Window && (!row->value.empty() || !value)) {
            // A mode without a value that was given one, as in "--allegro-login=x", does not get
            // here and ends as an unknown argument.
            publishing = row;
            // Counts instead of refusing at once, because the message after the loop also depends
            // on whether --page, --marketplace or --check was given. Naming the same mode twice
            // counts as two.
            ++publishingModes;
            result.publishing.mode = row->mode;
            if (!row->value.empty()) {
                const auto given = takeValue();
                if (!given || given->empty()) {
                    return usageError(std::string(row->valueMissing));
                }
                // The offer number is kept as text; beyond being non-empty, nothing about it is
                // checked here.
                result.publishing.offerId = *given;
            }
        } else if (name == "--sandbox" && !value && program == Program::Window) {
            result.publishing.sandbox = true;
        } else if (name == "--replace" && !value && program == Program::Window) {
            result.publishing.replace = true;
            // Only --replace marks this group. --output-dir does not, since the page and
            // marketplace modes take it too; it has checks of its own after the loop.
            publishingGiven |= kTakesOutputDir;
        } else if (name == "--force" && !value && program == Program::Window) {
            result.publishing.force = true;
            publishingGiven |= kTakesProjects;
        } else if (publishing && (publishing->takes & kTakesProjects) != 0 &&
                   !arg.starts_with("-")) {
            // Bare names count as projects only once --publish-all has been read. One standing
            // before it lands in `openFile` and is refused after the loop, so the mode has to come
            // first.
            projects.push_back(arg);
        } else if ((name == "--code" || name == "--search" || name == "--status") &&
                   program == Program::Window) {
            const auto text = takeValue();
            if (!text || text->empty()) {
                return usageError(name + " wymaga wartości");
            }
            // A repeated --code or --search replaces the earlier value, while each --status adds
            // an entry: the conditional evaluates only the chosen side, so emplace_back does not
            // run for --search.
            if (name == "--code") {
                result.publishing.code = *text;
                publishingGiven |= kTakesCode;
            } else {
                (name == "--search" ? result.publishing.search
                                    : result.publishing.statuses.emplace_back()) = *text;
                publishingGiven |= kTakesSearch;
            }
        } else if (name == "--data-dir") {
            // Noted before the value is read, for the checks after the loop that ask whether the
            // option was given at all.
            dataDir = true;
            const auto dir = takeValue();
            if (!dir || dir->empty()) {
                return usageError("--data-dir wymaga katalogu");
            }
            result.dataDir = *dir;
        } else if (name == "--layout") {
            // A missing value becomes empty text, which from_chars refuses, so it ends in the same
            // message as a wrong number.
            const std::string text = takeValue().value_or("");
            int layout = -1;
            // The whole text has to be a number in range. "3x" stops at the "x", "+3" is not read
            // at all, "-1" is read and fails the lower bound, and a number too large for int sets
            // `ec`.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), layout);
            if (ec != std::errc() || end != text.data() + text.size() || layout < 0 ||
                layout >= kLayoutCount) {
                return usageError("--layout wymaga liczby " + layoutRange());
            }
            result.layout = layout;
        } else if (name == "--output") {
            const auto file = takeValue();
            if (!file || file->empty()) {
                return usageError("--output wymaga nazwy pliku");
            }
            result.output = *file;
        } else if (name == "--project") {
            const auto file = takeValue();
            if (!file || file->empty()) {
                return usageError("--project wymaga nazwy pliku projektu");
            }
            projects.push_back(*file);
            // The files after it up to the next option are projects too.
            while (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
                // In "--project a.lotrix b.lotrix --output-dir out" this takes b.lotrix, and the
                // main loop goes on at --output-dir. Without it b.lotrix would be reported as
                // unknown, because a bare name is no longer accepted once `projects` has an entry.
                projects.push_back(args[++i]);
            }
        } else if (name == "--output-dir") {
            const auto dir = takeValue();
            if (!dir || dir->empty()) {
                return usageError("--output-dir wymaga katalogu");
            }
            result.outputDir = *dir;
        } else if (name == "--encoding") {
            const auto encoding = takeValue();
            // An optional without a value equals neither name, so a missing value gets the same
            // error as a wrong one. Of several --encoding options the last one counts.
            if (encoding == "windows-1250") {
                result.windows1250Output = true;
            } else if (encoding == "utf-8") {
                result.windows1250Output = false;
            } else {
                return usageError("--encoding przyjmuje utf-8 albo windows-1250");
            }
        } else if (bool takesValue = false;
                   program == Program::Window && isWindowSystemOption(name, takesValue)) {
            // The value is read only to step over it. Otherwise "-style NAZWA" would leave NAZWA
            // to be taken for a project to open.
            if (takesValue && !takeValue()) {
                return usageError(name + " wymaga wartości");
            }
            if (!takesValue && value) {
                return usageError(name + " nie przyjmuje wartości");
            }
            windowSystem = true;
        } else if (program == Program::Window && !arg.starts_with("-") && !openFile &&
                   projects.empty()) {
            // The window opens a project named alone, as a file manager passes it.
            openFile = arg;
        } else {
            return usageError("nieznany argument: " + arg);
        }
    }
    // For lotrix-page the sum is 1, since `page` is set there and the two other modes cannot be.
    const int localModes = int(page) + int(marketplace) + int(check);
    // Done after the loop because the mode may follow the file name, as in "a.lotrix --page".
    if (openFile && localModes + publishingModes > 0) {
        return usageError("nieznany argument: " + *openFile);
    }
    if (localModes > 1) {
        return usageError("--page, --marketplace i --check działają tylko pojedynczo");
    }
    // The names of the local modes join the message only when one of them was given, so it does
    // not mention options the user did not use.
    if (publishingModes > 1 || (publishingModes > 0 && localModes > 0)) {
        return usageError(publishModeNames(0, " i ") + " działają tylko pojedynczo" +
                          (localModes > 0 ? ", bez --page, --marketplace i --check" : ""));
    }
    const bool manyProjects = publishing && (publishing->takes & kTakesProjects) != 0;
    // --data-dir and --project count for whichever project group fits the mode. "--allegro-offers
    // --data-dir d" sets kTakesProject (4), the mode takes only kTakesSearch (2), and the table
    // check below refuses it.
    if (publishing && (dataDir || !projects.empty())) {
        publishingGiven |= manyProjects ? kTakesProjects : kTakesProject;
    }
    const bool importing = publishing && (publishing->takes & kTakesOutputDir) != 0;
    if (importing && !result.outputDir) {
        return usageError(std::string(publishing->name) + " wymaga --output-dir KATALOG");
    }
    if (manyProjects && projects.empty()) {
        return usageError(std::string(publishing->name) + " wymaga plików projektów");
    }
    // Options given without any publishing mode are caught here too: --force alone names
    // --publish-all as the mode it needs. The local modes may use --data-dir and --project, since
    // those set no bit unless a publishing mode was named.
    for (const PublishOptionRow& option : kPublishOptions) {
        if ((publishingGiven & option.bit) != 0 &&
            (!publishing || (publishing->takes & option.bit) == 0)) {
            return usageError(std::string(option.onlyWith) +
                              publishModeNames(option.bit, " albo "));
        }
    }
    if (result.publishing.sandbox && !publishing) {
        return usageError("--sandbox działa tylko z " + publishModeNames(0, " albo "));
    }
    // Comes before the checks for --page and --marketplace, so that a mixed-up --check gets this
    // message and not advice about other modes.
    if (check && (dataDir || result.output || result.layout || result.windows1250Output ||
                  !projects.empty() || result.outputDir)) {
        return usageError("--check przyjmuje tylko nazwę pliku");
    }
    if (!page && (result.layout || result.windows1250Output)) {
        return usageError("--layout i --encoding działają tylko z --page");
    }
    // Publishing modes are refused here as well, because `page` and `marketplace` are both false
    // with them.
    if (!page && !marketplace && result.output) {
        return usageError("--output działa tylko z --page albo --marketplace");
    }
    // Publishing modes are left out because the table check has already settled which of them take
    // projects.
    if (!page && !marketplace && !publishing && !projects.empty()) {
        return usageError("--project działa tylko z --page albo --marketplace");
    }
    if (!page && !marketplace && !importing && result.outputDir) {
        return usageError("--output-dir działa tylko z --page albo --marketplace");
    }
    if (result.outputDir && result.output) {
        return usageError("--output i --output-dir nie działają razem");
    }
    // Output files are named after their projects, so a directory without projects would have
    // nothing to hold. The import is exempt: it makes projects there instead of reading them.
    if (result.outputDir && !importing && projects.empty()) {
        return usageError("--output-dir wymaga plików projektów z --project");
    }
    // Without a directory there is one output, and so room for one project. Only --publish-all
    // takes several without it.
    if (!result.outputDir && !manyProjects && projects.size() > 1) {
        return usageError("kilka plików projektów wymaga --output-dir");
    }
    // The options cannot be refused inside the loop, since the mode may come after them.
    if ((localModes > 0 || publishing) && windowSystem) {
        return usageError("opcji systemu okien nie można łączyć z trybami bez okna");
    }
    // No project from --project can be lost here: a file to open excludes every mode, and
    // --project without a mode was refused above.
    if (openFile) {
        result.project = openFile;
    } else if (result.outputDir || manyProjects) {
        // With --output-dir even a single project goes into `projects` and `project` stays empty,
        // so whoever handles such a run must read the list.
        result.projects = std::move(projects);
    } else if (!projects.empty()) {
        result.project = projects.front();
    }
    // At most one of these flags is set by now, so the order of the branches does not choose
    // between modes. With none set the window opens.
    if (publishing) {
        result.mode = CommandLine::Mode::Publishing;
    } else if (marketplace) {
        result.mode = CommandLine::Mode::Marketplace;
    } else if (check) {
        result.mode = CommandLine::Mode::Check;
    } else {
        result.mode = page ? CommandLine::Mode::Page : CommandLine::Mode::Window;
    }
    return result;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args, Program program) {
    CommandLine result = parsedArguments(args, program);
    // Known even when the arguments are wrong, so that the program without
    // the network hands them on.
    result.namesPublishing = program == Program::Window &&
                             std::any_of(args.begin(), args.end(), [](const std::string& arg) {
                                 // Goes through the raw arguments, not the parser's result,
                                 // because the parser stops at --help or at the first error and
                                 // may not have reached the mode. Names are cut at "=" first, so
                                 // "--publish=12" counts as well.
                                 return publishModeNamed(optionName(arg)) != nullptr;
                             });
    return result;
}

namespace {

// The usage lines of the publishing modes, one a row.
std::string publishModesUsage(const std::string& programName) {
    std::string lines;
    for (const PublishModeRow& row : kPublishModes) {
        lines += "        " + programName + ' ' + std::string(row.name);
        if (!row.value.empty()) {
            lines += ' ' + std::string(row.value);
        }
        lines += " [--sandbox]";
        // For --publish this gives "lotrix --publish NUMER_OFERTY [--sandbox] [--data-dir KATALOG]
        // [--project PLIK.lotrix]" after the indent, with lotrix as the program name.
        for (const PublishOptionRow& option : kPublishOptions) {
            if ((row.takes & option.bit) != 0) {
                lines += option.usage;
            }
        }
        lines += '\n';
    }
    return lines;
}

// `text` in lines of at most `width` characters, broken at its spaces.
std::string wrapped(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t lineLength = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The last word has no space after it; min turns the npos into the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // Counted in characters, not bytes: Polish letters take two bytes in UTF-8, and counting
        // bytes would break the lines too early.
        const std::size_t length = utf8::length(word);
        // The 1 is the space before the word. With width 10, "abcd efgh ij" keeps 4 + 1 + 4 = 9 on
        // the first line and breaks before "ij", as 9 + 1 + 2 = 12. A word longer than the width
        // gets a line of its own, and the test for a started line avoids an empty one before it.
        if (lineLength > 0 && lineLength + 1 + length > width) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += length;
        // Steps over the space as well. After the last word `start` is past the end, which stops
        // the loop.
        start = end + 1;
    }
    return lines + '\n';
}

// What the publishing modes do, in words.
std::string publishModesText() {
    std::string words;
    for (const PublishModeRow& row : kPublishModes) {
        // `words` is empty only in the first round, so the list does not begin with a comma.
        words += (words.empty() ? "" : ", ") + std::string(row.name) + ' ' + std::string(row.does);
    }
    return wrapped(words + "; --sandbox wybiera serwis testowy Allegro.", 76);
}

} // namespace

// Only the publishing modes and the layout range are generated. The other options are written out
// by hand, so a changed branch in the parser needs its line changed here, in both texts if both
// programs take the option. The spaces inside the literals keep the columns aligned.
std::string usageText(const std::string& programName, Program program) {
    // Leaves out --marketplace, --check, the publishing modes and the window system's options,
    // which the parser reports as unknown for this program.
    if (program == Program::PageOnly) {
        return "Użycie: " + programName +
               " [--page] [--data-dir KATALOG] [--project PLIK.lotrix] [--layout N] [--output "
               "PLIK] [--encoding windows-1250]\n"
               "        " +
               programName +
               " --project PLIK.lotrix... --output-dir KATALOG [--data-dir KATALOG] [--layout "
               "N]\n"
               "               [--encoding windows-1250]\n"
               "\n"
               "Zamienia projekt w stronę aukcji, tak jak lotrix --page, bez wczytywania\n"
               "bibliotek okna: plik projektu z --project, bez niego kopię zapis.dk\n"
               "katalogu danych.\n"
               "\n"
               "  --data-dir KATALOG  katalog plików danych\n"
               "  --project PLIK      plik projektu (.lotrix) zamiast zapis.dk; ustawienia\n"
               "                      i pozostałe pliki daje dalej katalog danych\n"
               "  --page              przyjmowane i pomijane: strona powstaje zawsze\n"
               "  --layout N          układ strony " +
               layoutRange() +
               " zamiast zapisanego\n"
               "  --output PLIK       zapisuje stronę do PLIKU zamiast na standardowe wyjście\n"
               "  --output-dir KATALOG  strona każdego projektu z --project jako\n"
               "                      KATALOG/NAZWA.html; błędny projekt nie zatrzymuje\n"
               "                      pozostałych, kod wyjścia 1, gdy któryś się nie udał\n"
               "  --encoding KOD      utf-8 (domyślnie) albo windows-1250\n"
               "  --help              pokazuje ten tekst\n"
               "  --version           pokazuje wersję\n";
    }
    // Both generated parts already end with a line break, so the "\n" added after each of them
    // makes the empty line that sets it apart from the next paragraph.
    return "Użycie: " + programName +
           " [--data-dir KATALOG] [PROJEKT.lotrix]\n"
           "        " +
           programName +
           " --page [--data-dir KATALOG] [--project PLIK.lotrix] [--layout N] [--output PLIK]\n"
           "               [--encoding windows-1250]\n"
           "        " +
           programName +
           " --marketplace [--data-dir KATALOG] [--project PLIK.lotrix] [--output PLIK.json]\n"
           "        " +
           programName +
           " --page|--marketplace --project PLIK.lotrix... --output-dir KATALOG\n"
           "        " +
           programName + " --check PLIK.json\n" + publishModesUsage(programName) + "\n" +
           publishModesText() +
           "\n"
           "Bez --page, --marketplace i --check otwiera się okno z projektem\n"
           "PROJEKT.lotrix, a bez niego z projektem otwartym przy ostatnim zamknięciu.\n"
           "Z --page projekt zamienia się w stronę aukcji bez otwierania okna,\n"
           "z --marketplace w opis, który przyjmuje Allegro: plik projektu z --project,\n"
           "bez niego kopia zapis.dk katalogu danych.\n"
           "\n"
           "  --data-dir KATALOG  katalog plików danych\n"
           "  --project PLIK      plik projektu (.lotrix) zamiast zapis.dk; ustawienia\n"
           "                      i pozostałe pliki daje dalej katalog danych\n"
           "  --page              wypisuje stronę zbudowaną z zapisanego projektu\n"
           "  --layout N          układ strony " +
           layoutRange() +
           " zamiast zapisanego\n"
           "  --marketplace       wypisuje opis, który przyjmuje Allegro, jako JSON\n"
           "                      zbudowany z zapisanego projektu; uwagi idą na\n"
           "                      standardowe wyjście błędów, kod wyjścia 1, gdy\n"
           "                      któraś jest błędem\n"
           "  --check PLIK        sprawdza plik opisu według zasad Allegro\n"
           "  --output PLIK       zapisuje stronę albo JSON do PLIKU zamiast na\n"
           "                      standardowe wyjście (z --marketplace także\n"
           "                      plik .html obok)\n"
           "  --output-dir KATALOG  wynik każdego projektu z --project w KATALOGU:\n"
           "                      NAZWA.html, z --marketplace NAZWA.json i NAZWA.html;\n"
           "                      błędny projekt nie zatrzymuje pozostałych, kod\n"
           "                      wyjścia 1, gdy któryś się nie udał\n"
           "  --encoding KOD      utf-8 (domyślnie) albo windows-1250\n"
           "  --help              pokazuje ten tekst\n"
           "  --version           pokazuje wersję\n"
           "\n"
           "Okno przyjmuje też opcje systemu okien, na przykład\n"
           "-platform NAZWA i -style NAZWA.\n";
}

} // namespace lotrix
