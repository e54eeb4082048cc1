#pragma once

// The photo item's way to a photo of the offer's gallery.
namespace lotrix::gallerytexts {

inline constexpr const char* kButton = "Z galerii oferty…";
inline constexpr const char* kTitle = "Zdjęcia z galerii oferty";
inline constexpr const char* kReading = "Wczytywanie zdjęć oferty %s…";
inline constexpr const char* kChoose = "Wybierz";
inline constexpr const char* kChooseOne =
    "Wybierz zdjęcie i kliknij „Wybierz” (albo kliknij je dwa razy).";
// The step of the editor's history.
inline constexpr const char* kStep = "zdjęcie z galerii oferty";

} // namespace lotrix::gallerytexts
