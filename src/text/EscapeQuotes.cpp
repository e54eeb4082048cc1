#include "text/EscapeQuotes.h"

#include <string_view>

namespace lotrix {

std::string EscapeQuotes(std::string_view text) {
    constexpr std::string_view kQuote = "&quot;";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '"') {
            out.append(kQuote);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace lotrix
