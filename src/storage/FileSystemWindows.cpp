/*
 * Does the storage work through the wide-character Windows calls, turning UTF-8 into UTF-16 on the
 * way in and back on the way out. Saving goes through stageReplacement, which writes and flushes a
 * temporary file in the target's directory, and commitReplacement, which moves it over the target;
 * replaceAtomically joins the two and can write straight to a device instead. Errors are taken
 * from GetLastError right after the failing call, before a handle is closed or a file deleted. The
 * rest looks up processes and the program's own path and arguments, and connects the standard
 * streams to a console.
 */
#include "storage/FileSystem.h"
#include "storage/TemporaryFiles.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which these need.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

namespace lotrix::os {

namespace fs = std::filesystem;

namespace {

// The first conversion call only measures, the second fills the string. Empty text returns early
// because the system call rejects a length of 0. The size is passed explicitly, so no terminator
// is counted: the two UTF-8 bytes of "é" become one wide character.
std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), length);
    return out;
}

std::string narrow(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

// The failure of a Windows error code; the system's own text for the rest.
FileFailure failureFromCode(DWORD code) {
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {FileFailure::Kind::NoSpace, {}};
    case ERROR_ACCESS_DENIED:
        return {FileFailure::Kind::NoPermission, {}};
    case ERROR_WRITE_PROTECT:
        return {FileFailure::Kind::ReadOnlyFileSystem, {}};
    default:
        break;
    }
    // With ALLOCATE_BUFFER the system allocates the text and stores its address here, hence the
    // cast below; LocalFree releases it, and accepts the null left by a failure. IGNORE_INSERTS
    // keeps placeholders such as %1 from reading arguments that were not passed.
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length > 0 ? std::wstring(text, length) : std::wstring();
    ::LocalFree(text);
    // System messages end in a full stop and a line break, which would spoil a sentence built
    // around them: "file specified.\r\n" becomes "file specified".
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L'.' || message.back() == L' ')) {
        message.pop_back();
    }
    // A code the system has no text for still gives something to report, such as "Error 99999".
    if (message.empty()) {
        message = L"Error " + std::to_wstring(code);
    }
    return {FileFailure::Kind::Other, narrow(message)};
}

// Call it straight after the failing function, since later system calls may overwrite the code.
FileFailure lastFailure() {
    return failureFromCode(::GetLastError());
}

// Lets other processes read, write, rename or delete the file while a handle opened with this is
// held.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile counts in 32 bits, so large views go out in pieces of at most 1 GiB: 2.5 GiB
        // takes writes of 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD done = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &done, nullptr)) {
            return false;
        }
        bytes.remove_prefix(done);
    }
    return true;
}

bool writeAll(HANDLE file, Pieces pieces) {
    // Stops at the first piece that fails, so the error code still belongs to that write.
    return std::all_of(pieces.begin(), pieces.end(),
                       [file](std::string_view piece) { return writeAll(file, piece); });
}

// Writes through a symbolic link or junction instead of replacing the link;
// nullopt for a link that leads nowhere, which a save would replace.
std::optional<std::wstring> targetOf(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // A path that does not exist yet is its own target, just like an ordinary file.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path;
    }
    // Access 0 is enough to ask for the name. The open follows the link, and BACKUP_SEMANTICS is
    // needed for it to work on a directory.
    const HANDLE file = ::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // Only these codes show that the link leads nowhere. Another refusal, such as denied
        // access, proves nothing about the target, so the path is returned unchanged.
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
            return std::nullopt;
        }
        return path;
    }
    std::wstring resolved(MAX_PATH, L'\0');
    DWORD length =
        ::GetFinalPathNameByHandleW(file, resolved.data(), static_cast<DWORD>(resolved.size()), 0);
    // When the buffer is too small, the call returns the size needed with the terminator; on
    // success it returns the length without it. A name of 300 characters first gives 301, the
    // buffer grows to that, and the second call gives 300.
    if (length >= resolved.size()) {
        resolved.resize(length);
        length = ::GetFinalPathNameByHandleW(file, resolved.data(),
                                             static_cast<DWORD>(resolved.size()), 0);
    }
    ::CloseHandle(file);
    if (length == 0 || length >= resolved.size()) {
        return path;
    }
    resolved.resize(length);
    return resolved;
}

