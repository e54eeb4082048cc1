#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lotrix {

// Bytes of a project's name before its extension (and with any " (2)"):
// UTF-8 names of this size fit every system's limit of a file name.
inline constexpr std::size_t kProjectNameBytes = 120;

// A project file's name for an offer of this name, with the extension,
// safe on Windows and Linux: the characters either refuses become blanks,
// a device name such as CON gets a word before it, trailing dots and
// blanks go, and a long name is cut at a character's end to
// kProjectNameBytes. A name already among `existingNames` (file names of
// the folder, compared without regard to ASCII case, as Windows does) gets
// " (2)", " (3)"… instead.
std::string projectFileName(std::string_view offerName,
                            const std::vector<std::string>& existingNames);

} // namespace lotrix
