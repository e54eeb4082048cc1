/*
 * Reads and writes the program's files whole and turns each failure into a Polish message. Reads
 * decode to text or hand over raw bytes, and they record in a process-wide memory which paths
 * could not be read. Saves ask that memory before they replace anything, so a read that failed
 * stops later writes to the same path. Between the two lie the line functions: values are joined
 * with CR LF, breaks inside a value are bare LF, and splitting relies on that difference.
 * Replacement on disk, staging and journals are left to the os and tempfile functions.
 */
#include "storage/DataFile.h"

#include "storage/FileSystem.h"
#include "storage/TemporaryFiles.h"
#include "storage/TextDecoder.h"
#include "text/Windows1250.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <variant>

namespace lotrix::datafile {

namespace {

// What reading taught about paths, kept for the whole process: the window
// and every dialog share it, so a file that could not be read is never
// replaced by a save from anywhere.
class PathMemory {
public:
    // True the first time a path is named, so each problem is told once.
    bool firstReport(const std::string& path) { return m_reported.insert(key(path)).second; }
    // Nothing takes a path out again, so it stays barred until the process ends, even if a later
    // read succeeds.
    void keepFromSaves(const std::string& path) { m_kept.insert(key(path)); }
    bool keptFromSaves(const std::string& path) { return m_kept.count(key(path)) > 0; }

private:
    // The same file however the path was spelt.
    static std::string key(const std::string& path) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(os::toPath(path), ec);
        // Without this, "dane.dk" and "./dane.dk" would count as two files and a save could pass
        // under the other spelling. Links are not resolved.
        return ec ? path : os::toUtf8(absolute.lexically_normal());
    }

    // One entry covers all kinds of problem: after the first message a different problem with the
    // same path stays silent in reportOnce().
    std::set<std::string> m_reported;
    std::set<std::string> m_kept;
};

// Created on first use and shared by all callers in the process.
PathMemory& memory() {
    static PathMemory instance;
    return instance;
}

std::string notRegularText(const std::string& path) {
    return "To nie jest zwykły plik: " + path;
}

// One byte over a megabyte, 1048577, shows as 2 MB, and exactly 1048576 as 1 MB.
std::string tooLargeText(const std::string& path, std::uint64_t size) {
    constexpr std::uint64_t kMegabyte = std::uint64_t{1024} * 1024;
    // Rounded up, so a file just over the limit does not look within it.
    return "Plik jest za duży: " + path + " (" +
           std::to_string((size + kMegabyte - 1) / kMegabyte) + " MB)";
}

std::string readErrorText(const std::string& path, const os::FileFailure& failure) {
    return "Nie można odczytać pliku: " + path + " (" + os::reasonText(failure) + ")";
}

std::string writeErrorText(const std::string& path, const std::string& reason) {
    return "Nie można zapisać pliku: " + path + " (" + reason + ")";
}

constexpr const char* kKeptReason = "Plik nie został wczytany, więc zapis go nie zastąpi";

void reportOnce(const std::string& path, const std::string& text, MessageSink& messages) {
    if (memory().firstReport(path)) {
        messages.show(kFileErrorCaption, text);
    }
}

// False, with the message, for a path kept from saves.
bool mayReplace(const std::string& path, MessageSink& messages) {
    if (memory().keptFromSaves(path)) {
        messages.show(kFileErrorCaption, writeErrorText(path, kKeptReason));
        return false;
    }
    return true;
}

void reportWriteFailure(const std::string& path, const os::FileFailure& failure,
                        os::SpecialFiles special, MessageSink& messages) {
    // Under Refuse a path that is no regular file is itself the reason, and writeFailureText()
    // words it so. Under WriteInPlace such files are accepted, so a failure there is told as an
    // ordinary write error.
    if (special == os::SpecialFiles::Refuse) {
        messages.show(kFileErrorCaption, writeFailureText(path, failure));
    } else {
        messages.show(kFileErrorCaption, writeErrorText(path, os::reasonText(failure)));
    }
}

bool replace(const std::string& path, os::Pieces pieces, os::SpecialFiles special,
             MessageSink& messages) {
    // The memory is asked before the disk is touched, so a file that could not be read keeps its
    // content.
    if (!mayReplace(path, messages)) {
        return false;
    }
    const std::optional<os::FileFailure> failure = os::replaceAtomically(path, pieces, special);
    if (failure) {
        reportWriteFailure(path, *failure, special, messages);
    }
    return !failure;
}

// A file's text, decoded piece by piece as it is read: the raw bytes are
// never held beside the text.
class DecodingSink final : public os::ByteSink {
public:
    void expect(std::uint64_t size) override { m_decoder.expect(size); }
    // New bytes land right after the undecoded rest. The buffer holds kReadPiece + kMostLeft
    // bytes, so a whole piece fits as long as the decoder leaves at most kMostLeft.
    std::span<char> room() override { return {m_piece.get() + m_left, os::kReadPiece}; }
    void filled(std::size_t count) override {
        const std::size_t have = m_left + count;
        // The decoder may stop short of the end, for instance when a piece cuts a character in
        // two. With 1 byte left and 10 new ones it is offered 11; if it takes 9, the last 2 move
        // to the front and the next piece starts at offset 2.
        const std::size_t taken = m_decoder.take({m_piece.get(), have});
        // What was left goes in front of the next piece.
        std::memmove(m_piece.get(), m_piece.get() + taken, have - taken);
        m_left = have - taken;
    }
    // To be called once, after the reading has ended, because it finishes the decoder with
    // whatever was still waiting.
    std::string text() { return m_decoder.finish({m_piece.get(), m_left}); }

private:
    TextDecoder m_decoder;
    // Left uninitialised on purpose: only the first m_left + count bytes, which have been filled,
    // are ever looked at.
    std::unique_ptr<char[]> m_piece =
        std::make_unique_for_overwrite<char[]>(os::kReadPiece + TextDecoder::kMostLeft);
    std::size_t m_left = 0;
};

} // namespace

