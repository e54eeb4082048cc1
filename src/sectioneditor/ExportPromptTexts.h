#pragma once

// What the editor's "Eksportuj…" asks and says.
namespace lotrix::exportprompts {

// Filled with the number of photos.
inline constexpr const char* kDiskPhotosQuestion =
    "Opis pokazuje zdjęcia z dysku (%1). Allegro przyjmie go dopiero wtedy, gdy zostaną wysłane "
    "do zdjęć oferty. Wyślij opis do oferty albo zapisz go do dokończenia: plik Lotrixa ze "
    "zdjęciami z dysku, którego Allegro nie przyjmie, zanim zdjęcia nie zostaną wysłane.";
inline constexpr const char* kSaveToFinish = "Zapisz do dokończenia…";
inline constexpr const char* kToFinishCaption = "Zapisz opis do dokończenia";
inline constexpr const char* kToFinishFilter = "Opis Lotrixa do dokończenia (*.json)";
// Filled with the number of errors.
inline constexpr const char* kErrorsQuestion =
    "Opis ma błędy (%1), z którymi Allegro go nie przyjmie; są na liście „Uwagi”. Zapisać go "
    "mimo to?";
inline constexpr const char* kSaveAnyway = "Zapisz mimo to";
// Filled with the file.
inline constexpr const char* kSavedToFinish =
    "Opis do dokończenia zapisany: %1. Allegro przyjmie go po wysłaniu zdjęć z dysku do oferty.";

} // namespace lotrix::exportprompts
