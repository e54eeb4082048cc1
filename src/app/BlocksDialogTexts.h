/*
 * Holds the Polish wording for managing blocks shared between projects: labels, results and the
 * two questions asked before a change that reaches projects using the block. The numbered places
 * are tied to arguments by number, so a sentence may be reworded around them.
 */
#pragma once

// "Bloki…": the data directory's blocks; %1 a block's name, %2 a count.
namespace lotrix::blockstexts {

// The ampersand makes B the menu item's keyboard mnemonic.
inline constexpr const char* kMenuItem = "&Bloki…";
inline constexpr const char* kTitle = "Bloki";
inline constexpr const char* kIntro =
    "Blok to kilka sekcji opisu wspólnych dla wielu projektów: zmiana bloku zmienia każdy "
    "projekt, który go używa.";
inline constexpr const char* kNameLabel = "Nazwa:";
inline constexpr const char* kNew = "Nowy";
inline constexpr const char* kRename = "Zmień nazwę";
inline constexpr const char* kEdit = "Edytuj";
inline constexpr const char* kDelete = "Usuń";
inline constexpr const char* kClose = "Zamknij";
inline constexpr const char* kRow = "%1 — projekty, które go używają: %2";
inline constexpr const char* kExists = "Blok „%1” już jest.";
inline constexpr const char* kCreated = "Utworzono blok „%1”.";
// Both places are names here: %1 the old one, %2 the new one.
inline constexpr const char* kRenamed = "Zmieniono nazwę bloku „%1” na „%2”.";
inline constexpr const char* kDeleted = "Usunięto blok „%1”.";
inline constexpr const char* kNothingChosen = "Wybierz blok z listy.";
inline constexpr const char* kDeleteQuestion =
    "Blok „%1” jest używany w projektach: %2. Bez niego ich opisy będą miały błąd. Usunąć go?";
// The warning rests on projects finding a block by its name, so a rename cuts the link until the
// block is inserted again.
inline constexpr const char* kRenameQuestion =
    "Blok „%1” jest używany w projektach: %2. Pod nową nazwą nie znajdą go, dopóki nie wstawisz "
    "go w nich na nowo. Zmienić nazwę?";
inline constexpr const char* kDeleteAnswer = "Usuń";
inline constexpr const char* kRenameAnswer = "Zmień nazwę";
inline constexpr const char* kCancel = "Anuluj";

} // namespace lotrix::blockstexts