// Only 1 counts as true; 2 or -1 is written as false.
const char* flagText(int flag) {
    return flag == 1 ? kTrue : kFalse;
}

// An exact comparison: a line with a trailing space or any other text is false.
bool isTrue(std::string_view line) {
    return line == kTrue;
}

bool ensureExists(const std::string& path) {
    return !os::createIfMissing(path);
}

namespace {

// Whether what is at the path could not be read, after reporting it once;
// a missing file is no failure.
bool reportedFailure(const std::string& path, const os::FileRead& read, MessageSink& messages) {
    switch (read.outcome) {
    case os::FileRead::Outcome::Read:
    case os::FileRead::Outcome::Missing:
        return false;
    case os::FileRead::Outcome::NotRegularFile:
        // Saves refuse it by themselves, as long as it is no regular file.
        reportOnce(path, notRegularText(path), messages);
        break;
    case os::FileRead::Outcome::TooLarge:
        // Barred before the message and regardless of it, since reportOnce() may show nothing for
        // a path already named.
        memory().keepFromSaves(path);
        reportOnce(path, tooLargeText(path, read.size), messages);
        break;
    case os::FileRead::Outcome::Unreadable:
        memory().keepFromSaves(path);
        reportOnce(path, readErrorText(path, read.failure), messages);
        break;
    }
    return true;
}

} // namespace

// A missing, an empty and an unreadable file all give an empty string; only the message tells them
// apart.
std::string readBytes(const std::string& path, MessageSink& messages) {
    os::FileRead read = os::readRegularFile(path, kMaxFileSize);
    return reportedFailure(path, read, messages) ? std::string() : std::move(read.bytes);
}

// For a file the user picked: a missing one is an error too, and the problem is shown on each
// attempt, not just the first. Files too large or unreadable are still barred from saves.
std::optional<std::string> readChosenFile(const std::string& path, MessageSink& messages) {
    os::FileRead read = os::readRegularFile(path, kMaxFileSize);
    switch (read.outcome) {
    case os::FileRead::Outcome::Read:
        return std::move(read.bytes);
    case os::FileRead::Outcome::Missing:
        messages.show(kFileErrorCaption, "Nie ma pliku: " + path);
        break;
    case os::FileRead::Outcome::NotRegularFile:
        messages.show(kFileErrorCaption, notRegularText(path));
        break;
    case os::FileRead::Outcome::TooLarge:
        memory().keepFromSaves(path);
        messages.show(kFileErrorCaption, tooLargeText(path, read.size));
        break;
    case os::FileRead::Outcome::Unreadable:
        memory().keepFromSaves(path);
        messages.show(kFileErrorCaption, readErrorText(path, read.failure));
        break;
    }
    return std::nullopt;
}

