#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"
#include "form/PhotoDialogState.h"

#include <string>
#include <string_view>

namespace lotrix {

inline constexpr const char* kPreviewFileName = "podglad.html";

// Defines the picture array that the auction site gives its pages, from the
// photo list and then the text editor's own list, so photos placed through
// either show in a local file. Each address is escaped as a script string,
// so none can end the script.
std::string pictureScript(const PhotoDialogState& photos,
                          const std::array<std::string, kPhotoListSize>& editorPhotos);

// podglad.html: a UTF-8 byte-order mark, so every browser decodes the
// Polish letters, then the picture script of the main photo dialog, then
// the page built from the form with its line breaks as CR LF. The page
// itself is not touched, so the clipboard sees the page alone.
std::string previewFileContent(const AuctionForm& form, std::string_view page);

std::string previewFilePath(const AuctionForm& form);

// Replaces podglad.html with the preview of the page. A file that cannot be
// written is reported through the sink; false then, and the old file stays
// as it was.
bool writePreviewFile(const AuctionForm& form, std::string_view page, MessageSink& messages);

} // namespace lotrix
