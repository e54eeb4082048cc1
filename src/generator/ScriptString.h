#pragma once

#include <string>
#include <string_view>

namespace lotrix {

// The text written so that it reads back unchanged inside a script string
// literal between apostrophes: backslash, apostrophe and line breaks (CR LF,
// CR or LF) are escaped, and "</" cannot end the enclosing script element.
std::string EscapeScriptString(std::string_view text);

} // namespace lotrix