std::string readText(const std::string& path, MessageSink& messages) {
    return readTextChecked(path, messages).text;
}

// Decodes while reading, so raw bytes and text are not both held whole. A missing file gives empty
// text with failed unset, which lets callers tell it from one that could not be read.
Loaded readTextChecked(const std::string& path, MessageSink& messages) {
    DecodingSink sink;
    const os::FileRead read = os::readRegularFile(path, kMaxFileSize, sink);
    Loaded loaded;
    loaded.failed = reportedFailure(path, read, messages);
    // After a read that broke off, the pieces decoded so far are thrown away instead of passing
    // for the whole file.
    if (read.outcome == os::FileRead::Outcome::Read) {
        loaded.text = sink.text();
    }
    return loaded;
}

// The same decoder as for files, given all the bytes in one go.
std::string decodeText(std::string_view bytes) {
    TextDecoder decoder;
    decoder.expect(bytes.size());
    return decoder.finish(bytes);
}

// A single CR LF anywhere makes it the line end of the whole text, and bare LFs then belong to the
// values: "a\nb\r\nc" is the two lines "a\nb" and "c".
std::string_view lineEndOf(std::string_view text) {
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

// start must not exceed the text's size. With no line end left, find() gives npos and min() turns
// it into the size. For "ab\ncd" from 0 the line is "ab" and start becomes 3; the next call gives
// "cd" and start 5, the end.
std::string_view nextLine(std::string_view text, std::string_view end, std::size_t& start) {
    const std::size_t pos = std::min(text.find(end, start), text.size());
    const std::string_view line = text.substr(start, pos - start);
    start = std::min(pos + end.size(), text.size());
    return line;
}

// A line end closes its line and opens no new one: "a\n" gives one line, "a\n\n" gives "a" and an
// empty one. The views point into the text, which must outlive them.
std::vector<std::string_view> firstLines(std::string_view text, std::size_t count) {
    std::vector<std::string_view> lines;
    const std::string_view end = lineEndOf(text);
    std::size_t start = 0;
    while (start < text.size() && lines.size() < count) {
        lines.push_back(nextLine(text, end, start));
    }
    return lines;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    // Each line uses up at least one byte, so the text's size is a limit that is never in the way.
    return firstLines(text, text.size());
}

// `from` is a byte offset at which the kept lines start. For "a\r\nb\r\nc\r\n" and 3 the result is
// "b\nc".
std::string joinedLinesFrom(std::string text, std::size_t from) {
    // The line end found here is a view of a literal, not of the text, so it stays valid while the
    // text is rewritten below.
    const std::string_view end = lineEndOf(text);
    from = std::min(from, text.size());
    // The last line's end ends the text; it adds no empty line.
    const bool endsWithLineEnd = text.size() - from >= end.size() && text.ends_with(end);
    if (end.size() == 1) {
        text.erase(0, from);
    } else {
        // Each CR LF becomes LF and the lines before `from` go, compacting
        // the text in place in one pass.
        std::size_t to = 0;
        for (std::size_t pos = from; pos < text.size();) {
            const std::size_t found = text.find(end, pos);
            const std::size_t stop = found == std::string::npos ? text.size() : found;
            // The writing position never passes the reading one, as each CR LF shrinks to one
            // byte, so nothing unread is overwritten. The ranges may overlap, hence memmove.
            std::memmove(text.data() + to, text.data() + pos, stop - pos);
            to += stop - pos;
            if (found == std::string::npos) {
                break;
            }
            text[to++] = '\n';
            pos = found + end.size();
        }
        text.resize(to);
    }
    if (endsWithLineEnd) {
        // Whatever the line end was, it is a single LF by now, so one character is enough.
        text.pop_back();
    }
    return text;
}

std::string loadText(const std::string& path, const Reading& reading) {
    return loadTextChecked(path, reading).text;
}

std::vector<std::string> loadLines(const std::string& path, const Reading& reading) {
    const std::string text = loadText(path, reading);
    const std::vector<std::string_view> views = splitLines(text);
    // The views point into the local text, so the lines are copied into strings before it goes.
    return {views.begin(), views.end()};
}

Loaded loadTextChecked(const std::string& path, const Reading& reading) {
    if (reading.createMissing) {
        // The result can be ignored: if the file is still missing, the read below gives empty
        // text, and other trouble with the path is reported there.
        ensureExists(path);
    }
    return readTextChecked(path, reading.messages);
}

// Breaks inside the value stay as bare LF, and only the CRs in front of them go: "a\r\r\nb"
// becomes "a\nb". A CR not followed by a break is kept.
std::string oneLine(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Every CR before a line break goes, so no CR LF is left ("\r\r\n" too).
        if (c == '\n') {
            while (!out.empty() && out.back() == '\r') {
                out.pop_back();
            }
        }
        out.push_back(c);
    }
    return out;
}

