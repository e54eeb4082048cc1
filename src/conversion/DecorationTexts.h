#pragma once

#include "description/MarketplaceTexts.h"

// What the conversion says of the pictures of a page's template it leaves out.
namespace lotrix::marketplace::texts {

// Filled with the picture's file name and, where the page gives them, its sizes.
inline constexpr const char* kDecoration = "Ozdobny obrazek %s";
inline constexpr const char* kDecorationSized = "Ozdobny obrazek %s (%s × %s px)";
inline constexpr const char* kDecorationSmallReason =
    "Obrazek mniejszy niż 100 px to ozdobnik, licznik lub baner szablonu, nie zdjęcie przedmiotu; "
    "opis na Allegro pokazuje tylko zdjęcia oferty.";
inline constexpr const char* kDecorationNameReason =
    "Nazwa pliku wskazuje odstęp, punktor, przycisk, ikonę lub baner szablonu, nie zdjęcie "
    "przedmiotu; opis na Allegro pokazuje tylko zdjęcia oferty.";
inline constexpr const char* kBackgroundPicture = "Obrazek tła %s";
inline constexpr const char* kBackgroundPictureReason =
    "Tło należy do szablonu, nie jest zdjęciem przedmiotu; opis na Allegro nie ma tła.";
inline constexpr CountedNoun kDecorationNoun = {"ozdobny obrazek", "ozdobne obrazki",
                                                "ozdobnych obrazków"};

} // namespace lotrix::marketplace::texts
