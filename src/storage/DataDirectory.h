#pragma once

#include <optional>
#include <string>

namespace lotrix {

// Where the data files live: m_appDir, always with a trailing "/".
struct DataDirectory {
    struct Choice {
        std::string appDir;
        bool writable = false; // false when it could not be created or written
    };

    // --data-dir when given; else the program file's directory when it
    // already holds dane.dk and is writable (a portable installation); else
    // $XDG_DATA_HOME/lotrix, by default ~/.local/share/lotrix. The chosen
    // directory is created when missing.
    static Choice choose(const std::string& programFile, const std::optional<std::string>& dataDir,
                         const std::string& xdgDataHome, const std::string& home);
    // The same with $XDG_DATA_HOME and $HOME of the environment.
    static Choice choose(const std::string& programFile, const std::optional<std::string>& dataDir);

    // The full path of the running program, from the system when it tells,
    // else from argv[0].
    static std::string programFile(const char* argv0);

    // Tried by creating and removing a file, since permission bits do not
    // tell (root, read-only mounts).
    static bool isWritable(const std::string& dir);

    // The directory with exactly one trailing "/".
    static std::string withSlash(std::string dir);
};

} // namespace lotrix
