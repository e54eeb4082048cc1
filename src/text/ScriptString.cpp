#include "text/ScriptString.h"

namespace lotrix {

std::string EscapeScriptString(std::string_view text, char quote) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == quote) {
            out += '\\';
            out.push_back(c);
            continue;
        }
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        case '<':
            if (text.substr(i, 4) == "<!--") {
                out += "\\x3C";
            } else {
                out += (i + 1 < text.size() && text[i + 1] == '/') ? "<\\" : "<";
            }
            break;
        default:
            out.push_back(c);
            break;
        }
    }
    return out;
}

} // namespace lotrix