// splitLines() takes this apart again: "a\nb" and "c" become "a\nb\r\nc\r\n", where only the CR
// LFs count as line ends.
std::string joinLines(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) {
        text += oneLine(value);
        text += "\r\n";
    }
    return text;
}

namespace {

// The value in Windows-1250 with `lineBreak` for each of its line breaks and
// the CRs before them, then CR LF.
void appendBrokenAt(std::string& bytes, std::string_view value, std::string_view lineBreak) {
    std::size_t start = 0;
    for (std::size_t pos = value.find('\n'); pos != std::string_view::npos;
         pos = value.find('\n', start)) {
        std::size_t end = pos;
        // The bound at start keeps the walk back inside the current part, so a part made only of
        // CRs shrinks to nothing.
        while (end > start && value[end - 1] == '\r') {
            --end;
        }
        cp1250::appendFromUtf8(bytes, value.substr(start, end - start));
        bytes += lineBreak;
        start = pos + 1;
    }
    // What follows the last break, or the whole value when there is none. It may be empty, and the
    // closing CR LF is added all the same.
    cp1250::appendFromUtf8(bytes, value.substr(start));
    bytes += "\r\n";
}

} // namespace

// One value stays one line on reading back: "a\r\nb" is written as "a\nb\r\n".
void appendLine(std::string& bytes, std::string_view value) {
    appendBrokenAt(bytes, value, "\n");
}

// Each line of the text becomes a line of the file: "a\nb" is written as "a\r\nb\r\n".
void appendLines(std::string& bytes, std::string_view text) {
    appendBrokenAt(bytes, text, "\r\n");
}

std::string writeFailureText(const std::string& path, const os::FileFailure& failure) {
    return failure.kind == os::FileFailure::Kind::NotRegularFile
               ? notRegularText(path)
               : writeErrorText(path, os::reasonText(failure));
}

bool writeBytes(const std::string& path, std::string_view bytes, MessageSink& messages) {
    return replace(path, os::Pieces(&bytes, 1), os::SpecialFiles::Refuse, messages);
}

// Converts to Windows-1250 and leaves line breaks as they are; callers wanting CR LF use the line
// functions.
bool writeText(const std::string& path, std::string_view text, MessageSink& messages) {
    return writeBytes(path, cp1250::fromUtf8(text), messages);
}

bool writeLines(const std::string& path, const std::vector<std::string>& values,
                MessageSink& messages) {
    std::size_t size = 0;
    for (const std::string& value : values) {
        // Two bytes are for CR LF. A character Windows-1250 has takes one byte there and at least
        // one in UTF-8, so the UTF-8 length leaves enough room.
        size += value.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& value : values) {
        appendLine(bytes, value);
    }
    return writeBytes(path, bytes, messages);
}

bool writeOutput(const std::string& path, std::string_view bytes, MessageSink& messages) {
    return writeOutput(path, os::Pieces(&bytes, 1), messages);
}

// Unlike writeBytes(), this accepts a special file as the target and writes into it in place.
bool writeOutput(const std::string& path, std::span<const std::string_view> pieces,
                 MessageSink& messages) {
    return replace(path, pieces, os::SpecialFiles::WriteInPlace, messages);
}

