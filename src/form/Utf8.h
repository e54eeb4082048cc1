#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix::utf8 {

// Code points of a UTF-8 text. Bytes that are not valid UTF-8 decode as
// U+FFFD each, so every input has a defined length.
std::vector<char32_t> decode(std::string_view text);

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
