/*
 * Escapes text for use between HTML tags and lowers ASCII and Polish letters for comparing words,
 * both by appending to a growing string.
 */
#include "marketplace/HtmlText.h"

#include "form/Utf8.h"

namespace lotrix::marketplace {

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
}

std::string escapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

std::string lowerText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Most Polish capitals stand directly before their small letter, as Ą 0x0104 before ą 0x0105,
    // so adding 1 is enough. Ó is 0x20 away from ó and needs its own case.
    for (char32_t c : utf8::decode(text)) {
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        } else if (c == 0x00D3) { // Ó
            c = 0x00F3;
        } else if (c == 0x0104 || c == 0x0106 || c == 0x0118 || c == 0x0143 || c == 0x015A ||
                   c == 0x0179 || c == 0x017B || c == 0x0141) { // Ą Ć Ę Ń Ś Ź Ż Ł
            c += 1;
        }
        utf8::append(out, c);
    }
    return out;
}

} // namespace lotrix::marketplace
