/*
 * Holds the Polish wording of the all-projects dialog, apart from the code that shows it. Texts
 * with %d are formats, so the number and order of their places must match the arguments the dialog
 * passes.
 */
#pragma once

// What "Wszystkie projekty…" says.
namespace lotrix::allprojectstexts {

inline constexpr const char* kMenuItem = "Wszystkie projekty…";
inline constexpr const char* kTitle = "Wszystkie projekty";
inline constexpr const char* kFile = "Plik";
inline constexpr const char* kOffer = "Oferta";
inline constexpr const char* kLastSent = "Ostatnio wysłany";
inline constexpr const char* kChanged = "Zmieniony";
inline constexpr const char* kOutcome = "Wynik";
// Fills the last-sent column of a project that has no publish record.
inline constexpr const char* kNeverSent = "nigdy";
inline constexpr const char* kChangedMark = "zmieniony od wysłania";
inline constexpr const char* kSend = "Wyślij zaznaczone";
inline constexpr const char* kStop = "Zatrzymaj";
inline constexpr const char* kClose = "Zamknij";
inline constexpr const char* kNothingChosen = "Zaznacz projekty do wysłania.";
inline constexpr const char* kNotSignedIn =
    "Nie zalogowano w Allegro: zaloguj się przez „Wyślij do oferty…” i spróbuj ponownie.";
// The count done comes first, then the count chosen: 2 and 5 give "Wysyłanie: 2 z 5."
inline constexpr const char* kProgress = "Wysyłanie: %d z %d.";
inline constexpr const char* kStopping = "Zatrzymywanie po wysłaniu bieżącego projektu…";
// The dialog adds the outcome counts after this sentence.
inline constexpr const char* kStopped =
    "Zatrzymano po %d z %d. Wyślij ponownie, by dokończyć: to, co poszło, zostanie pominięte.";
inline constexpr const char* kProjects = "Projektów: %d.";

} // namespace lotrix::allprojectstexts
