#pragma once

#include <string>

// The lock file a running window holds in its data directory, as far as the
// data files' rules see it: checked before anything opens it, since the lock
// library reads it blocking and without a size limit.
namespace lotrix::lockfile {

enum class State {
    Absent,         // nothing at the path
    NotRegularFile, // a pipe, a device, a directory, a link to one, a dangling link
    Stale,          // a regular file that names no process: no window holds it
    Named,          // names a process; the lock library tells whether it still runs
};

State inspect(const std::string& path);

// Removes a stale lock; false when it could not be removed.
bool removeStale(const std::string& path);

} // namespace lotrix::lockfile
