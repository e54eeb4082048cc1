/*
 * Does the program's file work with POSIX calls: reading regular files, creating missing ones and
 * replacing contents without exposing a half-written file. A replacement has two steps:
 * stageReplacement fills and syncs a temporary file beside the target, then commitReplacement
 * renames it over the target or discardReplacement removes it; replaceAtomically runs both.
 * Failures travel back as FileFailure values built from errno, so errno has to be read before a
 * clean-up call can change it. Calls share one atomic counter that keeps temporary names apart.
 */
#include "storage/FileSystem.h"
#include "storage/PosixFiles.h"
#include "storage/TemporaryFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace lotrix::os {

namespace fs = std::filesystem;

// POSIX file names are bytes, and UTF-8 is what this program uses for them.
fs::path toPath(const std::string& utf8) {
    return fs::path(utf8);
}

std::string toUtf8(const fs::path& path) {
    return path.string();
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::optional<FileFailure> createIfMissing(const std::string& path) {
    // O_EXCL makes the check and the creation one step, so nothing can appear in between and be
    // opened by mistake.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    // EEXIST: something is there already (a dangling link too), left alone.
    if (errno == EEXIST) {
        return std::nullopt;
    }
    return failureFromErrno(errno);
}

FileRead readRegularFile(const std::string& path, std::uint64_t limit, ByteSink& sink) {
    FileRead result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR means a parent in the path is a plain file, as in "a.txt/b". Both codes count as
        // a missing file and return the untouched default result, without a failure.
        if (errno == ENOENT || errno == ENOTDIR) {
            return result;
        }
        result.outcome = FileRead::Outcome::Unreadable;
        result.failure = failureFromErrno(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.outcome = FileRead::Outcome::NotRegularFile;
        return result;
    }
    // Non-blocking, in case the path was swapped for a pipe since the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.outcome = FileRead::Outcome::Unreadable;
        result.failure = failureFromErrno(errno);
        return result;
    }
    // Asks the opened descriptor rather than the name, so a swap after the first check is noticed.
    // It also refreshes info, and st_size below then belongs to the file really being read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.outcome = FileRead::Outcome::NotRegularFile;
        return result;
    }
    FileRead read = readOpenFile(
        static_cast<std::uint64_t>(info.st_size), limit,
        [fd](char* to, std::size_t room) -> std::variant<std::size_t, FileFailure> {
            for (;;) {
                const ssize_t got = ::read(fd, to, room);
                if (got >= 0) {
                    return static_cast<std::size_t>(got);
                }
                // A signal interrupted the read before any data came; the loop asks again. A
                // return of 0 bytes is passed on as the end of the file.
                if (errno != EINTR) {
                    return failureFromErrno(errno);
                }
            }
        },
        sink);
    ::close(fd);
    return read;
}

namespace {

FileFailure lastFailure() {
    return failureFromErrno(errno);
}

// Writes through a symbolic link instead of replacing the link itself;
// nullopt for a link that leads nowhere, which a save would replace.
std::optional<std::string> targetOf(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        // canonical follows the whole chain of links and fails if the end does not exist, which is
        // how a dangling link is told apart.
        const fs::path resolved = fs::canonical(path, ec);
        if (ec) {
            return std::nullopt;
        }
        return resolved.string();
    }
    return path;
}

// For devices and pipes, which a rename must not replace. There is no temporary file here, so a
// failure can leave part of the output written. Without O_CREAT the path has to exist.
std::optional<FileFailure> writeInPlace(const std::string& path, Pieces pieces) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return lastFailure();
    }
    if (!posix::writeAll(fd, pieces)) {
        // Kept before close, which may set errno itself.
        const int error = errno;
        ::close(fd);
        return failureFromErrno(error);
    }
    if (::close(fd) != 0) {
        return lastFailure();
    }
    return std::nullopt;
}

// A rename is a change to the directory, so the directory needs its own fsync to survive a power
// cut. Errors are ignored because the new file is already in place by then.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Removes the temporary file and gives the failure that made it go.
FileFailure dropTemporary(const fs::path& temp, int error) {
    ::unlink(temp.c_str());
    return failureFromErrno(error);
}

} // namespace

void adviseLargePages(char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    // Whole pages inside the buffer only: the hint covers pages, not bytes.
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    // Bytes up to the next page boundary; the outer modulo turns a full page into 0 for an aligned
    // address. With 4096-byte pages, address 10000 and size 20000, head is 2288 and tail 1328,
    // leaving 16384 bytes, exactly four pages.
    const std::size_t head = (page - address % page) % page;
    const std::size_t tail = (address + size) % page;
    // Without a whole page inside, the subtraction below would wrap around.
    if (size > head + tail) {
        // A refusal leaves ordinary pages, which work the same.
        ::madvise(data + head, size - head - tail, MADV_HUGEPAGE);
    }
#else
    (void)data;
    (void)size;
#endif
}

