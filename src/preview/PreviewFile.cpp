#include "preview/PreviewFile.h"

#include "storage/DataFile.h"
#include "text/ScriptString.h"
#include "text/Utf8.h"

namespace lotrix {

namespace {

// Adds a CR only where none precedes the LF: "a\nb\r\nc" becomes "a\r\nb\r\nc", and a second pass
// changes nothing.
std::string withCrLf(std::string_view text) {
    std::string out;
    // Room for one added CR in every 16 characters; more of them only cost a reallocation.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out.push_back('\r');
        }
        out.push_back(text[i]);
    }
    return out;
}

} // namespace

std::string pictureScript(const PhotoDialogState& photos,
                          const std::array<std::string, kPhotoListSize>& editorPhotos) {
    std::string script = "<script>pictures_big = new Array(10);";
    const auto entry = [&script](int index, const std::string& url) {
        script +=
            "pictures_big[" + std::to_string(index) + "]=\"" + EscapeScriptString(url, '"') + "\";";
    };
    for (int i = 0; i < kPhotoListSize; ++i) {
        // Empty addresses are written here too, so each main index holds a string, while empty
        // editor slots below are skipped.
        entry(i, photos.m_photoUrls[i]);
    }
    // The text editor's photos come after the main list's.
    for (int i = 0; i < kPhotoListSize; ++i) {
        if (!editorPhotos[i].empty()) {
            entry(kPhotoListSize + i, editorPhotos[i]);
        }
    }
    script += "</script>";
    return script;
}

std::string previewFileContent(const AuctionForm& form, std::string_view page) {
    return std::string(utf8::kByteOrderMark) +
           pictureScript(form.m_photoDlg, form.m_editorPhotoUrls) + withCrLf(page);
}

std::string previewFilePath(const AuctionForm& form) {
    // The name is appended directly, so m_appDir must already end with a separator.
    return form.m_appDir + kPreviewFileName;
}

bool writePreviewFile(const AuctionForm& form, std::string_view page, MessageSink& messages) {
    return datafile::writeBytes(previewFilePath(form), previewFileContent(form, page), messages);
}

} // namespace lotrix
