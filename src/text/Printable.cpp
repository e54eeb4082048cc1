#include "text/Printable.h"

#include "text/Utf8.h"

namespace lotrix {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// What a terminal or a log reader would act on instead of showing.
bool isHidden(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

void appendHex(std::string& out, unsigned value, int digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += kDigits[(value >> static_cast<unsigned>(shift)) & 0xFU];
    }
}

} // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = utf8::decodeNext(text, pos, cp);
        if (cp == kReplacement && length == 1) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[pos]), 2);
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp < 0x80 && isHidden(cp)) {
            out += "\\x";
            appendHex(out, static_cast<unsigned>(cp), 2);
        } else if (isHidden(cp)) {
            out += "\\u";
            appendHex(out, static_cast<unsigned>(cp), 4);
        } else {
            out.append(text.substr(pos, length));
        }
        pos += length;
    }
    return out;
}

} // namespace lotrix
