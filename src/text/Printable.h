#pragma once

#include <string>
#include <string_view>

namespace lotrix {

// A text as a report line may show it, whatever it holds: control
// characters (C0, DEL, C1), the line and paragraph separators and the bidi
// embeddings, overrides and isolates written as escapes ("\n", "\t", "\r",
// "\x1b", "\u0085", "\u202e"), and each byte that is not UTF-8 as "\xNN"
// (always 80 or above, so never taken for a control character). Everything
// else is kept, so a Polish name reads as it is; a backslash too, so that a
// Windows path is not shown doubled (it cannot start a line or an escape).
std::string printable(std::string_view text);

} // namespace lotrix
