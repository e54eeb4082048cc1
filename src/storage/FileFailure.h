#pragma once

#include <string>

namespace lotrix::os {

// Why a file could not be read or written, in the terms the messages give.
struct FileFailure {
    enum class Kind {
        NoSpace,
        NoPermission,
        ReadOnlyFileSystem,
        NotRegularFile,
        DanglingLink,
        LinkLoop,
        Other
    };
    Kind kind = Kind::Other;
    std::string systemText; // the system's own words, for Other
};

// The failure of a C library or POSIX error number.
FileFailure failureFromErrno(int error);

// The reason as the messages give it, in Polish.
std::string reasonText(const FileFailure& failure);

} // namespace lotrix::os
