#include "storage/FileFailure.h"

#include <cerrno>
#include <cstring>

namespace lotrix::os {

FileFailure failureFromErrno(int error) {
    switch (error) {
    case ENOSPC:
        return {FileFailure::Kind::NoSpace, {}};
    case EACCES:
    case EPERM:
        return {FileFailure::Kind::NoPermission, {}};
    case EROFS:
        return {FileFailure::Kind::ReadOnlyFileSystem, {}};
    case EISDIR:
        return {FileFailure::Kind::NotRegularFile, {}};
    case ELOOP:
        return {FileFailure::Kind::LinkLoop, {}};
    default:
        return {FileFailure::Kind::Other, std::strerror(error)};
    }
}

std::string reasonText(const FileFailure& failure) {
    switch (failure.kind) {
    case FileFailure::Kind::NoSpace:
        return "Brak miejsca na dysku";
    case FileFailure::Kind::NoPermission:
        return "Brak uprawnień";
    case FileFailure::Kind::ReadOnlyFileSystem:
        return "System plików tylko do odczytu";
    case FileFailure::Kind::NotRegularFile:
        return "To nie jest zwykły plik";
    case FileFailure::Kind::DanglingLink:
        return "Dowiązanie symboliczne prowadzi do pliku, którego nie ma";
    case FileFailure::Kind::LinkLoop:
        return "Dowiązania symboliczne prowadzą w kółko, do żadnego pliku";
    case FileFailure::Kind::Other:
        break;
    }
    return failure.systemText;
}

} // namespace lotrix::os
