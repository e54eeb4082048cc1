/*
 * Writes and parses the names of temporary files and deletes those whose process is gone. nameFor
 * and ownerOf mirror each other, and isOf counts the same dots, so a change to the name's shape
 * must reach all three. removeStale runs each directory entry through these checks before it asks
 * about the process, and file system errors are dropped, not reported.
 */
#include "storage/TemporaryFiles.h"

#include "storage/FileSystem.h"

#include <algorithm>
#include <charconv>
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

std::optional<long> ownerOf(std::string_view fileName) {
    if (fileName.size() <= kSuffix.size() || fileName.front() != '.' ||
        fileName.substr(fileName.size() - kSuffix.size()) != kSuffix) {
        return std::nullopt;
    }
    // Read from the right, since the data file's name may hold dots itself: ".dane.dk.412.3.tmp"
    // leaves "dane.dk.412.3", then serial 3, then owner 412.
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
    return numberOf(rest.substr(pidDot + 1));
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

void removeStale(const std::string& dir, std::string_view fileName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const long self = os::currentProcessId();
    for (fs::directory_iterator it(os::toPath(dir), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = os::toUtf8(it->path().filename());
        if (!fileName.empty() && !isOf(name, fileName)) {
            continue;
        }
        const std::optional<long> owner = ownerOf(name);
        // Kept apart from `ec`, which ends the loop: one file that cannot be deleted must not stop
        // the sweep.
        std::error_code typeError;
        // symlink_status does not follow links, so a link or a directory with such a name stays.
        if (owner && *owner != self && !os::processRuns(*owner) &&
            it->symlink_status(typeError).type() == fs::file_type::regular) {
            fs::remove(it->path(), typeError);
        }
    }
}

} // namespace lotrix::tempfile