// A console, NUL or a pipe is no disk file and cannot be replaced by one;
// it is written as it is. Nullopt for a disk file or one that will not open.
std::optional<std::optional<FileFailure>> writeIfDevice(const std::wstring& path, Pieces pieces) {
    const HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    if (::GetFileType(file) == FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    // From here on the outer optional is filled, which tells the caller that the path was a
    // device. An empty inner value means that all pieces were written.
    std::optional<FileFailure> failure;
    if (!writeAll(file, pieces)) {
        failure = lastFailure();
    }
    // An earlier write error is kept, as it says more than the close that follows it.
    if (!::CloseHandle(file) && !failure) {
        failure = lastFailure();
    }
    return failure;
}

// A directory, or a device or pipe that opens: nothing a data file may be.
bool isSpecialFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    // Has to come before the open, which fails on a directory without BACKUP_SEMANTICS and would
    // make it look ordinary.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return true;
    }
    // Access 0 asks for neither reading nor writing, so the type can be queried without touching
    // the contents.
    const HANDLE file = ::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool special = ::GetFileType(file) != FILE_TYPE_DISK;
    ::CloseHandle(file);
    return special;
}

} // namespace

fs::path toPath(const std::string& utf8) {
    return fs::path(wide(utf8));
}

std::string toUtf8(const fs::path& path) {
    return narrow(path.native());
}

std::string environmentValue(const char* name) {
    // Reads the wide environment, so characters outside the active code page survive.
    const wchar_t* value = ::_wgetenv(wide(name).c_str());
    return value != nullptr ? narrow(value) : std::string();
}

std::optional<FileFailure> createIfMissing(const std::string& path) {
    // CREATE_NEW checks and creates in one step and fails if the name is taken.
    const HANDLE file = ::CreateFileW(wide(path).c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    // Saved first, because the attribute query below may replace it.
    const DWORD code = ::GetLastError();
    // Something is there already (a directory refuses with another code).
    if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS ||
        ::GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    return failureFromCode(code);
}

FileRead readRegularFile(const std::string& path, std::uint64_t limit, ByteSink& sink) {
    FileRead result;
    const std::wstring name = wide(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        // A missing file or folder is not a failure: the default result goes back as it is. Other
        // codes mean that something is there but cannot be examined.
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) {
            result.outcome = FileRead::Outcome::Unreadable;
            result.failure = failureFromCode(code);
        }
        return result;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        result.outcome = FileRead::Outcome::NotRegularFile;
        return result;
    }
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.outcome = FileRead::Outcome::Unreadable;
        result.failure = lastFailure();
        return result;
    }
    LARGE_INTEGER size{};
    // Type and size come from the open handle, not the name, so they describe the file that is
    // read below.
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size)) {
        ::CloseHandle(file);
        result.outcome = FileRead::Outcome::NotRegularFile;
        return result;
    }
    FileRead read = readOpenFile(
        static_cast<std::uint64_t>(size.QuadPart), limit,
        [file](char* to, std::size_t room) -> std::variant<std::size_t, FileFailure> {
            // ReadFile takes at most 4 GiB less one at a time.
            const auto want = static_cast<DWORD>(std::min<std::size_t>(room, 0xFFFFFFFEu));
            DWORD got = 0;
            if (!::ReadFile(file, to, want, &got, nullptr)) {
                return lastFailure();
            }
            // At the end of the file ReadFile succeeds with 0 bytes, and that 0 is handed on.
            return static_cast<std::size_t>(got);
        },
        sink);
    ::CloseHandle(file);
    return read;
}

