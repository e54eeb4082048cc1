#include "storage/DataDirectory.h"

#include "storage/SettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace lotrix {

namespace fs = std::filesystem;

namespace {

std::string envOf(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

DataDirectory::Choice prepare(const fs::path& dir) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec);
    const fs::path chosen = ec ? dir : absolute.lexically_normal();
    fs::create_directories(chosen, ec);
    DataDirectory::Choice choice;
    choice.appDir = DataDirectory::withSlash(chosen.string());
    choice.writable = DataDirectory::isWritable(choice.appDir);
    return choice;
}

} // namespace

std::string DataDirectory::withSlash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') {
        dir.pop_back();
    }
    if (dir != "/") {
        dir.push_back('/');
    }
    return dir;
}

bool DataDirectory::isWritable(const std::string& dir) {
    const std::string prefix =
        withSlash(dir) + ".lotrix-probe-" + std::to_string(static_cast<long>(::getpid())) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string probe = prefix + std::to_string(attempt);
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

DataDirectory::Choice DataDirectory::choose(const std::string& programFile,
                                            const std::optional<std::string>& dataDir,
                                            const std::string& xdgDataHome,
                                            const std::string& home) {
    if (dataDir) {
        return prepare(*dataDir);
    }
    const fs::path programDir = fs::path(programFile).parent_path();
    std::error_code ec;
    if (!programDir.empty() && fs::is_regular_file(programDir / SettingsFile::kFileName, ec) &&
        isWritable(programDir.string())) {
        return prepare(programDir);
    }
    // Relative values are not valid here and are ignored.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) {
        return prepare(fs::path(xdgDataHome) / "lotrix");
    }
    if (!home.empty()) {
        return prepare(fs::path(home) / ".local" / "share" / "lotrix");
    }
    return prepare(programDir.empty() ? fs::path(".") : programDir);
}

DataDirectory::Choice DataDirectory::choose(const std::string& programFile,
                                            const std::optional<std::string>& dataDir) {
    return choose(programFile, dataDir, envOf("XDG_DATA_HOME"), envOf("HOME"));
}

std::string DataDirectory::programFile(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) {
        return self.string();
    }
    if (argv0 == nullptr || *argv0 == '\0') {
        return {};
    }
    const fs::path given(argv0);
    return fs::absolute(given, ec).string();
}

} // namespace lotrix
