#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix::utf8 {

// The mark some programs put before UTF-8 text, and browsers honour.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Code points of a UTF-8 text. Bytes that are not valid UTF-8 decode as
// U+FFFD each, so every input has a defined length.
std::vector<char32_t> decode(std::string_view text);

// Decodes the code point at text[pos] into `out` as decode does (U+FFFD for a byte
// that starts no valid sequence); returns the number of bytes it takes.
std::size_t decodeNext(std::string_view text, std::size_t pos, char32_t& out);

// The number of ASCII bytes at the start of a text, counted eight at a time:
// the fast path of every conversion, since most text is ASCII.
std::size_t asciiLength(std::string_view text);

// Whether every byte belongs to a well-formed UTF-8 sequence (no
// surrogates, nothing beyond U+10FFFF, no overlong forms).
bool isValid(std::string_view text);

// UTF-8 text of code points; surrogates and values beyond U+10FFFF become U+FFFD.
std::string encode(const std::vector<char32_t>& codePoints);
void append(std::string& out, char32_t cp);

// Length in characters (code points), as the length rules count it.
std::size_t length(std::string_view text);

// The first `count` characters of a text.
std::string left(std::string_view text, std::size_t count);

} // namespace lotrix::utf8
