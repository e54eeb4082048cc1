#pragma once

#include <string_view>

namespace lotrix {

// The auction site puts its photo gallery where "<GALERIA>" stands.
inline constexpr std::string_view kGalleryMarker = "<GALERIA>";

// The marker as the main window's check box puts it into the description.
inline constexpr const char* kDescriptionGalleryMarker = "<br><br><tt><GALERIA></tt><br><br>";

// The marker as the text editor puts it into its generated code.
inline constexpr const char* kEditorGalleryMarker = "<br><tt><GALERIA></tt><br>";

// Whether the gallery is placed in this text, however the marker got there.
inline bool hasGalleryMarker(std::string_view text) {
    return text.find(kGalleryMarker) != std::string_view::npos;
}

} // namespace lotrix
