#pragma once

// The findings of a description's blocks and fields; %s is a block's or a
// field's name, the second %s of kBrokenBlock why the file cannot be read.
namespace lotrix::marketplace::texts {

inline constexpr const char* kMissingBlock =
    "Nie ma bloku „%s”: utwórz go w oknie „Bloki…” albo usuń go z opisu.";
inline constexpr const char* kBrokenBlock = "Nie można odczytać bloku „%s”: %s.";
inline constexpr const char* kBlockInBlock =
    "Blok „%s” zawiera blok „%s”: blok nie może zawierać bloków; ta sekcja została pominięta.";
inline constexpr const char* kFieldWithoutValue =
    "Pole „%s” nie ma wartości: dodaj je do pól projektu.";
inline constexpr const char* kNotFieldName =
    "„%s” nie jest nazwą pola: nazwa to jedno słowo z liter, cyfr, „_” i „-”.";

} // namespace lotrix::marketplace::texts
