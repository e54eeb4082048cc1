/*
 * Checks the target, prepares its folder, restricts the file and only then passes the bytes to
 * datafile::writeBytes. The checks come first so that a refused path has neither its folder nor
 * its permissions changed. Each refusal here is shown through `messages` before false is returned.
 */
#include "storage/PrivateFile.h"

#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/PrivateFileTexts.h"

#include <filesystem>
#include <system_error>

namespace lotrix::storage {

namespace fs = std::filesystem;

bool writePrivateFile(const std::string& path, std::string_view bytes, MessageSink& messages) {
    const fs::path target = os::toPath(path);
    std::error_code ec;
    // A link or a second name would carry the secret to a place others may read.
    const fs::file_status status = fs::symlink_status(target, ec);
    // symlink_status looks at the link itself, not at what it leads to. A missing path is neither
    // a link nor existing, so it passes.
    if (fs::is_symlink(status) || (fs::exists(status) && !fs::is_regular_file(status))) {
        messages.show(datafile::kFileErrorCaption, texts::privateFileNotPlain(path));
        return false;
    }
    if (fs::is_regular_file(status) && fs::hard_link_count(target, ec) > 1) {
        messages.show(datafile::kFileErrorCaption, texts::privateFileNotPlain(path));
        return false;
    }
    const fs::path folder = target.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (!ec) {
            // Replacing, not adding, also takes group and other rights away from a folder that was
            // already there.
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
        }
        if (ec) {
            messages.show(datafile::kFileErrorCaption,
                          texts::privateFolderNotMade(os::toUtf8(folder), ec.message()));
            return false;
        }
    }
    // The atomic replacement keeps the permissions of the file it replaces.
    if (!datafile::ensureExists(path)) {
        return datafile::writeBytes(path, bytes, messages);
    }
    // The type is looked up again, since `status` dates from before ensureExists.
    if (fs::is_regular_file(fs::symlink_status(target, ec))) {
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace, ec);
    }
    return datafile::writeBytes(path, bytes, messages);
}

} // namespace lotrix::storage
