#include "storage/Windows1250.h"

#include "form/Utf8.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lotrix::cp1250 {

namespace {

// Code points of the bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, //
};

// The bytes beyond ASCII by code point, in the two ranges that hold them
// all (Latin letters and marks; punctuation, the euro and the trade mark).
// 0 where the code page has no byte.
constexpr char32_t kLatinEnd = 0x300;
constexpr char32_t kPunctuationStart = 0x2000;
constexpr char32_t kPunctuationEnd = 0x2130;

struct ByteTable {
    std::array<unsigned char, kLatinEnd - 0x80> latin{};
    std::array<unsigned char, kPunctuationEnd - kPunctuationStart> punctuation{};
};

constexpr ByteTable makeByteTable() {
    ByteTable table;
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        const char32_t cp = kHighHalf[i];
        auto& slot =
            cp < kLatinEnd ? table.latin[cp - 0x80] : table.punctuation.at(cp - kPunctuationStart);
        slot = static_cast<unsigned char>(0x80 + i);
    }
    return table;
}

constexpr ByteTable kBytes = makeByteTable();

// The byte of a code point, or -1 when the code page has none.
int byteOf(char32_t cp) {
    if (cp < 0x80) {
        return static_cast<int>(cp);
    }
    unsigned char byte = 0;
    if (cp < kLatinEnd) {
        byte = kBytes.latin[cp - 0x80];
    } else if (cp >= kPunctuationStart && cp < kPunctuationEnd) {
        byte = kBytes.punctuation[cp - kPunctuationStart];
    }
    return byte != 0 ? byte : -1;
}

// The UTF-8 form of each byte 0x80 to 0xFF.
struct Utf8Form {
    std::array<char, 3> bytes{};
    std::size_t size = 0;
};

constexpr std::array<Utf8Form, 128> makeUtf8Forms() {
    std::array<Utf8Form, 128> forms{};
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        const char32_t cp = kHighHalf[i];
        Utf8Form& form = forms[i];
        if (cp < 0x800) {
            form.bytes = {static_cast<char>(0xC0 | (cp >> 6)),
                          static_cast<char>(0x80 | (cp & 0x3F)), 0};
            form.size = 2;
        } else {
            form.bytes = {static_cast<char>(0xE0 | (cp >> 12)),
                          static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (cp & 0x3F))};
            form.size = 3;
        }
    }
    return forms;
}

constexpr std::array<Utf8Form, 128> kUtf8Forms = makeUtf8Forms();

} // namespace

std::string toUtf8(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    // The bytes beyond ASCII take two bytes in UTF-8, those of 0x80 to 0x9F
    // three (all but the five undefined ones, which take two): counted
    // first, so the text is allocated once at its size and filled without
    // bounds checks. A word's count of marked bytes (bit 7 set, nothing
    // else) is summed by the multiplication into its top byte, since
    // std::popcount is a library call on plain x86-64.
    const auto marked = [](std::uint64_t bits) {
        return static_cast<std::size_t>(((bits >> 7) * 0x0101010101010101u) >> 56);
    };
    std::size_t extra = 0;
    std::size_t i = 0;
    for (; i + kWord <= bytes.size(); i += kWord) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, kWord);
        if ((word & kHighBits) != 0) {
            // Bytes of the form 100xxxxx become zero bytes here.
            const std::uint64_t x = (word & 0xE0E0E0E0E0E0E0E0u) ^ kHighBits;
            const std::uint64_t zeros =
                ~(((x & 0x7F7F7F7F7F7F7F7Fu) + 0x7F7F7F7F7F7F7F7Fu) | x) & kHighBits;
            extra += marked(word & kHighBits) + marked(zeros);
        }
    }
    for (; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        extra += (byte >= 0x80 ? 1 : 0) + (byte >= 0x80 && byte < 0xA0 ? 1 : 0);
    }
    std::string out(bytes.size() + extra, '\0');
    char* to = out.data();
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    while (from < end) {
        if (end - from >= static_cast<std::ptrdiff_t>(kWord)) {
            // Eight bytes copied at once: the output has at least as much room
            // left as the input has bytes, and bytes past the first one
            // beyond ASCII are written again below.
            std::uint64_t word = 0;
            std::memcpy(&word, from, kWord);
            std::memcpy(to, from, kWord);
            const std::uint64_t highBits = word & kHighBits;
            const auto ascii = static_cast<std::size_t>((std::endian::native == std::endian::little
                                                             ? std::countr_zero(highBits)
                                                             : std::countl_zero(highBits)) /
                                                        8);
            from += ascii;
            to += ascii;
            if (ascii == kWord) {
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(*from++);
        if (byte < 0x80) {
            *to++ = static_cast<char>(byte);
            continue;
        }
        const Utf8Form& form = kUtf8Forms[byte - 0x80];
        std::memcpy(to, form.bytes.data(), form.size);
        to += form.size;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::string restoreReferences(std::string_view text) {
    // Seven digits reach past U+10FFFF; more cannot name a character.
    constexpr std::size_t kMaxDigits = 7;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find("&#", pos);
        if (start == std::string_view::npos) {
            break;
        }
        out.append(text, pos, start - pos);
        std::size_t end = start + 2;
        char32_t cp = 0;
        while (end < text.size() && end - start - 2 < kMaxDigits && text[end] >= '0' &&
               text[end] <= '9') {
            cp = cp * 10 + static_cast<char32_t>(text[end] - '0');
            ++end;
        }
        const std::size_t digits = end - start - 2;
        const bool written = digits > 0 && text[start + 2] != '0' && end < text.size() &&
                             text[end] == ';' && cp <= 0x10FFFF &&
                             !(cp >= 0xD800 && cp <= 0xDFFF) && byteOf(cp) < 0;
        if (written) {
            utf8::append(out, cp);
            pos = end + 1;
        } else {
            out.append(text, start, 2);
            pos = start + 2;
        }
    }
    out.append(text, pos);
    return out;
}

void appendFromUtf8(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t run = utf8::asciiLength(text.substr(pos));
        out.append(text, pos, run);
        pos += run;
        if (pos == text.size()) {
            break;
        }
        char32_t cp = 0;
        pos += utf8::decodeNext(text, pos, cp);
        if (const int byte = byteOf(cp); byte >= 0) {
            out.push_back(static_cast<char>(byte));
        } else {
            std::array<char, 12> digits{};
            const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                           static_cast<std::uint32_t>(cp))
                                 .ptr;
            out += "&#";
            out.append(digits.data(), end);
            out.push_back(';');
        }
    }
}

std::string fromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendFromUtf8(out, text);
    return out;
}

} // namespace lotrix::cp1250
