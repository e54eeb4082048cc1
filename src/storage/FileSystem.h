#pragma once

#include "storage/FileFailure.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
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

// Creates the file empty when nothing is at the path (an exclusive create,
// so an existing path is never opened); anything already there is left as
// it is. The failure when it cannot be created.
std::optional<FileFailure> createIfMissing(const std::string& path);

// What reading a file gave. A path that is not a regular file (a pipe, a
// device, a socket, a directory, or a link to one) is never opened in a
// way that could wait or read without end.
struct FileRead {
    enum class Outcome { Read, Missing, NotRegularFile, TooLarge, Unreadable };
    Outcome outcome = Outcome::Missing;
    std::string bytes;      // for Read
    std::uint64_t size = 0; // for TooLarge
    FileFailure failure;    // for Unreadable
};
// The bytes of a regular file of at most `limit` bytes.
FileRead readRegularFile(const std::string& path, std::uint64_t limit);

// The size of one read: large enough that the calls cost nothing beside the
// copying, small enough to stay in the processor's cache while it is used.
inline constexpr std::size_t kReadPiece = std::size_t{128} << 10;

// Where a file's bytes go as they are read, a piece at a time, so that a
// reader that turns them into something else never holds the raw file.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // The file's size when it was opened, before the first piece.
    virtual void expect(std::uint64_t size) = 0;
    // Where the next piece is read to: at least one byte.
    virtual std::span<char> room() = 0;
    // `count` bytes were read into the room given last.
    virtual void filled(std::size_t count) = 0;
};
// readRegularFile, each piece handed to `sink` as it is read; the outcome's
// bytes stay empty. After a failure the sink holds what came before it.
FileRead readRegularFile(const std::string& path, std::uint64_t limit, ByteSink& sink);

// One read of at most `room` bytes into `to`: how many were read (0 at the
// end of the file), or why reading failed.
using ReadSome = std::function<std::variant<std::size_t, FileFailure>(char* to, std::size_t room)>;
// The reading loop both systems share: an open regular file of `size` bytes
// into `sink`, at most `limit` bytes of it (a file that grows while it is
// read stops at the limit too).
FileRead readOpenFile(std::uint64_t size, std::uint64_t limit, const ReadSome& readSome,
                      ByteSink& sink);

// Asks the system to back a long buffer with large pages, which cost one
// fault each instead of hundreds; nothing where the system has no such
// hint. Only a hint: the buffer works the same either way.
void adviseLargePages(char* data, std::size_t size);

// What a replacement does with a path that is not a regular file.
enum class SpecialFiles {
    Refuse,       // data files: fails with NotRegularFile and leaves it alone
    WriteInPlace, // an output the user names, such as /dev/stdout or a pipe
};
// What a replacement does with a symbolic link (or junction) at the path.
enum class Links {
    Follow,  // a data file the seller opened: its link is kept, its target written
    Replace, // outputs of a batch: a regular file takes the link's own name, and
             // nothing outside the directory is touched
};
// Writes a temporary file in the target's directory, flushes it to disk and
// renames it over the target, so a failure leaves the old file as it was.
// With Links::Follow a symbolic link is written through and one that leads
// nowhere is refused (DanglingLink); with Links::Replace the link itself is
// replaced. The new file keeps the old file's permissions (never a link
// target's), always with the owner's read and write bits.
// The bytes of a file to write, in pieces written one after the other: a
// long text goes out from where it is, without a copy joining them.
using Pieces = std::span<const std::string_view>;
std::optional<FileFailure> replaceAtomically(const std::string& path, Pieces pieces,
                                             SpecialFiles special, Links links = Links::Follow);
inline std::optional<FileFailure> replaceAtomically(const std::string& path, std::string_view bytes,
                                                    SpecialFiles special,
                                                    Links links = Links::Follow) {
    return replaceAtomically(path, Pieces(&bytes, 1), special, links);
}

// Something other than a regular file or nothing: a pipe, a device, a
// directory, also behind a link (as /dev/stdout is).
bool isSpecialFile(const std::string& path);

// replaceAtomically in two steps, so several files can be written before
// any replaces its target: the temporary file written and flushed, then
// renamed (removed when the rename fails) or discarded. Staging refuses a
// special file.
struct StagedReplacement {
    std::string temp;
    std::string target;
};
std::variant<StagedReplacement, FileFailure>
stageReplacement(const std::string& path, Pieces pieces, Links links = Links::Follow);
inline std::variant<StagedReplacement, FileFailure>
stageReplacement(const std::string& path, std::string_view bytes, Links links = Links::Follow) {
    return stageReplacement(path, Pieces(&bytes, 1), links);
}
std::optional<FileFailure> commitReplacement(const StagedReplacement& staged);
void discardReplacement(const StagedReplacement& staged);

// A file of a batch and what became of it.
struct BatchFile {
    std::string path;
    std::string bytes;
    // Replaced together with the file before it, and renamed after it: of a
    // pair, the one whose absence a reader notices comes second.
    bool withPrevious = false;
    std::optional<FileFailure> failure; // set by replaceAllAtomically
};
// replaceAtomically(SpecialFiles::Refuse) for many files at once, without a
// flush to disk and a wait for each: every file is written to its temporary
// file, all are flushed together, then each is renamed over its target. A
// file that fails keeps its old content and its failure; so do the others
// of its group (a file and those withPrevious after it), unwritten without
// a failure of their own; the other groups go on. A group's renames go
// under a journal (tempfile::writeJournal), so a kill among them is
// finished by the next sweep of the folder.
void replaceAllAtomically(std::vector<BatchFile>& files, Links links);

// This process's id, and whether a process of that id runs.
long currentProcessId();
bool processRuns(long pid);

// Creates and removes a file in the directory, given with its trailing
// separator: permission bits do not tell (root, read-only mounts, access lists).
bool canCreateFilesIn(const std::string& dir);

// The full path of the running program; empty when the system does not tell.
std::string runningProgramFile();

// Runs `program` in this process in place of the running one, with these
// arguments (argv[0] first, a null pointer last); returns only when it
// could not, with why.
FileFailure runInstead(const std::string& program, char** argv);

// The arguments after the program's name as UTF-8; on Windows taken from the
// wide command line, since argv there is in the ANSI code page.
std::vector<std::string> programArguments(int argc, char** argv);

// Standard output passes bytes as they are: on Windows no CR is put before
// each LF of a page that goes to a file or a pipe.
void useBinaryStandardOutput();

// On Windows the window's program is built without a console of its own, so
// its command-line modes take the console of the cmd.exe that started them
// for the standard streams that were not redirected. Elsewhere it does nothing.
void attachParentConsole();

} // namespace lotrix::os
