#include "description/HtmlText.h"

#include <cstdint>
#include <cstring>

namespace lotrix::marketplace {

std::string lowerText(std::string_view text) {
    std::string out(text);
    lowerInPlace(out);
    return out;
}

namespace {

// Eight ASCII bytes at once: each of A-Z gains the 0x20 of its small letter.
// No byte is 0x80 or more, so no sum carries into the next byte.
bool lowerAsciiWord(char* bytes) {
    constexpr std::uint64_t kEach = 0x0101010101010101U;
    constexpr std::uint64_t kHigh = kEach * 0x80;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if ((word & kHigh) != 0) {
        return false;
    }
    const std::uint64_t fromA = word + kEach * (0x80 - 'A');
    const std::uint64_t pastZ = word + kEach * (0x80 - 'Z' - 1);
    word |= ((fromA ^ pastZ) & kHigh) >> 2;
    std::memcpy(bytes, &word, sizeof word);
    return true;
}

} // namespace

void lowerInPlace(std::string& text) {
    // Byte by byte: each capital's small letter is as long as it, and a lead
    // byte C3, C4 or C5 is never a continuation byte, so nothing is decoded.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + sizeof(std::uint64_t) <= text.size() && lowerAsciiWord(text.data() + i)) {
            i += sizeof(std::uint64_t) - 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            text[i] = static_cast<char>(c + ('a' - 'A'));
            continue;
        }
        if (i + 1 >= text.size() || c < 0xC3 || c > 0xC5) {
            continue;
        }
        const auto next = static_cast<unsigned char>(text[i + 1]);
        const bool capital = (c == 0xC3 && next == 0x93) ||                 // Ó
                             (c == 0xC4 && (next == 0x84 || next == 0x86 || // Ą Ć
                                            next == 0x98)) ||               // Ę
                             (c == 0xC5 && (next == 0x81 || next == 0x83 || // Ł Ń
                                            next == 0x9A || next == 0xB9 || // Ś Ź
                                            next == 0xBB));                 // Ż
        if (capital) {
            text[i + 1] = static_cast<char>(c == 0xC3 ? 0xB3 : next + 1);
        }
        ++i;
    }
}

} // namespace lotrix::marketplace
