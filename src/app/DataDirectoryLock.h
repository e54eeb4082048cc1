#pragma once

#include <QLockFile>
#include <future>
#include <string>

class QWidget;

namespace lotrix {

// One window at a time writes a data directory: it holds a lock file there
// for as long as it runs.
class DataDirectoryLock {
public:
    enum class Access { Write, ReadOnly, Quit };

    static constexpr const char* kFileName = "lotrix.lock";

    // appDir: the data directory with its trailing separator.
    explicit DataDirectoryLock(const std::string& appDir);

    // Takes the lock, taking over one that a process no longer running left
    // behind or that names no process. A lock that is no regular file is
    // named in a message, and the window opens read-only. When a running window holds it, asks
    // whether to open this one read-only or to quit. A directory where no lock file can be made is
    // written as before; its saves report their own failures.
    Access acquire(QWidget* parent = nullptr);

    // Begins taking the lock on a thread of its own, for acquire to finish:
    // the lock file is written through to the disk, which can take longer
    // than building the window meanwhile.
    void startTaking();

private:
    enum class Outcome { Taken, Held, NotRegularFile };
    // Whether this process may write (the lock is taken, or cannot be made),
    // another holds the lock, or the lock's place holds no regular file.
    Outcome take();

    std::string m_path;
    QLockFile m_lock;
    std::future<Outcome> m_taking;
};

} // namespace lotrix
