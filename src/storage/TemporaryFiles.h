#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// one file go. Without it, the renames a killed run's journal names are
// finished first.
void removeStale(const std::string& dir, std::string_view fileName = {});

// Before renaming files that go together (a project's page and its
// description), the names of their flushed temporary files in `dir`, kept
// in a journal of this process: a run killed among the renames leaves it,
// and the next removeStale of the folder renames what is left, so the files
// are all new, as if the kill had come after. The journal's path for
// removeJournal once the renames are done; nullopt when it could not be
// written.
std::optional<std::string> writeJournal(const std::string& dir,
                                        const std::vector<std::string>& tempNames);
void removeJournal(const std::string& journal);

} // namespace lotrix::tempfile
