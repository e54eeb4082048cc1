#pragma once

// The preview's choice of the page it shows.
namespace lotrix::previewtexts {

inline constexpr const char* kPreviewFor = "Podgląd:";
inline constexpr const char* kComputer = "Komputer";
inline constexpr const char* kPhone = "Telefon";

} // namespace lotrix::previewtexts
