#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The few services of the operating system that the data files need, one
// implementation a system. Every path is UTF-8, on Windows too.
namespace lotrix::os {

// A UTF-8 path for the standard library and back; on Windows never through
// the ANSI code page, which cannot hold every name.
std::filesystem::path toPath(const std::string& utf8);
std::string toUtf8(const std::filesystem::path& path);

// A variable of the environment as UTF-8; empty when unset.
std::string environmentValue(const char* name);

// Creates the file empty when it is missing and leaves an existing file
// untouched. False when it cannot be created.
bool ensureExists(const std::string& path);

// The raw bytes of a file; empty when it is missing or cannot be read.
std::string readWhole(const std::string& path);

// Writes a temporary file in the target's directory, flushes it to disk and
// renames it over the target, so a failure leaves the old file as it was.
// A symbolic link is written through; a pipe or device is written in place.
bool replaceAtomically(const std::string& path, std::string_view bytes);

// Creates and removes a file in the directory, given with its trailing
// separator: permission bits do not tell (root, read-only mounts, access lists).
bool canCreateFilesIn(const std::string& dir);

// The full path of the running program; empty when the system does not tell.
std::string runningProgramFile();

// The arguments after the program's name as UTF-8; on Windows taken from the
// wide command line, since argv there is in the ANSI code page.
std::vector<std::string> programArguments(int argc, char** argv);

// Standard output passes bytes as they are: on Windows no CR is put before
// each LF of a page that goes to a file or a pipe.
void useBinaryStandardOutput();

} // namespace lotrix::os
