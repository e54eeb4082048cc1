#pragma once

#include "form/MessageSink.h"

#include <string>
#include <string_view>
#include <vector>

// The rules every data file follows: Windows-1250 text on disk, CR LF line
// ends when written (LF alone accepted when read), whole-file replacement
// that never leaves a half-written file, "TRUE"/"FALSE" flags.
namespace lotrix::datafile {

inline constexpr const char* kTrue = "TRUE";
inline constexpr const char* kFalse = "FALSE";

// "TRUE" for 1, "FALSE" for any other value.
const char* flagText(int flag);
// Only the exact line "TRUE" is true.
bool isTrue(std::string_view line);

// Creates the file empty when it is missing and leaves an existing file
// untouched. False when it cannot be created (the caller goes on anyway).
bool ensureExists(const std::string& path);

// The raw bytes of a file; empty when it is missing or cannot be read.
std::string readBytes(const std::string& path);
// The file's text as UTF-8.
std::string readText(const std::string& path);

// Lines of a text without their line ends. When the text holds a CR LF it
// is split at CR LF only, so a lone LF stays inside its value; otherwise at
// LF. A last line without a line end counts; an empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// ensureExists, then the file's text as UTF-8.
std::string loadText(const std::string& path);
// ensureExists, then the file's lines.
std::vector<std::string> loadLines(const std::string& path);

// A value made fit for one line of a file: its CR LF breaks (with any CRs
// before them) become lone LF, which the readers keep inside the value.
std::string oneLine(std::string_view value);

// The file text of these values, each followed by CR LF.
std::string joinLines(const std::vector<std::string>& values);

// Replaces the file atomically: a temporary file in the same directory is
// written, flushed to disk and renamed over the old one. False on failure;
// the old file then stays as it was. A pipe or device is written in place.
bool replaceFile(const std::string& path, std::string_view bytes);

// The message shown when a file cannot be written.
std::string writeErrorText(const std::string& path);
inline constexpr const char* kWriteErrorCaption = "Błąd";

// replaceFile, reporting a failure through the sink. writeBytes writes the
// bytes as they are (no code-page conversion), writeText the text in
// Windows-1250 with nothing added, writeLines the values as lines.
bool writeBytes(const std::string& path, std::string_view bytes, MessageSink& messages);
bool writeText(const std::string& path, std::string_view text, MessageSink& messages);
bool writeLines(const std::string& path, const std::vector<std::string>& values,
                MessageSink& messages);

} // namespace lotrix::datafile
