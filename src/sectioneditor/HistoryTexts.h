#pragma once

// The editor's history: its buttons and the names of its steps, as the
// buttons show them ("Cofnij: przeniesienie sekcji").
namespace lotrix::historytexts {

inline constexpr const char* kUndo = "Cofnij";
inline constexpr const char* kRedo = "Ponów";
// Filled with the step's name.
inline constexpr const char* kUndoStep = "Cofnij: %1";
inline constexpr const char* kRedoStep = "Ponów: %1";

inline constexpr const char* kTyping = "pisanie";
inline constexpr const char* kFormatting = "zmiana formatu";
inline constexpr const char* kPasting = "wklejenie";
inline constexpr const char* kAdding = "dodanie sekcji";
inline constexpr const char* kMoving = "przeniesienie sekcji";
inline constexpr const char* kDuplicating = "powielenie sekcji";
inline constexpr const char* kRemoving = "usunięcie sekcji";
inline constexpr const char* kLayoutChange = "zmiana układu sekcji";
inline constexpr const char* kPhotoChange = "zmiana zdjęcia";
inline constexpr const char* kRecreating = "utworzenie opisu z formularza";

} // namespace lotrix::historytexts
