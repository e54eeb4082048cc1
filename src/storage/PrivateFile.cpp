/*
 * Prepares an owner-only folder and target, then leaves the writing to datafile::writeBytes, whose
 * replacement takes over the permissions set here.
 */
#include "storage/PrivateFile.h"

#include "storage/DataFile.h"
#include "storage/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace lotrix::storage {

namespace fs = std::filesystem;

bool writePrivateFile(const std::string& path, std::string_view bytes, MessageSink& messages) {
    const fs::path target = os::toPath(path);
    std::error_code ec;
    // A parent folder that already exists keeps its permissions.
    if (!fs::exists(target.parent_path(), ec)) {
        fs::create_directories(target.parent_path(), ec);
        fs::permissions(target.parent_path(), fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    // The atomic replacement keeps the permissions of the file it replaces.
    if (!datafile::ensureExists(path)) {
        return datafile::writeBytes(path, bytes, messages);
    }
    // symlink_status does not follow links, so a link at the path skips this step and its target's
    // permissions stay unchanged.
    if (fs::is_regular_file(fs::symlink_status(target, ec))) {
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace, ec);
    }
    return datafile::writeBytes(path, bytes, messages);
}

} // namespace lotrix::storage