// stat follows links, so a link to a regular file is not special. A missing path or a dangling
// link gives false; a directory gives true.
bool isSpecialFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Creates the temporary file in the target's own directory, because rename cannot cross file
// systems. On success the caller owns the open descriptor and the file, and must close the one and
// rename or unlink the other.
std::variant<posix::OpenTemporary, FileFailure> posix::openTemporaryFor(const std::string& path,
                                                                        Links links) {
    static std::atomic<unsigned> counter{0};
    struct stat own {};
    const bool isLink = ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    OpenTemporary open;
    if (links == Links::Replace && isLink) {
        // The rename replaces the link's own name; where it led is never looked at.
        open.target = path;
    } else {
        if (isSpecialFile(path)) {
            return FileFailure{FileFailure::Kind::NotRegularFile, {}};
        }
        // A dangling link passes the check above, since stat fails on it, and is caught here.
        const std::optional<std::string> resolved = targetOf(path);
        if (!resolved) {
            return FileFailure{FileFailure::Kind::DanglingLink, {}};
        }
        open.target = *resolved;
    }
    const fs::path dir = open.target.parent_path();
    for (int attempt = 0; attempt < 100 && open.fd < 0; ++attempt) {
        open.temp =
            dir / tempfile::nameFor(open.target.filename().string(), currentProcessId(), counter++);
        open.fd = ::open(open.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // A taken name moves on to the next counter value; another error, such as a missing
        // permission, would repeat and ends the search.
        if (open.fd < 0 && errno != EEXIST) {
            return lastFailure();
        }
    }
    if (open.fd < 0) {
        return lastFailure();
    }
    struct stat old {};
    // An existing target hands its permission bits to the new file, with owner read and write
    // added: 0444 becomes 0644. A new target keeps the mode open gave it.
    if (::lstat(open.target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(open.fd, (old.st_mode & 07777) | S_IRUSR | S_IWUSR);
    }
    return open;
}

bool posix::writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered. If 4 of 10 are taken, the view shrinks to the
        // last 6 and the loop goes on.
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

bool posix::writeAll(int fd, Pieces pieces) {
    return std::all_of(pieces.begin(), pieces.end(),
                       [fd](std::string_view piece) { return writeAll(fd, piece); });
}

std::variant<StagedReplacement, FileFailure> stageReplacement(const std::string& path,
                                                              Pieces pieces, Links links) {
    std::variant<posix::OpenTemporary, FileFailure> opened = posix::openTemporaryFor(path, links);
    if (const auto* failure = std::get_if<FileFailure>(&opened)) {
        return *failure;
    }
    const auto& [temp, target, fd] = std::get<posix::OpenTemporary>(opened);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (!posix::writeAll(fd, pieces) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return dropTemporary(temp, error);
    }
    // close can still report a delayed write error, so it counts as a failed save.
    if (::close(fd) != 0) {
        return dropTemporary(temp, errno);
    }
    return StagedReplacement{temp.string(), target.string()};
}

// Uses up the staged file either way: it becomes the target, or it is removed when the rename
// fails.
std::optional<FileFailure> commitReplacement(const StagedReplacement& staged) {
    if (::rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
        return dropTemporary(staged.temp, errno);
    }
    syncDirectory(fs::path(staged.target).parent_path());
    return std::nullopt;
}

void discardReplacement(const StagedReplacement& staged) {
    ::unlink(staged.temp.c_str());
}

std::optional<FileFailure> replaceAtomically(const std::string& path, Pieces pieces,
                                             SpecialFiles special, Links links) {
    if (special == SpecialFiles::WriteInPlace && isSpecialFile(path)) {
        return writeInPlace(path, pieces);
    }
    std::variant<StagedReplacement, FileFailure> staged = stageReplacement(path, pieces, links);
    if (const auto* failure = std::get_if<FileFailure>(&staged)) {
        return *failure;
    }
    return commitReplacement(std::get<StagedReplacement>(staged));
}

long currentProcessId() {
    return static_cast<long>(::getpid());
}

// Signal 0 only tests whether the process can be signalled. Zero and negative numbers address
// process groups, so they are ruled out first.
bool processRuns(long pid) {
    // EPERM: it runs, under another user.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

bool canCreateFilesIn(const std::string& dir) {
    // dir is joined as plain text and needs its trailing slash: "data/" gives
    // "data/.lotrix-probe-42-0" for process 42. An empty dir probes the working directory.
    const std::string prefix = dir + ".lotrix-probe-" + std::to_string(currentProcessId()) + "-";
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

std::string runningProgramFile() {
    std::error_code ec;
#ifdef __APPLE__
    std::uint32_t size = 0;
    // With size 0 this call fails but stores the length needed, which sizes the buffer for the
    // second call.
    _NSGetExecutablePath(nullptr, &size);
    std::string buffer(size, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) {
        return {};
    }
    // The path the program was started by may hold links and "..".
    const fs::path self = fs::canonical(buffer.c_str(), ec);
#else
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
#endif
    return ec ? std::string() : self.string();
}

// execv returns only when it fails, so reaching the return means the old program is still running.
// argv must end with a null pointer.
FileFailure runInstead(const std::string& program, char** argv) {
    ::execv(program.c_str(), argv);
    return lastFailure();
}

std::vector<std::string> programArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

// POSIX streams do not translate line ends, so there is no mode to switch.
void useBinaryStandardOutput() {}

void attachParentConsole() {}

} // namespace lotrix::os
