#pragma once

#include <array>
#include <string>

namespace lotrix {

inline constexpr int kPhotoListSize = 8;

// Values of m_galleryPicturesUsed: a photo of the list is on the page, or not.
inline constexpr const char* kGalleryPicturesUsed = "tak";
inline constexpr const char* kGalleryPicturesUnused = "nie";

// The fields of one photo dialog, kept between its openings.
struct PhotoDialogState {
    int m_photoSource = 0; // 0 a web address, 1 a photo of the auction's own list
    int m_photoSize = 0;   // 0 original size, 1 a given width linked to the picture
    std::string m_photoWidth;
    std::string m_photoAddress;
    std::array<std::string, kPhotoListSize> m_photoUrls;
    std::array<std::string, kPhotoListSize> m_photoNames;
    std::string m_photoHtml;
    std::string m_galleryPicturesUsed;
    // The place of entry 0 in the page's picture array: the text editor's
    // list follows the main one, so its photos do not stand for the main
    // list's in the preview.
    int m_firstPicture = 0;
};

// The start values the main window gives its own photo dialog.
inline PhotoDialogState mainPhotoDialogStartState() {
    PhotoDialogState state;
    state.m_photoWidth = "700";
    state.m_galleryPicturesUsed = kGalleryPicturesUnused;
    return state;
}

// The text editor's own photo dialog: the main one's start values, its
// photos in the picture array after the main list's.
inline PhotoDialogState editorPhotoDialogStartState() {
    PhotoDialogState state = mainPhotoDialogStartState();
    state.m_firstPicture = kPhotoListSize;
    return state;
}

} // namespace lotrix
