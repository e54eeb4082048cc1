/*
 * Converts between UTF-8 bytes and code points; a byte that starts no well-formed sequence becomes
 * U+FFFD and the scan moves on by one byte. decodeNext holds the decoding rules, and decode,
 * isValid, length and left walk a text by adding up the byte counts it returns, so they agree on
 * where each character ends. append holds the encoding rules, and encode calls it for each code
 * point.
 */
#include "text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace lotrix::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

// pos must be below text.size(), since the lead byte is read unchecked. The result is at least 1,
// which is what ends the loops of the callers.
std::size_t decodeNext(std::string_view text, std::size_t pos, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t need = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; anything below it is an overlong form, as C0
    // 80 gives 0 against 0x80.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        need = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        out = kReplacement;
        return 1;
    }
    // pos + need is the index of the last byte: E2 82 at the end of a text needs two more bytes
    // and has one.
    if (pos + need >= text.size()) {
        out = kReplacement; // the sequence is cut off
        return 1;
    }
    for (std::size_t i = 1; i <= need; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            // Taking only the lead lets the byte that broke the sequence be decoded afresh: C3 41
            // gives U+FFFD, then 'A'.
            out = kReplacement;
            return 1;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        out = kReplacement;
        return 1;
    }
    out = value;
    return need + 1;
}

std::size_t asciiLength(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t n = 0;
    for (; n + sizeof(std::uint64_t) <= text.size(); n += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + n, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80) {
        ++n;
    }
    return n;
}

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> result;
    // An upper bound, as a code point takes at least one byte.
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        pos += decodeNext(text, pos, cp);
        result.push_back(cp);
    }
    return result;
}

// A U+FFFD really present in the text (EF BF BD) takes three bytes, so it is not mistaken for a
// refused byte.
bool isValid(std::string_view text) {
    for (std::size_t pos = asciiLength(text); pos < text.size();
         pos += asciiLength(text.substr(pos))) {
        char32_t cp = 0;
        const std::size_t taken = decodeNext(text, pos, cp);
        // A lead byte of a sequence that decodes as one byte was refused.
        if (taken == 1 && static_cast<unsigned char>(text[pos]) >= 0x80) {
            return false;
        }
        pos += taken;
    }
    return true;
}

// U+20AC falls in the three-byte range and is written as E2 82 AC.
void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacement;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t cp : codePoints) {
        append(out, cp);
    }
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        char32_t cp = 0;
        pos += decodeNext(text, pos, cp);
    }
    return count;
}

// Invalid bytes count as one character each and are copied unchanged; a count beyond the length
// gives the whole text.
std::string left(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
        char32_t cp = 0;
        pos += decodeNext(text, pos, cp);
    }
    return std::string(text.substr(0, pos));
}

} // namespace lotrix::utf8
