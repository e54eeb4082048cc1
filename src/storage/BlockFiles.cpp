/*
 * Keeps each block as one JSON file in the data directory's block folder and reads the block names
 * out of stored descriptions. A name goes through nameProblem before a path built from it is read,
 * written, renamed or removed. Reading runs from read() through parse(), which either hands over
 * the sections array or gives a Polish reason. Saving runs the other way, through text() to the
 * shared file writer. Nothing is cached between calls, so each one sees the folder as it is at
 * that moment. Failed saves, renames and removals are told through the MessageSink, while failed
 * reads are returned in Read.
 */
#include "storage/BlockFiles.h"

#include "storage/DataDirectory.h"
#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/ProjectFile.h"
#include "text/JsonReader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

namespace lotrix::blocks {

namespace {

namespace fs = std::filesystem;

// parse() and text() share these keys, so a file that is written is found again under the same
// names.
constexpr const char* kFormatKey = "format";
constexpr const char* kSectionsKey = "sections";
constexpr const char* kBlockKey = "block";

Read broken(std::string reason) {
    Read read;
    read.outcome = Read::Outcome::Broken;
    read.reason = std::move(reason);
    return read;
}

// Returns true when the name is refused, which is the opposite sense to save() and rename();
// callers stop on true.
bool refuseName(const std::string& name, MessageSink& messages) {
    const std::string problem = nameProblem(name);
    if (!problem.empty()) {
        messages.show(datafile::kFileErrorCaption, problem);
    }
    return !problem.empty();
}

// The system's reason in the words the other file messages use.
std::string reasonOf(const std::error_code& ec) {
    // The default condition turns a system's own code into its errno equivalent where there is
    // one. Only then is the value an errno that failureFromErrno can take; other categories keep
    // the library's message.
    const std::error_condition condition = ec.default_error_condition();
    return condition.category() == std::generic_category()
               ? os::reasonText(os::failureFromErrno(condition.value()))
               : ec.message();
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(os::toPath(path), ec);
}

} // namespace

// The checks run from the cheapest to the general one and the first problem wins, so the message
// names a single reason.
std::string nameProblem(std::string_view name) {
    const std::string quoted = "„" + std::string(name) + "”";
    if (name.empty()) {
        return "Blok musi mieć nazwę.";
    }
    // The size is in bytes, not letters: 100 plain ASCII letters pass, while 51 letters „ż” take
    // 102 bytes in UTF-8 and are refused.
    if (name.size() > kMaxNameBytes) {
        return "Nazwa bloku " + quoted + " jest za długa (najwyżej " +
               std::to_string(kMaxNameBytes) + " bajtów).";
    }
    if (name.starts_with('.') || name.starts_with(' ')) {
        return "Nazwa bloku " + quoted + " nie może się zaczynać kropką ani spacją.";
    }
    if (const std::string reason = ProjectFile::forbiddenNameReason(name); !reason.empty()) {
        return "Nie można nazwać bloku " + quoted + ": " + reason + ".";
    }
    return {};
}

// Plain concatenation, so appDir must already end with a slash, and the name must have passed
// nameProblem, which is not asked here.
std::string filePath(const std::string& appDir, const std::string& name) {
    return DataDirectory::blocksFolder(appDir) + name + kExtension;
}

Read parse(std::string_view bytes) {
    auto parsed = json::read(bytes, json::Limits{});
    if (const auto* refusal = std::get_if<json::Refusal>(&parsed)) {
        return broken("to nie jest poprawny JSON (" + json::describe(*refusal) + ")");
    }
    BlockJson& root = std::get<BlockJson>(parsed);
    if (!root.is_object()) {
        return broken("oczekiwano obiektu JSON");
    }
    // The type is tested before the value is compared, so 1.0, "1", 0 and a missing key all end
    // here.
    const auto format = root.find(kFormatKey);
    if (format == root.end() || !format->is_number_integer() || *format < 1) {
        return broken("brak klucza „format” z liczbą całkowitą od 1");
    }
    // Asked before the search for unknown keys: a file with format 2 and keys this version does
    // not know is reported as newer, not as broken by its first strange key.
    if (*format > kFormat) {
        return broken("blok zapisała nowsza wersja programu");
    }
    const auto sections = root.find(kSectionsKey);
    if (sections == root.end() || !sections->is_array()) {
        return broken("brak listy „sections”");
    }
    // Unknown keys are refused rather than dropped, because text() writes just the two known ones
    // and a later save would lose the rest.
    for (const auto& [key, value] : root.items()) {
        if (key != kFormatKey && key != kSectionsKey) {
            return broken("nieznany klucz „" + key + "”");
        }
    }
    Read read;
    read.outcome = Read::Outcome::Read;
    // Moved out only after the loop above has gone through the root, since the move empties this
    // value inside it.
    read.sections = std::move(*sections);
    return read;
}

Read read(const std::string& appDir, const std::string& name) {
    // A refused name is Broken, not Missing, so the caller can show why.
    if (const std::string problem = nameProblem(name); !problem.empty()) {
        return broken(problem);
    }
    os::FileRead file = os::readRegularFile(filePath(appDir, name), kMaxFileSize);
    switch (file.outcome) {
    case os::FileRead::Outcome::Read:
        return parse(file.bytes);
    case os::FileRead::Outcome::Missing:
        // A default Read has the outcome Missing, so an absent file carries no reason.
        return {};
    case os::FileRead::Outcome::NotRegularFile:
        return broken("to nie jest zwykły plik");
    case os::FileRead::Outcome::TooLarge:
        // The shift turns bytes into MiB: 1048576 >> 20 is 1.
        return broken("plik ma więcej niż " + std::to_string(kMaxFileSize >> 20) + " MiB");
    case os::FileRead::Outcome::Unreadable:
        return broken(os::reasonText(file.failure));
    }
    return {};
}

std::string text(const BlockJson& sections) {
    const BlockJson root = {{kFormatKey, kFormat}, {kSectionsKey, sections}};
    return root.dump(2, ' ', false, BlockJson::error_handler_t::replace) + "\n";
}

bool save(const std::string& appDir, const std::string& name, const BlockJson& sections,
          MessageSink& messages) {
    if (refuseName(name, messages)) {
        return false;
    }
    std::error_code ec;
    // The error is not looked at here: when the folder is still absent, the write below fails and
    // reports the reason.
    fs::create_directories(os::toPath(DataDirectory::blocksFolder(appDir)), ec);
    return datafile::writeBytes(filePath(appDir, name), text(sections), messages);
}

std::vector<std::string> list(const std::string& appDir) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec at once and the loop never runs. An error while advancing ends the
    // listing with the names found so far.
    for (fs::directory_iterator it(os::toPath(DataDirectory::blocksFolder(appDir)), ec), end;
         !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        // An error from this test skips just this entry, because the increment sets ec anew before
        // the loop looks at it. The extension must match in letter case, so "a.JSON" is left out.
        if (it->is_regular_file(ec) && os::toUtf8(path.extension()) == kExtension) {
            std::string name = os::toUtf8(path.stem());
            // Files whose names the other functions would refuse are not offered. The stem drops
            // only the last extension: "a.b.json" gives "a.b".
            if (nameProblem(name).empty()) {
                names.push_back(std::move(name));
            }
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool rename(const std::string& appDir, const std::string& from, const std::string& to,
            MessageSink& messages) {
    if (refuseName(to, messages)) {
        return false;
    }
    const std::string target = filePath(appDir, to);
    // fs::rename replaces an existing file without asking on POSIX systems, so the target has to
    // be looked for first. Renaming a block to its own name ends here too.
    if (exists(target)) {
        messages.show(datafile::kFileErrorCaption,
                      "Blok „" + to + "” już jest; wybierz inną nazwę.");
        return false;
    }
    const std::string source = filePath(appDir, from);
    std::error_code ec;
    // When the old name is refused or its file is absent, ec stays clear, and the message below
    // then says the block does not exist.
    if (nameProblem(from).empty() && exists(source)) {
        fs::rename(os::toPath(source), os::toPath(target), ec);
        if (!ec) {
            return true;
        }
    }
    messages.show(datafile::kFileErrorCaption, "Nie można zmienić nazwy bloku „" + from + "” (" +
                                                   (ec ? reasonOf(ec) : "nie ma go") + ")");
    return false;
}

bool remove(const std::string& appDir, const std::string& name, MessageSink& messages) {
    std::error_code ec;
    // fs::remove returns false with a clear ec when there was no file, so ec tells a missing block
    // from a failed removal.
    if (!nameProblem(name).empty() || !fs::remove(os::toPath(filePath(appDir, name)), ec)) {
        messages.show(datafile::kFileErrorCaption, "Nie można usunąć bloku „" + name + "” (" +
                                                       (ec ? reasonOf(ec) : "nie ma go") + ")");
        return false;
    }
    return true;
}

std::vector<std::string> references(const BlockJson& storedDescription) {
    const BlockJson* description = &storedDescription;
    // Accepts both a bare description and an object that holds one under "description".
    if (description->is_object() && description->contains("description")) {
        description = &(*description)["description"];
    }
    std::vector<std::string> names;
    // The const operator[] must not be used with an absent key, so contains() comes first in each
    // of these conditions.
    if (!description->is_object() || !description->contains(kSectionsKey) ||
        !(*description)[kSectionsKey].is_array()) {
        return names;
    }
    for (const BlockJson& section : (*description)[kSectionsKey]) {
        if (section.is_object() && section.contains(kBlockKey) && section[kBlockKey].is_string()) {
            const std::string& name = section[kBlockKey].get_ref<const std::string&>();
            // A linear search keeps the order of first use: sections naming A, B, A give A, B.
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    return names;
}

// Counts descriptions, not sections: one that names the block three times adds 1, because
// references() lists it once.
std::size_t usage(const std::string& name, const std::vector<BlockJson>& storedDescriptions) {
    return static_cast<std::size_t>(std::count_if(
        storedDescriptions.begin(), storedDescriptions.end(), [&](const BlockJson& d) {
            const std::vector<std::string> used = references(d);
            return std::find(used.begin(), used.end(), name) != used.end();
        }));
}

} // namespace lotrix::blocks
