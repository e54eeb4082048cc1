#include "storage/DataFile.h"

#include "storage/Windows1250.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace lotrix::datafile {

namespace fs = std::filesystem;

const char* flagText(int flag) {
    return flag == 1 ? kTrue : kFalse;
}

bool isTrue(std::string_view line) {
    return line == kTrue;
}

bool ensureExists(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

std::string readBytes(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return bytes;
    }
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, got);
    }
    std::fclose(file);
    return bytes;
}

std::string readText(const std::string& path) {
    return cp1250::toUtf8(readBytes(path));
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    const bool crlf = text.find("\r\n") != std::string_view::npos;
    const std::string_view end = crlf ? "\r\n" : "\n";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t pos = text.find(end, start);
        if (pos == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, pos - start));
        start = pos + end.size();
    }
    return lines;
}

std::vector<std::string> loadLines(const std::string& path) {
    ensureExists(path);
    return splitLines(readText(path));
}

std::string oneLine(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Every CR before a line break goes, so no CR LF is left ("\r\r\n" too).
        if (c == '\n') {
            while (!out.empty() && out.back() == '\r') {
                out.pop_back();
            }
        }
        out.push_back(c);
    }
    return out;
}

std::string joinLines(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) {
        text += oneLine(value);
        text += "\r\n";
    }
    return text;
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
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

// Writes through a symbolic link instead of replacing the link itself.
std::string targetOf(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec) {
            return resolved.string();
        }
    }
    return path;
}

// A pipe or device (also behind a link, as /dev/stdout is) cannot be
// replaced by a new file without losing what it stands for.
bool isSpecialFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool writeInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, bytes);
    return ::close(fd) == 0 && written;
}

void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool replaceFile(const std::string& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    if (isSpecialFile(path)) {
        return writeInPlace(path, bytes);
    }
    const fs::path target = targetOf(path);
    const fs::path dir = target.parent_path();
    int fd = -1;
    fs::path temp;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                      std::to_string(counter++) + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

std::string writeErrorText(const std::string& path) {
    return "Nie można zapisać pliku: " + path;
}

bool writeBytes(const std::string& path, std::string_view bytes, MessageSink& messages) {
    if (replaceFile(path, bytes)) {
        return true;
    }
    messages.show(kWriteErrorCaption, writeErrorText(path));
    return false;
}

bool writeText(const std::string& path, std::string_view text, MessageSink& messages) {
    return writeBytes(path, cp1250::fromUtf8(text), messages);
}

bool writeLines(const std::string& path, const std::vector<std::string>& values,
                MessageSink& messages) {
    return writeText(path, joinLines(values), messages);
}

} // namespace lotrix::datafile
