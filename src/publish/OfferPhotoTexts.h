#pragma once

// What the seller reads when the offer's gallery is read for the editor.
namespace lotrix::publish::texts {

inline constexpr const char* kGalleryNotSignedIn =
    "Nie zalogowano w Allegro. Zaloguj się przez „Wyślij do oferty…”; potem zdjęcia oferty będą "
    "do wyboru. Bez logowania można wkleić adres zdjęcia (https://a.allegroimg.com/…).";
inline constexpr const char* kGalleryNoOffer =
    "Projekt nie ma jeszcze oferty. Wybierz ją w „Wyślij do oferty…”.";
inline constexpr const char* kGalleryEmpty = "Oferta %s nie ma zdjęć w galerii.";

} // namespace lotrix::publish::texts
