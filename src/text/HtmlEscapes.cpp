#include "text/HtmlEscapes.h"

namespace lotrix {

namespace {

void appendEscaped(std::string& out, std::string_view text, bool attribute) {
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
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        case '\'':
            out += attribute ? "&#39;" : "'";
            break;
        default:
            out.push_back(c);
            break;
        }
    }
}

std::string escaped(std::string_view text, bool attribute) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text, attribute);
    return out;
}

} // namespace

std::string EscapeAttribute(std::string_view text) {
    return escaped(text, true);
}

std::string EscapeText(std::string_view text) {
    return escaped(text, false);
}

void appendEscapedAttribute(std::string& out, std::string_view text) {
    appendEscaped(out, text, true);
}

void appendEscapedText(std::string& out, std::string_view text) {
    appendEscaped(out, text, false);
}

} // namespace lotrix
