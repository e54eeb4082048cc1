#include "text/Windows1250.h"

#include "text/Utf8.h"

#include <algorithm>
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

// The UTF-8 form of every byte, padded to four bytes so that one fixed-size
// copy writes any of them: the decoder takes no branch on the byte's kind.
struct Utf8Form {
    std::array<char, 4> bytes{};
    std::size_t size = 0;
};

constexpr std::array<Utf8Form, 256> makeUtf8Forms() {
    std::array<Utf8Form, 256> forms{};
    for (std::size_t b = 0; b < 0x80; ++b) {
        forms[b].bytes = {static_cast<char>(b), 0, 0, 0};
        forms[b].size = 1;
    }
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        const char32_t cp = kHighHalf[i];
        Utf8Form& form = forms[0x80 + i];
        if (cp < 0x800) {
            form.bytes = {static_cast<char>(0xC0 | (cp >> 6)),
                          static_cast<char>(0x80 | (cp & 0x3F)), 0, 0};
            form.size = 2;
        } else {
            form.bytes = {static_cast<char>(0xE0 | (cp >> 12)),
                          static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (cp & 0x3F)), 0};
            form.size = 3;
        }
    }
    return forms;
}

constexpr std::array<Utf8Form, 256> kUtf8Forms = makeUtf8Forms();

// The UTF-8 of a code point at `to`; its length.
std::size_t putUtf8(char* to, char32_t cp) {
    if (cp < 0x80) {
        to[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        to[0] = static_cast<char>(0xC0 | (cp >> 6));
        to[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        to[0] = static_cast<char>(0xE0 | (cp >> 12));
        to[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        to[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    to[0] = static_cast<char>(0xF0 | (cp >> 18));
    to[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    to[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    to[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

// The length of the reference fromUtf8 writes that starts at `pos` (an
// '&'), with its code point; 0 for anything else. Such a reference is
// always longer than the character's UTF-8, so restoring shrinks the text.
std::size_t writtenReference(std::string_view text, std::size_t pos, char32_t& cp) {
    // Seven digits reach past U+10FFFF; more cannot name a character.
    constexpr std::size_t kMaxDigits = kLongestReference - std::string_view("&#;").size();
    if (pos + 1 >= text.size() || text[pos + 1] != '#') {
        return 0;
    }
    std::size_t end = pos + 2;
    cp = 0;
    while (end < text.size() && end - pos - 2 < kMaxDigits && text[end] >= '0' &&
           text[end] <= '9') {
        cp = cp * 10 + static_cast<char32_t>(text[end] - '0');
        ++end;
    }
    const std::size_t digits = end - pos - 2;
    const bool written = digits > 0 && text[pos + 2] != '0' && end < text.size() &&
                         text[end] == ';' && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) &&
                         byteOf(cp) < 0;
    return written ? end + 1 - pos : 0;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080u;
constexpr std::uint64_t kLowBits = 0x0101010101010101u;
constexpr std::size_t kWord = sizeof(std::uint64_t);

// The high bit of each '&' byte of the word, and maybe of bytes after the
// first one: enough to find where the first one is.
std::uint64_t ampersands(std::uint64_t word) {
    const std::uint64_t x = word ^ (kLowBits * static_cast<unsigned char>('&'));
    return (x - kLowBits) & ~x & kHighBits;
}

// How many bytes of a word come before its first marked one.
std::size_t before(std::uint64_t marks) {
    return static_cast<std::size_t>((std::endian::native == std::endian::little
                                         ? std::countr_zero(marks)
                                         : std::countl_zero(marks)) /
                                    8);
}

// The decoder: words of plain ASCII copied eight bytes at a time, every
// other byte through the table, and with `kRestore` the written references
// turned back as they are met. It appends to `out` the bytes before `stop`
// (a reference that starts before it is read whole, past it if need be) and
// returns where it stopped. The output grows by a bound that Polish text
// fits in (an eighth of the bytes beyond ASCII, against 7 % in real
// descriptions) and again only for text beyond it; no counting pass.
template <bool kRestore>
std::size_t decodeAppending(std::string& out, std::string_view bytes, std::size_t stop) {
    // Room for a word copied whole, or a table entry's four bytes.
    constexpr std::size_t kSlack = 2 * kWord;
    std::size_t written = out.size();
    out.resize(written + stop + stop / 8 + 3 * kWord + kSlack);
    std::size_t pos = 0;
    while (pos < stop) {
        // Every byte takes at most three, so this many surely fit.
        const std::size_t room = (out.size() - written - kSlack) / 3;
        if (room < std::min(kWord, stop - pos)) {
            out.resize(out.size() + std::max(out.size() / 2, 3 * kWord + kSlack));
            continue;
        }
        const std::size_t last = pos + std::min(room, stop - pos);
        char* to = out.data() + written;
        const char* from = bytes.data() + pos;
        const char* const end = bytes.data() + last;
        while (from < end) {
            if (end - from >= static_cast<std::ptrdiff_t>(kWord)) {
                std::uint64_t word = 0;
                std::memcpy(&word, from, kWord);
                std::memcpy(to, from, kWord);
                const std::uint64_t marks = (word & kHighBits) | (kRestore ? ampersands(word) : 0);
                if (marks == 0) {
                    from += kWord;
                    to += kWord;
                    continue;
                }
                const std::size_t ascii = before(marks);
                from += ascii;
                to += ascii;
            }
            if (kRestore && *from == '&') {
                char32_t cp = 0;
                const auto at = static_cast<std::size_t>(from - bytes.data());
                if (const std::size_t length = writtenReference(bytes, at, cp); length > 0) {
                    to += putUtf8(to, cp);
                    from += length;
                    continue;
                }
            }
            const Utf8Form& form = kUtf8Forms[static_cast<unsigned char>(*from++)];
            std::memcpy(to, form.bytes.data(), form.bytes.size());
            to += form.size;
        }
        written = static_cast<std::size_t>(to - out.data());
        // A reference read past the stop is taken whole.
        pos = static_cast<std::size_t>(from - bytes.data());
    }
    out.resize(written);
    return pos;
}

} // namespace

std::string toUtf8(std::string_view bytes) {
    std::string out;
    decodeAppending<false>(out, bytes, bytes.size());
    return out;
}

std::string textOf(std::string_view bytes) {
    std::string out;
    decodeAppending<true>(out, bytes, bytes.size());
    return out;
}

std::size_t appendTextOf(std::string& out, std::string_view bytes, std::size_t stop) {
    return decodeAppending<true>(out, bytes, stop);
}

void restoreReferencesInPlace(std::string& text) {
    char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t read = 0;
    std::size_t write = 0;
    for (;;) {
        const void* hit = std::memchr(data + read, '&', size - read);
        const std::size_t amp =
            hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : size;
        // Nothing moves until the first reference is restored.
        if (write != read) {
            std::memmove(data + write, data + read, amp - read);
        }
        write += amp - read;
        read = amp;
        if (amp == size) {
            break;
        }
        char32_t cp = 0;
        if (const std::size_t length = writtenReference(text, amp, cp); length > 0) {
            write += putUtf8(data + write, cp);
            read += length;
        } else {
            data[write++] = '&';
            ++read;
        }
    }
    text.resize(write);
}

std::string restoreReferences(std::string_view text) {
    std::string out(text);
    restoreReferencesInPlace(out);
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
