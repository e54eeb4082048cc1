#include "storage/LockFile.h"

#include "storage/FileSystem.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace lotrix::lockfile {

namespace {

// A lock holds a process id, a program and a host name: far less than this.
constexpr std::uint64_t kMaxLockSize = 4096;

// The first line as a process id: decimal digits only, above zero.
bool namesProcess(std::string_view bytes) {
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    long pid = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), pid);
    return !line.empty() && line.front() != '-' && line.front() != '+' && error == std::errc() &&
           end == line.data() + line.size() && pid > 0;
}

} // namespace

State inspect(const std::string& path) {
    const os::FileRead read = os::readRegularFile(path, kMaxLockSize);
    switch (read.outcome) {
    case os::FileRead::Outcome::Missing: {
        // A dangling link reads as missing, yet no lock can be made there.
        std::error_code ec;
        return std::filesystem::is_symlink(os::toPath(path), ec) ? State::NotRegularFile
                                                                 : State::Absent;
    }
    case os::FileRead::Outcome::NotRegularFile:
        return State::NotRegularFile;
    case os::FileRead::Outcome::TooLarge:
        return State::Stale;
    case os::FileRead::Outcome::Unreadable:
        // Whose it is cannot be told: the lock library asks as for a live one.
        return State::Named;
    case os::FileRead::Outcome::Read:
        break;
    }
    return namesProcess(read.bytes) ? State::Named : State::Stale;
}

bool removeStale(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(os::toPath(path), ec) && !ec;
}

} // namespace lotrix::lockfile
