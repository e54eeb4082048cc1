#pragma once

#include <string>
#include <string_view>

namespace lotrix {

// The text written so that it reads back unchanged inside a script string
// literal between `quote` characters: backslash, the quote and line breaks
// (CR LF, CR or LF) are escaped, "</" cannot end the enclosing script
// element and "<!--" (written "\x3C!--") cannot change how the browser
// reads it.
std::string EscapeScriptString(std::string_view text, char quote = '\'');

} // namespace lotrix
