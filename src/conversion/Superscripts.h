#pragma once

#include <string>
#include <string_view>

namespace lotrix::marketplace {

// The text of a <sup> or <sub>, kept apart from the word before it: in the
// Unicode superscript or subscript characters where each has one ("m³",
// "H₂O"), else after "^" or "_" ("x^n+1").
std::string raisedText(std::string_view text, bool superscript);

} // namespace lotrix::marketplace
