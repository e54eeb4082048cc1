#include "storage/FileSystem.h"

namespace lotrix::os {

FileRead readOpenFile(std::uint64_t size, std::uint64_t limit, const ReadSome& readSome) {
    FileRead result;
    if (size > limit) {
        result.outcome = FileRead::Outcome::TooLarge;
        result.size = size;
        return result;
    }
    // One byte more of room than the file's size tells a file that grew since
    // its size was taken.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const std::variant<std::size_t, FileFailure> got =
            readSome(bytes.data() + done, bytes.size() - done);
        if (const auto* failure = std::get_if<FileFailure>(&got)) {
            result.outcome = FileRead::Outcome::Unreadable;
            result.failure = *failure;
            return result;
        }
        const std::size_t count = std::get<std::size_t>(got);
        if (count == 0) {
            break;
        }
        done += count;
        if (done > limit) {
            result.outcome = FileRead::Outcome::TooLarge;
            result.size = done;
            return result;
        }
    }
    bytes.resize(done);
    result.outcome = FileRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace lotrix::os
