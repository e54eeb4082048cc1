#pragma once

// What the conversion says of markup the description cannot hold as it is.
namespace lotrix::marketplace::texts {

// Filled with the struck-out text.
inline constexpr const char* kStrikeShownPlain =
    "Przekreślony tekst („%s”) jest w opisie zwykłym tekstem: kupujący może wziąć starą cenę "
    "za obecną; napisz na przykład „wcześniej 1200 zł”.";
inline constexpr const char* kNoscriptText = "Tekst dla przeglądarek bez skryptów";
inline constexpr const char* kNoscriptReason =
    "Opis na Allegro nie ma skryptów, więc i tekstu, który je zastępuje.";
inline constexpr const char* kHiddenPhoto = "Zdjęcie w ukrytym tekście";
inline constexpr const char* kCutQuote = "…";

} // namespace lotrix::marketplace::texts