void adviseLargePages(char* /*data*/, std::size_t /*size*/) {
    // Large pages need a privilege a seller's account does not have.
}

bool isSpecialFile(const std::string& path) {
    return isSpecialFile(wide(path));
}

// Leaves the target untouched and returns the names of a finished, closed temporary file. The
// caller then passes them to commitReplacement or discardReplacement. On failure the temporary
// file is deleted here.
std::variant<StagedReplacement, FileFailure> stageReplacement(const std::string& path,
                                                              Pieces pieces, Links links) {
    static std::atomic<unsigned> counter{0};
    const std::wstring given = wide(path);
    const DWORD attributes = ::GetFileAttributesW(given.c_str());
    std::optional<std::wstring> resolved;
    if (links == Links::Replace && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A link to a directory (or a junction) cannot be renamed over.
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return FileFailure{FileFailure::Kind::NotRegularFile, {}};
        }
        // The move replaces the link's own name; where it led is never looked at.
        resolved = given;
    } else {
        // A file link that leads nowhere passes this check, since it will not open, and is caught
        // by targetOf next.
        if (isSpecialFile(given)) {
            return FileFailure{FileFailure::Kind::NotRegularFile, {}};
        }
        resolved = targetOf(given);
        if (!resolved) {
            return FileFailure{FileFailure::Kind::DanglingLink, {}};
        }
    }
    const std::wstring& target = *resolved;
    // The separator stays with the directory, so the parts join again without adding one:
    // "C:\data\a.txt" has its last backslash at 7, cut is 8, and the parts are "C:\data\" and
    // "a.txt".
    const std::size_t cut = target.find_last_of(L"\\/") + 1; // 0 without a directory
    const std::wstring dir = target.substr(0, cut);
    const std::string name = narrow(target.substr(cut));
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring temp;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = dir + wide(tempfile::nameFor(name, currentProcessId(), counter++));
        // Share mode 0 keeps other processes from opening the file while it is being filled.
        file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        // A name already in use leads to another try with the next counter value; other errors end
        // the attempt.
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            return lastFailure();
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        return lastFailure();
    }
    std::optional<FileFailure> failure;
    // Flushed before the move, so that the target's name does not come to stand for data still in
    // the system's cache.
    if (!writeAll(file, pieces) || !::FlushFileBuffers(file)) {
        failure = lastFailure();
    }
    // The handle must be closed on success and failure alike: it shares nothing, so the file could
    // be neither moved nor deleted while it is open.
    if (!::CloseHandle(file) && !failure) {
        failure = lastFailure();
    }
    if (failure) {
        ::DeleteFileW(temp.c_str());
        return *failure;
    }
    return StagedReplacement{narrow(temp), narrow(target)};
}

