#include "storage/TemporaryFiles.h"

#include "storage/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <filesystem>

namespace lotrix::tempfile {

namespace {

constexpr std::string_view kSuffix = ".tmp";

// Digits only, as nameFor writes them; the value when they fit.
std::optional<long> numberOf(std::string_view digits) {
    long value = 0;
    if (digits.empty() || (digits.front() == '0' && digits.size() > 1)) {
        return std::nullopt;
    }
    // from_chars stops at the first character that is no digit and accepts a minus sign, so the
    // end and the sign are both checked.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string nameFor(std::string_view fileName, long pid, unsigned serial) {
    return "." + std::string(fileName) + "." + std::to_string(pid) + "." + std::to_string(serial) +
           std::string(kSuffix);
}

namespace {

// NAME and PID of ".NAME.PID.SERIAL.tmp".
struct Parts {
    std::string_view file;
    long pid = 0;
};
std::optional<Parts> partsOf(std::string_view fileName) {
    if (fileName.size() <= kSuffix.size() || fileName.front() != '.' ||
        fileName.substr(fileName.size() - kSuffix.size()) != kSuffix) {
        return std::nullopt;
    }
    std::string_view rest = fileName.substr(1, fileName.size() - 1 - kSuffix.size());
    const std::size_t serialDot = rest.rfind('.');
    if (serialDot == std::string_view::npos || !numberOf(rest.substr(serialDot + 1))) {
        return std::nullopt;
    }
    rest = rest.substr(0, serialDot);
    const std::size_t pidDot = rest.rfind('.');
    // The data file's own name must be there too.
    if (pidDot == std::string_view::npos || pidDot == 0) {
        return std::nullopt;
    }
    const std::optional<long> pid = numberOf(rest.substr(pidDot + 1));
    if (!pid) {
        return std::nullopt;
    }
    return Parts{rest.substr(0, pidDot), *pid};
}

} // namespace

std::optional<long> ownerOf(std::string_view fileName) {
    const std::optional<Parts> parts = partsOf(fileName);
    return parts ? std::optional<long>(parts->pid) : std::nullopt;
}

namespace {

// Whether a temporary file's name, ".NAME.PID.SERIAL.tmp", is one of NAME's.
bool isOf(std::string_view tempName, std::string_view fileName) {
    // The dot count keeps longer names apart: ".dane.dk.bak.412.3.tmp" also starts with
    // ".dane.dk.", but three dots follow.
    const std::string prefix = "." + std::string(fileName) + ".";
    // What follows is "PID.SERIAL.tmp": two dots, no more.
    return tempName.starts_with(prefix) &&
           std::count(tempName.begin() + static_cast<std::ptrdiff_t>(prefix.size()), tempName.end(),
                      '.') == 2;
}

} // namespace

namespace {

namespace fs = std::filesystem;

// The file a journal is kept in, a temporary file of its own.
constexpr std::string_view kJournalOf = "lotrix-renames";
// Far more than the names of one flush of a batch.
constexpr std::uint64_t kJournalLimit = std::uint64_t{4} << 20;

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

// Finishes the renames a killed run's journal names: each of its temporary
// files still there goes over the file it was written for. Names of
// other processes' files, or of anything but a temporary file and its own
// file, are never acted on, whoever wrote the journal.
void finishJournal(const fs::path& dir, const fs::path& journal, long owner) {
    const os::FileRead read = os::readRegularFile(os::toUtf8(journal), kJournalLimit);
    if (read.outcome != os::FileRead::Outcome::Read) {
        return;
    }
    std::string_view names = read.bytes;
    while (!names.empty()) {
        const std::size_t end = std::min(names.find('\0'), names.size());
        const std::string_view temp = names.substr(0, end);
        names.remove_prefix(std::min(end + 1, names.size()));
        const std::optional<Parts> parts = partsOf(temp);
        if (!parts || parts->pid != owner ||
            parts->file.find_first_of("/\\") != std::string_view::npos || parts->file == "." ||
            parts->file == "..") {
            continue;
        }
        const fs::path from = dir / os::toPath(std::string(temp));
        const fs::path to = dir / os::toPath(std::string(parts->file));
        std::error_code ec;
        // A file written after it (its process id then a new run's) stays.
        const bool newer =
            !fs::exists(to, ec) || fs::last_write_time(from, ec) >= fs::last_write_time(to, ec);
        if (isRegularFile(from) && newer && !ec) {
            fs::rename(from, to, ec);
        }
    }
}

} // namespace

void removeStale(const std::string& dir, std::string_view fileName) {
    std::error_code ec;
    const long self = os::currentProcessId();
    const auto isStale = [self](const std::optional<long>& owner) {
        return owner && *owner != self && !os::processRuns(*owner);
    };
    if (fileName.empty()) {
        // First what killed runs had begun to rename, before its files go.
        for (fs::directory_iterator it(os::toPath(dir), ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = os::toUtf8(it->path().filename());
            const std::optional<long> owner = ownerOf(name);
            if (isOf(name, kJournalOf) && isStale(owner) && isRegularFile(it->path())) {
                finishJournal(os::toPath(dir), it->path(), *owner);
            }
        }
        ec.clear();
    }
    for (fs::directory_iterator it(os::toPath(dir), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = os::toUtf8(it->path().filename());
        if (!fileName.empty() && !isOf(name, fileName)) {
            continue;
        }
        std::error_code typeError;
        if (isStale(ownerOf(name)) && isRegularFile(it->path())) {
            fs::remove(it->path(), typeError);
        }
    }
}

std::optional<std::string> writeJournal(const std::string& dir,
                                        const std::vector<std::string>& tempNames) {
    static std::atomic<unsigned> counter{0};
    std::string bytes;
    for (const std::string& name : tempNames) {
        bytes += name;
        bytes += '\0';
    }
    const std::string journal = os::toUtf8(
        os::toPath(dir) / os::toPath(nameFor(kJournalOf, os::currentProcessId(), counter++)));
    if (os::replaceAtomically(journal, bytes, os::SpecialFiles::Refuse)) {
        return std::nullopt;
    }
    return journal;
}

void removeJournal(const std::string& journal) {
    std::error_code ec;
    fs::remove(os::toPath(journal), ec);
}

} // namespace lotrix::tempfile
