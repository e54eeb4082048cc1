/*
 * Tells JPEG, PNG and WebP apart by their leading bytes alone, and gives an empty string for other
 * content.
 */
#include "publish/PublishServices.h"

namespace lotrix::publish {

std::string uploadMediaType(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8\xFF")) {
        return "image/jpeg";
    }
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) {
        return "image/png";
    }
    // The four bytes between RIFF and WEBP hold the size, so they are skipped.
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") {
        return "image/webp";
    }
    return {};
}

} // namespace lotrix::publish
