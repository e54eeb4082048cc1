#pragma once

// What the check says of a photo from the disk in the description, and of
// an address with a blank in it.
namespace lotrix::marketplace::texts {

// Filled with the photo's path.
inline constexpr const char* kLocalImageSent =
    "Zdjęcie z dysku zostanie wysłane do Allegro przy publikacji: %s";

inline constexpr const char* kImageUrlBlank =
    "Adres zdjęcia ma odstęp w środku; wpisz w jego miejsce %20 albo popraw adres.";

} // namespace lotrix::marketplace::texts
