#pragma once

#include <optional>
#include <string>
#include <string_view>

// The hidden file a save writes before renaming it over the data file. Its
// name carries the process id, so a file a killed save left behind can be
// told from one a running save is still writing.
namespace lotrix::tempfile {

// ".NAME.PID.SERIAL.tmp" for the file NAME.
std::string nameFor(std::string_view fileName, long pid, unsigned serial);

// The process id of such a name; nullopt for any other name.
std::optional<long> ownerOf(std::string_view fileName);

// Removes the directory's temporary files whose process no longer runs;
// nothing else is touched. With `fileName`, only the temporary files of that
// one file go.
void removeStale(const std::string& dir, std::string_view fileName = {});

} // namespace lotrix::tempfile
