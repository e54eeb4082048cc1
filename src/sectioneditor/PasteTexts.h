#pragma once

// What the editor says while a long paste is converted.
namespace lotrix::pastetexts {

// Filled with the size in kilobytes.
inline constexpr const char* kLongPaste = "Wklejanie %1 KB tekstu…";
inline constexpr const char* kLongPasteDone = "Wklejono tekst.";

} // namespace lotrix::pastetexts
