/*
 * Fixed Polish sentences that tell the user how a command ended, grouped by what it acted on:
 * page, project, seller data, scheme, settings and preview. Most come in pairs, one for success
 * and one for failure, so a caller picks by the result it got. Only pageCopied builds its text,
 * because the noun after the number changes with the count.
 */
#pragma once

#include <cstddef>
#include <string>

namespace lotrix::status {

// The page put on the clipboard, with its length in characters.
std::string pageCopied(std::size_t characters);
inline constexpr const char* kPageRefused = "Nie utworzono strony.";

inline constexpr const char* kProjectSaved = "Zapisano projekt.";
inline constexpr const char* kProjectNotSaved = "Nie zapisano projektu.";
inline constexpr const char* kProjectLoaded = "Wczytano projekt.";
inline constexpr const char* kNoSavedProject = "Nie ma zapisanego projektu.";
inline constexpr const char* kProjectNotLoaded = "Nie wczytano projektu.";
inline constexpr const char* kNewProject = "Nowy projekt.";
// Ends in a colon and a space, so the caller must append the cause; shown alone it would read as
// cut off.
inline constexpr const char* kLastProjectNotOpened = "Nie otwarto ostatniego projektu: ";

inline constexpr const char* kSellerDataSaved = "Zapisano dane sprzedającego.";
inline constexpr const char* kSellerDataNotSaved = "Nie zapisano danych sprzedającego.";
inline constexpr const char* kSellerDataImported = "Wczytano dane sprzedającego.";
inline constexpr const char* kSellerDataNotImported = "Nie wczytano danych sprzedającego.";

inline constexpr const char* kSchemeSaved = "Zapisano schemat.";
inline constexpr const char* kSchemeNotSaved = "Nie zapisano schematu.";
inline constexpr const char* kSchemeImported = "Wczytano schemat.";
inline constexpr const char* kSchemeNotImported = "Nie wczytano schematu.";

inline constexpr const char* kSettingsSaved = "Zapisano ustawienia.";
inline constexpr const char* kSettingsNotSaved = "Nie zapisano ustawień.";

inline constexpr const char* kPreviewOpened = "Otwarto podgląd.";
inline constexpr const char* kPreviewFailed = "Nie otwarto podglądu.";

} // namespace lotrix::status
