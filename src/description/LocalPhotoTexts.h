#pragma once

// What the check says of a photo from the disk in the description.
namespace lotrix::marketplace::texts {

// Filled with the photo's path.
inline constexpr const char* kLocalImageSent =
    "Zdjęcie z dysku zostanie wysłane do Allegro przy publikacji: %s";

} // namespace lotrix::marketplace::texts
