#include "storage/FileSystem.h"
#include "storage/PosixFiles.h"
#include "storage/TemporaryFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace lotrix::os {

namespace {

namespace fs = std::filesystem;

struct Staged {
    BatchFile* file = nullptr;
    fs::path temp;
    fs::path target;
    int fd = -1;
};

void fail(Staged& staged, int error) {
    if (staged.fd >= 0) {
        ::close(staged.fd);
        staged.fd = -1;
    }
    ::unlink(staged.temp.c_str());
    staged.file->failure = failureFromErrno(error);
}

// The temporary file written but not flushed.
bool stage(Staged& staged, Links links) {
    std::variant<posix::OpenTemporary, FileFailure> opened =
        posix::openTemporaryFor(staged.file->path, links);
    if (auto* failure = std::get_if<FileFailure>(&opened)) {
        staged.file->failure = *failure;
        return false;
    }
    auto& open = std::get<posix::OpenTemporary>(opened);
    staged.temp = std::move(open.temp);
    staged.target = std::move(open.target);
    staged.fd = open.fd;
    if (!posix::writeAll(staged.fd, staged.file->bytes)) {
        fail(staged, errno);
        return false;
    }
    return true;
}

#ifdef __linux__
// One flush of each file system the files are on writes them all at once,
// far cheaper than a flush a file. False when a file system would not
// flush: the files are then flushed one by one.
bool flushFileSystems(std::vector<Staged>& staged) {
    std::set<dev_t> flushed;
    for (const Staged& each : staged) {
        struct stat info {};
        if (::fstat(each.fd, &info) != 0) {
            return false;
        }
        if (flushed.insert(info.st_dev).second && ::syncfs(each.fd) != 0) {
            return false;
        }
    }
    for (Staged& each : staged) {
        if (::close(each.fd) != 0) {
            each.fd = -1;
            fail(each, errno);
        } else {
            each.fd = -1;
        }
    }
    return true;
}
#endif

// Flushes are waited for on several threads at once, so the file system
// commits them together instead of one after another.
void flushAll(std::vector<Staged>& staged) {
#ifdef __linux__
    if (flushFileSystems(staged)) {
        return;
    }
#endif
    constexpr std::size_t kThreads = 16;
    std::atomic<std::size_t> next{0};
    const auto flushNext = [&] {
        for (std::size_t i = next++; i < staged.size(); i = next++) {
            if (::fsync(staged[i].fd) != 0) {
                fail(staged[i], errno);
            } else if (::close(staged[i].fd) != 0) {
                staged[i].fd = -1;
                fail(staged[i], errno);
            } else {
                staged[i].fd = -1;
            }
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < std::min(kThreads, staged.size()); ++t) {
        threads.emplace_back(flushNext);
    }
    flushNext();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

} // namespace

void replaceAllAtomically(std::vector<BatchFile>& files, Links links) {
    std::vector<Staged> staged;
    staged.reserve(files.size());
    for (BatchFile& file : files) {
        file.failure.reset();
        Staged next;
        next.file = &file;
        if (stage(next, links)) {
            staged.push_back(std::move(next));
        }
    }
    flushAll(staged);
    std::vector<std::size_t> index(files.size(), staged.size()); // file → its staged
    for (std::size_t i = 0; i < staged.size(); ++i) {
        index[static_cast<std::size_t>(staged[i].file - files.data())] = i;
    }
    // The groups [first, end): a group goes only when all of it is
    // flushed; the temporary files of the rest of a failed one are removed,
    // the last one first.
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    std::map<fs::path, std::vector<std::string>> journalled; // dir → temporary files of groups
    for (std::size_t first = 0; first < files.size();) {
        std::size_t end = first + 1;
        while (end < files.size() && files[end].withPrevious) {
            ++end;
        }
        const bool whole = std::none_of(files.begin() + static_cast<std::ptrdiff_t>(first),
                                        files.begin() + static_cast<std::ptrdiff_t>(end),
                                        [](const BatchFile& file) { return file.failure; });
        for (std::size_t i = end; i-- > first;) {
            if (!whole && index[i] < staged.size() && !files[i].failure) {
                ::unlink(staged[index[i]].temp.c_str());
            }
            if (whole && end - first > 1) {
                const Staged& each = staged[index[i]];
                journalled[each.temp.parent_path()].push_back(each.temp.filename().string());
            }
        }
        if (whole) {
            groups.emplace_back(first, end);
        }
        first = end;
    }
    // A kill among a group's renames is finished by the next sweep of the
    // folder; without a journal the renames go on all the same.
    std::vector<std::string> journals;
    for (const auto& [dir, temps] : journalled) {
        if (std::optional<std::string> journal = tempfile::writeJournal(dir.string(), temps)) {
            journals.push_back(std::move(*journal));
        }
    }
    std::set<fs::path> dirs;
    for (const auto& [first, end] : groups) {
        for (std::size_t i = first; i < end; ++i) {
            Staged& each = staged[index[i]];
            if (::rename(each.temp.c_str(), each.target.c_str()) != 0) {
                fail(each, errno);
            } else {
                dirs.insert(each.target.parent_path());
            }
        }
    }
    for (const fs::path& dir : dirs) {
        const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    for (const std::string& journal : journals) {
        tempfile::removeJournal(journal);
    }
}

} // namespace lotrix::os
