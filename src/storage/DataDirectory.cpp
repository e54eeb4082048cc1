/*
 * Picks the directory for the program's data and turns it into an absolute path that ends with a
 * slash. Both choose() overloads and locate() go through the same rules in chooseWith(); choose()
 * then creates the directory and locate() leaves the disk alone. The environment is read in one
 * place and handed on as plain values, so userDirectory() depends on nothing but its arguments.
 */
#include "storage/DataDirectory.h"

#include "storage/FileSystem.h"
#include "storage/SettingsFile.h"

#include <filesystem>

namespace lotrix {

namespace fs = std::filesystem;

namespace {

// Settled at compile time; a system that is neither Windows nor Apple follows the XDG rules.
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

DataDirectory::Choice chosenDirectory(const fs::path& dir) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec);
    // Normalising works on the text alone and follows no links: "/opt/x/../lotrix" becomes
    // "/opt/lotrix". When no absolute path can be made, the directory is used as given.
    const fs::path chosen = ec ? dir : absolute.lexically_normal();
    DataDirectory::Choice choice;
    choice.appDir = DataDirectory::withSlash(os::toUtf8(chosen));
    return choice;
}

// The directory the rules choose; nothing is created.
DataDirectory::Choice chooseWith(const std::string& programFile,
                                 const std::optional<std::string>& dataDir,
                                 const std::string& userDir) {
    // An explicit directory wins outright, without a test for a settings file or for writing.
    if (dataDir) {
        return chosenDirectory(os::toPath(*dataDir));
    }
    const fs::path programDir = os::toPath(programFile).parent_path();
    std::error_code ec;
    // The settings file is looked for first, since the writing test creates a file, and a
    // directory without settings should not be touched. An installation in a read-only place falls
    // through to the user's directory.
    if (!programDir.empty() && fs::is_regular_file(programDir / SettingsFile::kFileName, ec) &&
        DataDirectory::isWritable(os::toUtf8(programDir))) {
        return chosenDirectory(programDir);
    }
    if (!userDir.empty()) {
        return chosenDirectory(os::toPath(userDir));
    }
    // Reached when the environment names no user directory. A program file without a folder part,
    // such as "lotrix", has an empty parent and gives the current directory.
    return chosenDirectory(programDir.empty() ? fs::path(".") : programDir);
}

// A failure to create is not reported here; the choice is returned unchanged either way.
DataDirectory::Choice created(DataDirectory::Choice choice) {
    std::error_code ec;
    fs::create_directories(os::toPath(choice.appDir), ec);
    return choice;
}

std::string thisSystemsUserDirectory() {
    const DataDirectory::UserEnvironment environment{os::environmentValue("XDG_DATA_HOME"),
                                                     os::environmentValue("HOME"),
                                                     os::environmentValue("APPDATA")};
    return DataDirectory::userDirectory(kThisSystem, environment);
}

} // namespace

// Cuts all the trailing separators down to one, while the root stays as it is: "/a//" gives "/a/",
// and "///" is cut to "/" and gets nothing added.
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
        // XDG is handled below the switch.
        break;
    }
    // Relative values are not valid here and are ignored.
    if (!environment.xdgDataHome.empty() && environment.xdgDataHome.front() == '/') {
        return environment.xdgDataHome + "/lotrix";
    }
    // With XDG_DATA_HOME set to "data" and HOME to "/home/u", the relative value is passed over
    // and the result is "/home/u/.local/share/lotrix".
    return environment.home.empty() ? std::string() : environment.home + "/.local/share/lotrix";
}

// Follows the XDG convention on each system and reads no environment, so the result depends on the
// arguments and the disk.
DataDirectory::Choice DataDirectory::choose(const std::string& programFile,
                                            const std::optional<std::string>& dataDir,
                                            const std::string& xdgDataHome,
                                            const std::string& home) {
    return created(chooseWith(programFile, dataDir,
                              userDirectory(Convention::Xdg, {xdgDataHome, home, std::string()})));
}

DataDirectory::Choice DataDirectory::choose(const std::string& programFile,
                                            const std::optional<std::string>& dataDir) {
    return created(chooseWith(programFile, dataDir, thisSystemsUserDirectory()));
}

DataDirectory::Choice DataDirectory::locate(const std::string& programFile,
                                            const std::optional<std::string>& dataDir) {
    return chooseWith(programFile, dataDir, thisSystemsUserDirectory());
}

std::string DataDirectory::programFile(const char* argv0) {
    // The system's answer comes first, because argv[0] is whatever the starting process passed.
    std::string self = os::runningProgramFile();
    if (!self.empty()) {
        return self;
    }
    if (argv0 == nullptr || *argv0 == '\0') {
        return {};
    }
    std::error_code ec;
    // A relative argv[0] is resolved against the current directory, so this must run before the
    // program changes it.
    return os::toUtf8(fs::absolute(os::toPath(argv0), ec));
}

// appDir must end with a slash, as Choice::appDir does: "/d/" gives "/d/bloki/".
std::string DataDirectory::blocksFolder(const std::string& appDir) {
    return appDir + "bloki/";
}

} // namespace lotrix
