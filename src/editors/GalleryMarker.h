#pragma once

#include <string_view>

namespace lotrix {

// The auction site puts its photo gallery where "<GALERIA>" stands.
inline constexpr std::string_view kGalleryMarker = "<GALERIA>";

// The marker as the main window's check box puts it into the description.
inline constexpr const char* kDescriptionGalleryMarker = "<br><br><tt><GALERIA></tt><br><br>";

// The marker as the text editor puts it into its generated code.
inline constexpr const char* kEditorGalleryMarker = "<br><tt><GALERIA></tt><br>";

} // namespace lotrix
