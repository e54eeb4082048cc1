#pragma once

#include <QLockFile>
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

private:
    std::string m_path;
    QLockFile m_lock;
};

} // namespace lotrix