// Stages both files completely before either takes its place, so a full disk or a refused folder
// shows up while the old pair is still whole.
bool writeOutputPair(const std::string& path, std::string_view bytes,
                     const std::string& companionPath, std::string_view companionBytes,
                     MessageSink& messages) {
    // A special file cannot be replaced by renaming, so only the main output is written and the
    // companion is left out.
    if (os::isSpecialFile(path)) {
        return writeOutput(path, bytes, messages);
    }
    if (!mayReplace(path, messages) || !mayReplace(companionPath, messages)) {
        return false;
    }
    std::variant<os::StagedReplacement, os::FileFailure> first = os::stageReplacement(path, bytes);
    if (const auto* failure = std::get_if<os::FileFailure>(&first)) {
        reportWriteFailure(path, *failure, os::SpecialFiles::WriteInPlace, messages);
        return false;
    }
    const auto& staged = std::get<os::StagedReplacement>(first);
    std::variant<os::StagedReplacement, os::FileFailure> second =
        os::stageReplacement(companionPath, companionBytes);
    if (const auto* failure = std::get_if<os::FileFailure>(&second)) {
        // The first file is already staged under its temporary name and would otherwise stay in
        // the folder.
        os::discardReplacement(staged);
        reportWriteFailure(companionPath, *failure, os::SpecialFiles::Refuse, messages);
        return false;
    }
    const auto& companion = std::get<os::StagedReplacement>(second);
    // A kill between the renames is finished by the next sweep of the folder
    // (a journal names files of one folder, so not through links elsewhere).
    const std::filesystem::path temp = os::toPath(staged.temp);
    const std::filesystem::path companionTemp = os::toPath(companion.temp);
    std::optional<std::string> journal;
    // Compared by the staged files' folders, not the given paths, since those are the names a
    // journal holds. Without a journal the commits go on all the same.
    if (temp.parent_path() == companionTemp.parent_path()) {
        journal = tempfile::writeJournal(
            os::toUtf8(temp.parent_path()),
            {os::toUtf8(temp.filename()), os::toUtf8(companionTemp.filename())});
    }
    // Each return after this point goes through here, so no journal outlives the call to name
    // files already dealt with.
    const auto done = [&journal](bool written) {
        if (journal) {
            tempfile::removeJournal(*journal);
        }
        return written;
    };
    if (const std::optional<os::FileFailure> failure = os::commitReplacement(staged)) {
        // Neither path has changed yet, so dropping the companion leaves the old pair in place.
        os::discardReplacement(companion);
        reportWriteFailure(path, *failure, os::SpecialFiles::WriteInPlace, messages);
        return done(false);
    }
    // At this point the main file already holds its new bytes; false means the companion did not
    // follow.
    if (const std::optional<os::FileFailure> failure = os::commitReplacement(companion)) {
        reportWriteFailure(companionPath, *failure, os::SpecialFiles::Refuse, messages);
        return done(false);
    }
    return done(true);
}

void removeStaleTemporariesBeside(const std::string& path) {
    if (os::isSpecialFile(path)) {
        return;
    }
    const std::filesystem::path dir = os::toPath(path).parent_path();
    // A bare file name has an empty parent, which stands for the current directory.
    tempfile::removeStale(dir.empty() ? std::string(".") : os::toUtf8(dir));
}

bool writeStandardOutput(std::ostream& out, std::string_view bytes, std::string_view what,
                         MessageSink& messages) {
    return writeStandardOutput(out, os::Pieces(&bytes, 1), what, messages);
}

bool writeStandardOutput(std::ostream& out, std::span<const std::string_view> pieces,
                         std::string_view what, MessageSink& messages) {
    // Cleared so that a value left by some earlier call is not taken for the reason of this
    // failure.
    errno = 0;
    for (const std::string_view piece : pieces) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    // Small writes may just sit in the buffer, and a full disk or closed pipe shows up only when
    // they are pushed out, so the stream is tested after this.
    out.flush();
    if (out) {
        return true;
    }
    // The stream keeps no reason; the failed write left it in errno.
    const int error = errno != 0 ? errno : EIO;
    messages.show(kFileErrorCaption, "Nie można zapisać " + std::string(what) +
                                         " na standardowe wyjście (" +
                                         os::reasonText(os::failureFromErrno(error)) + ")");
    return false;
}

} // namespace lotrix::datafile
