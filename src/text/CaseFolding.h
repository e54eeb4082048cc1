#pragma once

#include <string>
#include <string_view>

namespace lotrix {

namespace casefold {
// One character's full folding, one to three characters (zeros after).
struct Folding {
    char32_t from;
    char32_t to[3];
};
} // namespace casefold

// A UTF-8 text with each character in its full case folding (statuses C
// and F of Unicode's CaseFolding.txt), so that names Windows and macOS take
// for one ("Ą" and "ą", "STRASSE" and "Straße") fold alike. Bytes that are
// not UTF-8 stay as they are.
std::string foldedCase(std::string_view text);

} // namespace lotrix
