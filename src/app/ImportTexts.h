/*
 * Holds the Polish window texts for fetching offers as project files and for replacing the open
 * project's description by an offer's. They are UTF-8 character strings, some with printf-style
 * places for values.
 */
#pragma once

// What "Pobierz z Allegro…" and "Pobierz opis z oferty" say in the window.
namespace lotrix::importtexts {

inline constexpr const char* kMenuItem = "Pobierz z Allegro…";
inline constexpr const char* kTitle = "Pobierz z Allegro";
inline constexpr const char* kSearchHint = "Szukaj w nazwach ofert";
inline constexpr const char* kAnyStatus = "Oferty w każdym stanie";
inline constexpr const char* kFind = "Szukaj";
inline constexpr const char* kName = "Nazwa";
inline constexpr const char* kId = "Numer";
inline constexpr const char* kState = "Stan";
inline constexpr const char* kOutcome = "Wynik";
inline constexpr const char* kReplace = "Zastąp projekty ofert, które już są w folderze projektów";
inline constexpr const char* kFetch = "Pobierz zaznaczone";
inline constexpr const char* kCancel = "Przerwij";
inline constexpr const char* kClose = "Zamknij";
inline constexpr const char* kSearching = "Wyszukiwanie ofert…";
// Such places are matched by position, so a new wording has to keep their number, kinds and order.
inline constexpr const char* kFound = "Ofert: %d. Zaznacz te, z których powstaną projekty.";
inline constexpr const char* kNothingChosen = "Zaznacz oferty do pobrania.";
inline constexpr const char* kNoFolder = "Nie można utworzyć folderu projektów %s.";
// With 2 and 5 this reads "Pobieranie: 2 z 5."
inline constexpr const char* kProgress = "Pobieranie: %d z %d.";
inline constexpr const char* kMade = "zapisano %s";
inline constexpr const char* kReplaced = "zastąpiono %s";
inline constexpr const char* kNotWritten = "nie zapisano %s: %s";
// Three numbers in a fixed order: saved, unchanged, failed.
inline constexpr const char* kCount = "Zapisane projekty: %d, bez zmian: %d, błędy: %d.";
inline constexpr const char* kCancelling = "Przerywanie po bieżącej ofercie…";
inline constexpr const char* kCancelled = "Przerwano po %d z %d.";

inline constexpr const char* kFetchMenuItem = "Pobierz opis z oferty";
// One literal in two pieces; the space before the break in the source keeps the words apart.
inline constexpr const char* kFetchQuestion =
    "Zastąpić opis projektu opisem oferty %s z Allegro?\n\nTej zmiany nie można cofnąć "
    "poleceniem Cofnij; plik projektu zmieni się dopiero przy zapisie.";
inline constexpr const char* kFetchReplace = "Zastąp opis";
inline constexpr const char* kFetchKeep = "Anuluj";
// The offer's number comes first, its name second, between Polish quotation marks that need no
// escaping.
inline constexpr const char* kFetched = "Opis projektu zastąpiono opisem oferty %s „%s”.";

} // namespace lotrix::importtexts
