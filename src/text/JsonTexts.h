#pragma once

// Why a JSON text was refused, in words for the seller; the caller names
// the file, the byte and the key.
namespace lotrix::json::texts {

inline constexpr const char* kNumberTooLarge = "liczba jest za duża";
inline constexpr const char* kBadString =
    "niepoprawny tekst w cudzysłowie; znaki sterujące zapisuje się jak \\n albo \\u0009";
inline constexpr const char* kEnds = "plik urywa się przed końcem danych";
inline constexpr const char* kUnexpected = "nieoczekiwany znak „%s”";
inline constexpr const char* kUnexpectedControl = "nieoczekiwany znak sterujący o kodzie %s";
inline constexpr const char* kNotUtf8 = "tekst nie jest zapisany w UTF-8";
inline constexpr const char* kUtf16 = "tekst jest zapisany w UTF-16, a nie w UTF-8";
inline constexpr const char* kEmpty = "plik jest pusty";
// Filled with the deepest nesting allowed.
inline constexpr const char* kTooDeep = "listy i obiekty zagnieżdżone głębiej niż %s";
// Filled with the memory allowed, in MiB.
inline constexpr const char* kTooLarge = "dane zajęłyby w pamięci ponad %s MiB";
inline constexpr const char* kDuplicateKey = "klucz występuje w obiekcie więcej niż raz";

// Where in the text: "bajt 13, klucz „marketplace”: ...".
inline constexpr const char* kAtByte = "bajt %s";
inline constexpr const char* kAtKey = "klucz „%s”";

} // namespace lotrix::json::texts