std::optional<FileFailure> commitReplacement(const StagedReplacement& staged) {
    const std::wstring temp = wide(staged.temp);
    // REPLACE_EXISTING allows the target to exist, and WRITE_THROUGH makes the call wait until the
    // move is on disk.
    if (!::MoveFileExW(temp.c_str(), wide(staged.target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Taken before DeleteFileW, which may change the error code.
        const FileFailure failure = lastFailure();
        ::DeleteFileW(temp.c_str());
        return failure;
    }
    return std::nullopt;
}

void discardReplacement(const StagedReplacement& staged) {
    ::DeleteFileW(wide(staged.temp).c_str());
}

std::optional<FileFailure> replaceAtomically(const std::string& path, Pieces pieces,
                                             SpecialFiles special, Links links) {
    if (special == SpecialFiles::WriteInPlace) {
        // An empty result means a disk file, or a path that would not open; both go on to the
        // staged way, which reports its own errors.
        if (const auto written = writeIfDevice(wide(path), pieces)) {
            return *written;
        }
    }
    std::variant<StagedReplacement, FileFailure> staged = stageReplacement(path, pieces, links);
    if (const auto* failure = std::get_if<FileFailure>(&staged)) {
        return *failure;
    }
    return commitReplacement(std::get<StagedReplacement>(staged));
}

long currentProcessId() {
    return static_cast<long>(::GetCurrentProcessId());
}

bool processRuns(long pid) {
    if (pid <= 0) {
        return false;
    }
    // The limited right is enough for the exit code and is granted for more processes than full
    // query access.
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr) {
        // Denied: it runs, under another user.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD exitCode = 0;
    // A finished process can still be opened while someone holds a handle to it, so opening alone
    // does not prove that it runs.
    const bool running = ::GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}

bool canCreateFilesIn(const std::string& dir) {
    // dir is used as a plain prefix and must end in a separator for the probe to land inside it.
    const std::wstring prefix =
        wide(dir) + L".lotrix-probe-" + std::to_wstring(currentProcessId()) + L"-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring probe = prefix + std::to_wstring(attempt);
        const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file);
            ::DeleteFileW(probe.c_str());
            return true;
        }
        // Only a name left by an earlier probe is worth another number; a refusal for another
        // reason is the answer.
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            return false;
        }
    }
    return false;
}

std::string runningProgramFile() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        // The call gives no needed size, so the buffer doubles until the name fits. A path of 600
        // characters fills 260, then 520, and fits in 1040.
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        // A cut name fills the whole buffer.
        if (length < buffer.size()) {
            buffer.resize(length);
            return narrow(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

FileFailure runInstead(const std::string& /*program*/, char** /*argv*/) {
    // Windows starts a new process rather than replacing one; its program
    // holds the window itself.
    return failureFromErrno(ENOSYS);
}

std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    // argv arrives in the active code page and may have lost characters, so the wide command line
    // is split again. argv serves only if that fails.
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr) {
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                        : std::vector<std::string>();
    }
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program's name.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(narrow(words[i]));
    }
    ::LocalFree(words);
    return arguments;
}

void useBinaryStandardOutput() {
    // Text still in the buffer has to leave under the old mode. Once switched, "\n" is no longer
    // written as "\r\n", so bytes go out unchanged.
    std::fflush(stdout);
    ::_setmode(::_fileno(stdout), _O_BINARY);
}

// Gives a program without a console the one of the process that started it, so its messages show
// up there. Both the C streams and the system's standard handles are connected.
void attachParentConsole() {
    struct Stream {
        DWORD id;
        std::FILE* file;
        const char* device;
        const char* mode;
    };
    const Stream streams[] = {{STD_INPUT_HANDLE, stdin, "CONIN$", "r"},
                              {STD_OUTPUT_HANDLE, stdout, "CONOUT$", "w"},
                              {STD_ERROR_HANDLE, stderr, "CONOUT$", "w"}};
    // A redirected stream (a file, a pipe) already has its handle and stays.
    bool detached[std::size(streams)] = {};
    bool anyDetached = false;
    for (std::size_t i = 0; i < std::size(streams); ++i) {
        const HANDLE handle = ::GetStdHandle(streams[i].id);
        // Recorded before AttachConsole, which may set the standard handles itself and hide which
        // ones were missing.
        detached[i] = handle == nullptr || handle == INVALID_HANDLE_VALUE;
        anyDetached = anyDetached || detached[i];
    }
    // Attaching fails when the parent has no console or this process already has one; the streams
    // then stay as they were.
    if (!anyDetached || !::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    for (std::size_t i = 0; i < std::size(streams); ++i) {
        // With output sent to a file and the other two missing, only input and errors are
        // reopened. freopen serves the C library, and SetStdHandle passes the same handle to code
        // that asks the system.
        if (detached[i] &&
            std::freopen(streams[i].device, streams[i].mode, streams[i].file) != nullptr) {
            ::SetStdHandle(streams[i].id,
                           reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(streams[i].file))));
        }
    }
}

} // namespace lotrix::os
