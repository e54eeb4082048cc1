/*
 * Holds the Polish texts of a run over many projects, as patterns whose placeholders are filled in
 * order. A reworded text must keep their number, order and kind.
 */
#pragma once

// What publishing many projects at once says of each and of all.
namespace lotrix::publish::texts {

inline constexpr const char* kNoOffer = "bez numeru oferty, pominięto";
// The offer comes first, then the name of the earlier project that has it.
inline constexpr const char* kSameOffer =
    "oferta %s jest już w projekcie %s tego wysyłania, więc ten projekt nie został wysłany";
inline constexpr const char* kProjectUnreadable = "nie wczytano projektu, nic nie wysłano";
inline constexpr const char* kUnchanged = "bez zmian";
inline constexpr const char* kSentTo = "wysłano do oferty %s";
// The second value is the last text the job said.
inline constexpr const char* kNotSent = "nie wysłano do oferty %s: %s";
inline constexpr const char* kRecordNotKept =
    "wysłano do oferty %s, ale projekt nie zapamiętał tego i następnym razem zostanie wysłany "
    "ponownie";
inline constexpr const char* kAllCount = "Wysłano: %d, bez zmian: %d, pominięto: %d, błędy: %d.";
inline constexpr const char* kPhotoGone =
    "Zdjęcia %s nie ma już na Allegro; zostanie wysłane ponownie.";

} // namespace lotrix::publish::texts
