#pragma once

#include <string>
#include <string_view>

namespace lotrix::cp1250 {

// Windows-1250 bytes as UTF-8 text. The five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) become the C1 controls of the
// same value, so any file reads and writes back byte for byte.
std::string toUtf8(std::string_view bytes);

// Turns back each "&#N;" that fromUtf8 writes: N in decimal digits without
// leading zeros, naming a character the code page cannot hold. Any other
// reference (a character the code page holds, the C1 controls of the
// undefined bytes, an invalid code point, leading zeros, hexadecimal) stays
// as it is, so fromUtf8 writes the result back to the same bytes.
std::string restoreReferences(std::string_view text);
// restoreReferences in the text's own buffer: a reference is always longer
// than its character, so nothing is copied but the bytes after each one.
void restoreReferencesInPlace(std::string& text);
// toUtf8 and restoreReferences in one pass over the bytes.
std::string textOf(std::string_view bytes);
// textOf of the bytes before `stop`, appended to `out`, for text read a
// piece at a time: a reference that starts before `stop` is read whole from
// the bytes after it. Returns how many bytes were taken (`stop` or a little
// more); the rest belongs to the next piece.
std::size_t appendTextOf(std::string& out, std::string_view bytes, std::size_t stop);
// The longest reference textOf turns back, "&#1114111;": a piece that keeps
// this many bytes after its stop never cuts one.
inline constexpr std::size_t kLongestReference = 10;

// UTF-8 text as Windows-1250 bytes. A character the code page cannot hold
// is written as an HTML numeric character reference ("&#128512;"), which
// shows the same in the page; invalid UTF-8 bytes count as U+FFFD.
std::string fromUtf8(std::string_view text);
// fromUtf8 appended to `out`, so a file is encoded into one buffer.
void appendFromUtf8(std::string& out, std::string_view text);

} // namespace lotrix::cp1250
