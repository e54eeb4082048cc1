#pragma once

#include "storage/FileFailure.h"
#include "storage/FileSystem.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

// What the POSIX file layer and its batch writer share.
namespace lotrix::os::posix {

// The temporary file a replacement writes, beside its target (through a
// link with Links::Follow), created exclusively with the target's permissions.
struct OpenTemporary {
    std::filesystem::path temp;
    std::filesystem::path target;
    int fd = -1;
};
// Refuses a special file, and with Links::Follow a link that leads nowhere.
std::variant<OpenTemporary, FileFailure> openTemporaryFor(const std::string& path, Links links);

// Every byte written, or false with the reason in errno.
bool writeAll(int fd, std::string_view bytes);
bool writeAll(int fd, Pieces pieces);

} // namespace lotrix::os::posix
