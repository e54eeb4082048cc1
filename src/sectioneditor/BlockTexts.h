/*
 * Holds the Polish captions and messages of block and field editing as plain character pointers;
 * the code that shows them turns them into Qt strings with qtText and puts names in for %1.
 */
#pragma once

// The editor's blocks and fields.
namespace lotrix::blocktexts {

inline constexpr const char* kInsertBlock = "Wstaw blok";
inline constexpr const char* kNoBlocks = "(brak bloków: utwórz je w oknie „Bloki…”)";
// Names a step of the undo history, so it reads as part of a longer caption and not as one of its
// own.
inline constexpr const char* kInserting = "wstawienie bloku";
inline constexpr const char* kEditBlock = "Edytuj blok";
// %1 the block's name.
inline constexpr const char* kBlockTitle = "Blok „%1” (wspólny dla projektów, tu tylko do odczytu)";
inline constexpr const char* kBlockRow = "Blok „%1”";
// Stands in place of the sections when the block's state is Missing; other failures show the
// reason they bring.
inline constexpr const char* kMissingBlockText = "Nie ma tego bloku w katalogu danych.";
// %1 the block's name.
inline constexpr const char* kBlockEditorTitle = "Blok „%1”";
inline constexpr const char* kSaveBlock = "Zapisz blok";
inline constexpr const char* kBlockSaved = "Zapisano blok „%1”.";
inline constexpr const char* kBlockNotSaved = "Nie zapisano bloku „%1”.";
inline constexpr const char* kUnsavedBlock =
    "Zmiany bloku „%1” nie są zapisane. Zapisać je przed zamknięciem?";
// The second of three answers when a block's editor closes; closeEvent goes by their order, not by
// their texts.
inline constexpr const char* kDropChanges = "Odrzuć zmiany";

inline constexpr const char* kFieldsGroup = "Pola projektu ({{nazwa}} w tekście)";
inline constexpr const char* kFieldName = "Nazwa";
inline constexpr const char* kFieldValue = "Wartość";
inline constexpr const char* kAddField = "Dodaj pole";
inline constexpr const char* kRemoveField = "Usuń pole";
inline constexpr const char* kNewFieldName = "pole";
// %1 the name refused.
inline constexpr const char* kNotFieldName =
    "„%1” nie jest nazwą pola: nazwa to jedno słowo z liter, cyfr, „_” i „-”.";
inline constexpr const char* kFieldTwice = "Pole „%1” już jest.";

} // namespace lotrix::blocktexts
