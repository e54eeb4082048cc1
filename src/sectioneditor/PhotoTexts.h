#pragma once

// Why the editor shows a placeholder instead of a photo, each after
// "Nie można pokazać zdjęcia: ".
namespace lotrix::phototexts {

inline constexpr const char* kNoSuchFile = "nie ma takiego pliku";
inline constexpr const char* kNotRegularFile =
    "to nie jest zwykły plik, lecz potok, urządzenie albo katalog";
inline constexpr const char* kNotAPicture =
    "to nie jest obraz w znanym formacie albo jest uszkodzony";
// Filled with the width, the height and the limit in millions of pixels.
inline constexpr const char* kTooManyPixels = "obraz ma %1 × %2 pikseli, ponad %3 mln";
inline constexpr const char* kTooSlow = "serwer nie przysłał zdjęcia w czasie";

} // namespace lotrix::phototexts
