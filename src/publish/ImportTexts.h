#pragma once

// What bringing offers in says wherever it runs.
namespace lotrix::publish::texts {

inline constexpr const char* kProjectKept = "oferta %s ma już projekt %s, który pozostał bez zmian";
inline constexpr const char* kOfferWithoutDescription =
    "Oferta %s nie ma opisu na Allegro, więc opis projektu pozostał bez zmian.";

} // namespace lotrix::publish::texts
