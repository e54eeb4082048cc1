#pragma once

#include <optional>
#include <string>

namespace lotrix {

// Where the data files live: m_appDir, always with a trailing "/".
struct DataDirectory {
    struct Choice {
        std::string appDir;
    };

    // How a system names a user's data directory of a program.
    enum class Convention { Xdg, Apple, Windows };
    // The environment values the conventions read.
    struct UserEnvironment {
        std::string xdgDataHome; // $XDG_DATA_HOME
        std::string home;        // $HOME
        std::string appData;     // %APPDATA%
    };
    // The user's data directory: $XDG_DATA_HOME/lotrix when that is absolute,
    // else ~/.local/share/lotrix; ~/Library/Application Support/lotrix on
    // macOS; %APPDATA%\lotrix on Windows. Empty when the values do not tell.
    static std::string userDirectory(Convention convention, const UserEnvironment& environment);

    // --data-dir when given; else the program file's directory when it
    // already holds dane.dk and is writable (a portable installation); else
    // the user's data directory under the XDG convention. The chosen
    // directory is created when missing.
    static Choice choose(const std::string& programFile, const std::optional<std::string>& dataDir,
                         const std::string& xdgDataHome, const std::string& home);
    // The same with this system's convention and environment.
    static Choice choose(const std::string& programFile, const std::optional<std::string>& dataDir);

    // The directory choose would take, without creating it; for a reader
    // that writes nothing.
    static Choice locate(const std::string& programFile, const std::optional<std::string>& dataDir);

    // The full path of the running program, from the system when it tells,
    // else from argv[0].
    static std::string programFile(const char* argv0);

    // Tried by creating and removing a file, since permission bits do not
    // tell (root, read-only mounts).
    static bool isWritable(const std::string& dir);

    // m_appDir's folder of blocks (storage/BlockFiles.h), with its trailing "/".
    static std::string blocksFolder(const std::string& appDir);

    // The directory with exactly one trailing "/".
    static std::string withSlash(std::string dir);
};

} // namespace lotrix
