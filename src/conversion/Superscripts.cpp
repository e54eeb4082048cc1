#include "conversion/Superscripts.h"

#include <array>

namespace lotrix::marketplace {

// All or nothing: one character without a raised form discards what was built and returns the
// whole text behind the marker, blanks included. "2 +" gives "²⁺", while "2 n" gives "^2 n". Empty
// or blank text gives an empty string, with no marker.
std::string raisedText(std::string_view text, bool superscript) {
    static constexpr std::array<std::string_view, 10> kUp = {"⁰", "¹", "²", "³", "⁴",
                                                             "⁵", "⁶", "⁷", "⁸", "⁹"};
    static constexpr std::array<std::string_view, 10> kDown = {"₀", "₁", "₂", "₃", "₄",
                                                               "₅", "₆", "₇", "₈", "₉"};
    std::string raised;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        if (c == '+' || c == '-') {
            raised += c == '+' ? (superscript ? "⁺" : "₊") : (superscript ? "⁻" : "₋");
        } else if (c >= '0' && c <= '9') {
            raised += (superscript ? kUp : kDown)[static_cast<std::size_t>(c - '0')];
        } else {
            return (superscript ? "^" : "_") + std::string(text);
        }
    }
    return raised;
}

} // namespace lotrix::marketplace
