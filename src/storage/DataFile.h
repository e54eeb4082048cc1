#pragma once

#include "form/MessageSink.h"
#include "storage/FileFailure.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rules every data file follows: a regular file of at most 64 MiB,
// Windows-1250 text on disk (UTF-8 accepted when read), CR LF line ends when
// written (LF alone accepted when read), whole-file replacement that never
// leaves a half-written file, "TRUE"/"FALSE" flags.
namespace lotrix::datafile {

inline constexpr const char* kTrue = "TRUE";
inline constexpr const char* kFalse = "FALSE";

// "TRUE" for 1, "FALSE" for any other value.
const char* flagText(int flag);
// Only the exact line "TRUE" is true.
bool isTrue(std::string_view line);

// A larger data file is not read, so a link to a huge file cannot fill the
// memory.
inline constexpr std::uint64_t kMaxFileSize = std::uint64_t{64} << 20;

// How the loaders treat the data directory.
struct Reading {
    MessageSink& messages;
    // The window creates a missing file empty; the page mode writes nothing.
    bool createMissing = true;
};

// Creates the file empty when nothing is at the path and leaves anything
// there untouched. False when it cannot be created (the caller goes on).
bool ensureExists(const std::string& path);

// The raw bytes of a data file. Empty when it is missing, is not a regular
// file, is larger than kMaxFileSize or cannot be read; each of the last
// three is reported once a path, and a file too large or unreadable is then
// never replaced while the program runs, so its content is not lost.
std::string readBytes(const std::string& path, MessageSink& messages);
// The bytes of a file the user chose, or nothing after saying why: each
// problem is told every time, a missing file too, and a file too large or
// unreadable is kept from saves as readBytes keeps it.
std::optional<std::string> readChosenFile(const std::string& path, MessageSink& messages);
// readBytes as UTF-8 text.
std::string readText(const std::string& path, MessageSink& messages);

// A file's text, and whether something at the path could not be read (not
// a regular file, too large, unreadable: reported as readBytes does). A
// missing file is no failure.
struct Loaded {
    std::string text;
    bool failed = false;
};
Loaded readTextChecked(const std::string& path, MessageSink& messages);

// The text of a file's bytes: UTF-8 (without its byte-order mark) when the
// bytes start with the mark, or are valid UTF-8 holding a character beyond
// ASCII; Windows-1250 otherwise. Either way, the references the writer
// makes for characters outside the code page are turned back.
std::string decodeText(std::string_view bytes);

// Lines of a text without their line ends, as views into the text. When
// the text holds a CR LF it is split at CR LF only, so a lone LF stays
// inside its value; otherwise at LF. A last line without a line end counts;
// an empty text has no lines.
std::vector<std::string_view> splitLines(std::string_view text);
// At most the first `count` lines as splitLines gives them, so a file of
// fixed lines costs nothing for any lines past them.
std::vector<std::string_view> firstLines(std::string_view text, std::size_t count);
// The line end splitLines splits the text at.
std::string_view lineEndOf(std::string_view text);
// The line that starts at `start`, without its end; `start` moves past the
// end (to the text's size after the last line).
std::string_view nextLine(std::string_view text, std::string_view end, std::size_t& start);
// The lines of `text` from byte `from` on (the start of a line) joined with
// LF, made in the text's own buffer: no copy of a long tail of lines.
std::string joinedLinesFrom(std::string text, std::size_t from);

// ensureExists when the reading creates missing files, then readText.
std::string loadText(const std::string& path, const Reading& reading);
// loadText's lines, each a string of its own: for a list the user edits.
std::vector<std::string> loadLines(const std::string& path, const Reading& reading);
// loadText with readTextChecked's failure.
Loaded loadTextChecked(const std::string& path, const Reading& reading);

// A value made fit for one line of a file: its CR LF breaks (with any CRs
// before them) become lone LF, which the readers keep inside the value.
std::string oneLine(std::string_view value);

// The file text of these values, each followed by CR LF.
std::string joinLines(const std::vector<std::string>& values);

// The file's bytes built in one buffer, encoded as they are appended:
// appendLine adds oneLine(value) in Windows-1250 and CR LF; appendLines adds
// a text whose every line break (with any CRs before it) begins a new line
// of the file, and CR LF after its last line.
void appendLine(std::string& bytes, std::string_view value);
void appendLines(std::string& bytes, std::string_view text);

inline constexpr const char* kFileErrorCaption = "Błąd";

// Replace a data file atomically: a temporary file in the same directory is
// written, flushed to disk and renamed over the old one; on failure the old
// file stays as it was and the sink hears why. A path that is not a regular
// file, or one kept from saves by readBytes, is left alone and reported.
// writeBytes writes the bytes as they are (no code-page conversion),
// writeText the text in Windows-1250 with nothing added, writeLines the
// values as lines.
bool writeBytes(const std::string& path, std::string_view bytes, MessageSink& messages);
bool writeText(const std::string& path, std::string_view text, MessageSink& messages);
bool writeLines(const std::string& path, const std::vector<std::string>& values,
                MessageSink& messages);

// What the writers say of a file they could not replace.
std::string writeFailureText(const std::string& path, const os::FileFailure& failure);

// A file the user names for output, replaced as a data file is, except that
// a pipe or device (/dev/stdout) is written into.
bool writeOutput(const std::string& path, std::string_view bytes, MessageSink& messages);
// The same of bytes in pieces, written one after the other.
bool writeOutput(const std::string& path, std::span<const std::string_view> pieces,
                 MessageSink& messages);

// An output the user names and the file that goes beside it (the export's
// reading page), replaced together: both are written completely before
// either replaces its target, so when either cannot be written neither
// changes. An output that is a pipe or device is written into alone: no
// companion is made beside /dev/null.
bool writeOutputPair(const std::string& path, std::string_view bytes,
                     const std::string& companionPath, std::string_view companionBytes,
                     MessageSink& messages);

// Removes the temporary files that runs no longer running left in an
// output file's folder (a killed save's or batch's, whose unfinished renames
// go first: tempfile::removeStale); nothing else is touched, and nothing
// beside a special file such as /dev/stdout.
void removeStaleTemporariesBeside(const std::string& path);

// Writes to standard output; a failure says why: "Nie można zapisać WHAT na
// standardowe wyjście (powód)", WHAT naming what was written ("strony").
bool writeStandardOutput(std::ostream& out, std::string_view bytes, std::string_view what,
                         MessageSink& messages);
bool writeStandardOutput(std::ostream& out, std::span<const std::string_view> pieces,
                         std::string_view what, MessageSink& messages);

} // namespace lotrix::datafile
