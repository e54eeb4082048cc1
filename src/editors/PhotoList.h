#pragma once

#include "form/PhotoDialogState.h"

#include <string>
#include <string_view>

namespace lotrix {

class MessageSink;

// A "file:///" address of a local file that a browser opens on every
// platform: on Windows backslashes become "/"; blanks, "%", "#", "?", double
// quotes, "<", ">", "&", control characters and (elsewhere) backslashes are
// percent-encoded; other characters, Polish letters included, stay.
std::string FileUrlFromPath(std::string_view path);

// Number of photos on the list: the entries are filled from position 0 up.
int photoCount(const PhotoDialogState& state);

// False, with a message, when the list already holds eight photos.
bool canAddPhoto(const PhotoDialogState& state, MessageSink& messages);

// Appends a chosen file to the list and makes it the photo address; returns
// its position. The list must not be full.
int AddPhotoFile(PhotoDialogState& state, std::string_view fullPath);

// The address of a listed photo becomes the photo address.
void selectPhoto(PhotoDialogState& state, int position);

// Empties the list, names and addresses alike, and the photo address.
void ClearPhotoList(PhotoDialogState& state);

// "Wstaw": builds m_photoHtml from the source and size chosen; `selected`
// is the list position chosen for a photo of the gallery. False, with a
// message, when there is nothing to insert.
bool InsertPhoto(PhotoDialogState& state, int selected, MessageSink& messages);

} // namespace lotrix
