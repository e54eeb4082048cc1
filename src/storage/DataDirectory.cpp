#include "storage/DataDirectory.h"

#include "storage/FileSystem.h"
#include "storage/SettingsFile.h"

#include <filesystem>

namespace lotrix {

namespace fs = std::filesystem;

namespace {

constexpr DataDirectory::Convention kThisSystem =
#if defined(_WIN32)
    DataDirectory::Convention::Windows;
#elif defined(__APPLE__)
    DataDirectory::Convention::Apple;
#else
    DataDirectory::Convention::Xdg;
#endif

bool isSeparator(char c) {
#ifdef _WIN32
    // Windows separates with a backslash as well.
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

enum class Creation { Create, Leave };

DataDirectory::Choice chosenDirectory(const fs::path& dir, Creation creation) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec);
    const fs::path chosen = ec ? dir : absolute.lexically_normal();
    DataDirectory::Choice choice;
    choice.appDir = DataDirectory::withSlash(os::toUtf8(chosen));
    if (creation == Creation::Create) {
        fs::create_directories(chosen, ec);
    }
    return choice;
}

DataDirectory::Choice chooseWith(const std::string& programFile,
                                 const std::optional<std::string>& dataDir,
                                 const std::string& userDir, Creation creation) {
    const auto prepare = [creation](const fs::path& dir) { return chosenDirectory(dir, creation); };
    if (dataDir) {
        return prepare(os::toPath(*dataDir));
    }
    const fs::path programDir = os::toPath(programFile).parent_path();
    std::error_code ec;
    if (!programDir.empty() && fs::is_regular_file(programDir / SettingsFile::kFileName, ec) &&
        DataDirectory::isWritable(os::toUtf8(programDir))) {
        return prepare(programDir);
    }
    if (!userDir.empty()) {
        return prepare(os::toPath(userDir));
    }
    return prepare(programDir.empty() ? fs::path(".") : programDir);
}

std::string thisSystemsUserDirectory() {
    const DataDirectory::UserEnvironment environment{os::environmentValue("XDG_DATA_HOME"),
                                                     os::environmentValue("HOME"),
                                                     os::environmentValue("APPDATA")};
    return DataDirectory::userDirectory(kThisSystem, environment);
}

} // namespace

std::string DataDirectory::withSlash(std::string dir) {
    while (dir.size() > 1 && isSeparator(dir.back())) {
        dir.pop_back();
    }
    if (dir != "/") {
        dir.push_back('/');
    }
    return dir;
}

bool DataDirectory::isWritable(const std::string& dir) {
    return os::canCreateFilesIn(withSlash(dir));
}

std::string DataDirectory::userDirectory(Convention convention,
                                         const UserEnvironment& environment) {
    switch (convention) {
    case Convention::Windows:
        return environment.appData.empty() ? std::string() : environment.appData + "\\lotrix";
    case Convention::Apple:
        return environment.home.empty() ? std::string()
                                        : environment.home + "/Library/Application Support/lotrix";
    case Convention::Xdg:
        break;
    }
    // Relative values are not valid here and are ignored.
    if (!environment.xdgDataHome.empty() && environment.xdgDataHome.front() == '/') {
        return environment.xdgDataHome + "/lotrix";
    }
    return environment.home.empty() ? std::string() : environment.home + "/.local/share/lotrix";
}

DataDirectory::Choice DataDirectory::choose(const std::string& programFile,
                                            const std::optional<std::string>& dataDir,
                                            const std::string& xdgDataHome,
                                            const std::string& home) {
    return chooseWith(programFile, dataDir,
                      userDirectory(Convention::Xdg, {xdgDataHome, home, std::string()}),
                      Creation::Create);
}

DataDirectory::Choice DataDirectory::choose(const std::string& programFile,
                                            const std::optional<std::string>& dataDir) {
    return chooseWith(programFile, dataDir, thisSystemsUserDirectory(), Creation::Create);
}

DataDirectory::Choice DataDirectory::locate(const std::string& programFile,
                                            const std::optional<std::string>& dataDir) {
    return chooseWith(programFile, dataDir, thisSystemsUserDirectory(), Creation::Leave);
}

std::string DataDirectory::programFile(const char* argv0) {
    std::string self = os::runningProgramFile();
    if (!self.empty()) {
        return self;
    }
    if (argv0 == nullptr || *argv0 == '\0') {
        return {};
    }
    std::error_code ec;
    return os::toUtf8(fs::absolute(os::toPath(argv0), ec));
}

} // namespace lotrix
