/*
 * Reads a file piece by piece into a sink, with the platform's read call passed in as readSome,
 * and keeps to a size limit throughout. readOpenFile asks the sink for room, has it filled and
 * reports the count, until a read gives zero bytes. WholeFile is the sink for callers that want
 * the raw bytes in one string.
 */
#include "storage/FileSystem.h"

#include <memory>

namespace lotrix::os {

namespace {

// The whole file in one string, reserved at the file's size and appended to.
class WholeFile final : public ByteSink {
public:
    void expect(std::uint64_t size) override {
        // One byte more of room tells a file that grew since its size was taken.
        bytes.reserve(static_cast<std::size_t>(size) + 1);
        if (bytes.capacity() >= kReadPiece * 32) {
            adviseLargePages(bytes.data(), bytes.capacity());
        }
    }
    std::span<char> room() override { return {m_piece.get(), kReadPiece}; }
    void filled(std::size_t count) override { bytes.append(m_piece.get(), count); }

    std::string bytes;

private:
    std::unique_ptr<char[]> m_piece = std::make_unique_for_overwrite<char[]>(kReadPiece);
};

} // namespace

FileRead readOpenFile(std::uint64_t size, std::uint64_t limit, const ReadSome& readSome,
                      ByteSink& sink) {
    FileRead result;
    // A file of exactly the limit is still read.
    if (size > limit) {
        result.outcome = FileRead::Outcome::TooLarge;
        result.size = size;
        return result;
    }
    sink.expect(size);
    std::uint64_t done = 0;
    for (;;) {
        const std::span<char> room = sink.room();
        const std::variant<std::size_t, FileFailure> got = readSome(room.data(), room.size());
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
        // Checked again because the file may grow while it is read, and before filled, so the sink
        // never receives more than the limit.
        if (done > limit) {
            result.outcome = FileRead::Outcome::TooLarge;
            result.size = done;
            return result;
        }
        sink.filled(count);
    }
    result.outcome = FileRead::Outcome::Read;
    return result;
}

FileRead readRegularFile(const std::string& path, std::uint64_t limit) {
    WholeFile whole;
    FileRead read = readRegularFile(path, limit, whole);
    // After a failure part way through, the pieces gathered so far are dropped and read.bytes
    // stays empty.
    if (read.outcome == FileRead::Outcome::Read) {
        read.bytes = std::move(whole.bytes);
    }
    return read;
}

} // namespace lotrix::os
