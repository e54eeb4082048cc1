/*
 * Decides from an address, or else from a socket named "bus" in the runtime directory, without
 * connecting to either.
 */
#include "app/SessionBus.h"

#include "storage/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace lotrix {

bool hasSessionBus(const std::string& address, const std::string& runtimeDir) {
    if (!address.empty()) {
        return true;
    }
    if (runtimeDir.empty()) {
        return false;
    }
    std::error_code error;
    // With the error code a missing or unreadable path gives false instead of an exception.
    return std::filesystem::is_socket(os::toPath(runtimeDir) / "bus", error);
}

} // namespace lotrix
