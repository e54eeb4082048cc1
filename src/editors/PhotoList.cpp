#include "editors/PhotoList.h"

#include "form/MessageSink.h"
#include "text/HtmlEscapes.h"

namespace lotrix {

namespace {

// On Windows the backslash separates folders; elsewhere it is a character
// of the file name.
#ifdef _WIN32
constexpr bool kBackslashSeparates = true;
#else
constexpr bool kBackslashSeparates = false;
#endif

// The unsigned parameter keeps c >> 4 within 0 to 15, so both lookups stay inside the digit table:
// 0x0A gives "%0A".
std::string percentEncoded(unsigned char c) {
    static constexpr const char* digits = "0123456789ABCDEF";
    return {'%', digits[c >> 4], digits[c & 0x0F]};
}

} // namespace

std::string FileUrlFromPath(std::string_view path) {
    std::string url = "file:///";
    url.reserve(url.size() + path.size() + path.size() / 4);
    std::size_t start = 0;
    if (!path.empty() && (path.front() == '/' || (kBackslashSeparates && path.front() == '\\'))) {
        start = 1;
    }
    for (std::size_t i = start; i < path.size(); ++i) {
        switch (path[i]) {
        case '\\':
            url += kBackslashSeparates ? "/" : "%5C";
            break;
        case ' ':
            url += "%20";
            break;
        // Without this a file really named "a%20b.jpg" would be read back as "a b.jpg"; it becomes
        // "a%2520b.jpg".
        case '%':
            url += "%25";
            break;
        case '#':
            url += "%23";
            break;
        case '?':
            url += "%3F";
            break;
        // A quote or a control character would end the quoted address in the
        // preview's picture script and in the photo's src attribute.
        case '"':
            url += "%22";
            break;
        // Markup characters, so the address is safe in any HTML context.
        case '<':
            url += "%3C";
            break;
        case '>':
            url += "%3E";
            break;
        case '&':
            url += "%26";
            break;
        default:
            // Where char is signed, the bytes of Polish letters are negative; without the cast
            // they would count as below 0x20 and be encoded.
            if (static_cast<unsigned char>(path[i]) < 0x20 || path[i] == 0x7F) {
                url += percentEncoded(static_cast<unsigned char>(path[i]));
            } else {
                url += path[i];
            }
        }
    }
    return url;
}

int photoCount(const PhotoDialogState& state) {
    int count = 0;
    for (const std::string& name : state.m_photoNames) {
        if (!name.empty()) {
            ++count;
        }
    }
    return count;
}

bool canAddPhoto(const PhotoDialogState& state, MessageSink& messages) {
    if (photoCount(state) >= kPhotoListSize) {
        messages.show(kProgramCaption, "Do listy można dodać tylko 8 zdjęć.");
        return false;
    }
    return true;
}

int AddPhotoFile(PhotoDialogState& state, std::string_view fullPath) {
    // Taken before anything is written, the count is the first free index. On a full list it would
    // point past the last slot, so canAddPhoto has to come first.
    const int position = photoCount(state);
    const std::string url = FileUrlFromPath(fullPath);
    const std::size_t slash = fullPath.find_last_of("/\\");
    const std::string_view fileName =
        slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1);
    const auto entry = static_cast<std::size_t>(position);
    state.m_photoAddress = url;
    state.m_photoUrls[entry] = url;
    // The third file, "dog.jpg", is stored as "3. dog.jpg". The number also keeps the entry from
    // being empty, which photoCount relies on.
    state.m_photoNames[entry] = std::to_string(position + 1) + ". " + std::string(fileName);
    return position;
}

void selectPhoto(PhotoDialogState& state, int position) {
    // A position off the list leaves the current address as it is; a free slot on the list empties
    // it.
    if (position >= 0 && position < kPhotoListSize) {
        state.m_photoAddress = state.m_photoUrls[static_cast<std::size_t>(position)];
    }
}

void ClearPhotoList(PhotoDialogState& state) {
    for (std::size_t i = 0; i < state.m_photoUrls.size(); ++i) {
        state.m_photoUrls[i].clear();
        state.m_photoNames[i].clear();
    }
    state.m_photoAddress.clear();
}

namespace {

bool insertWebPhoto(PhotoDialogState& state, MessageSink& messages) {
    if (state.m_photoAddress.empty()) {
        messages.show("Informacja", "Podaj adres do obrazka.");
        return false;
    }
    const std::string address = EscapeAttribute(state.m_photoAddress);
    // Size 0 shows the picture alone; any other value shows it at the given width, as a link that
    // opens the same address in a new window.
    if (state.m_photoSize == 0) {
        state.m_photoHtml = "<p align=\"center\"><img src=\"" + address + "\"></p>";
    } else {
        state.m_photoHtml = "<p align=\"center\"><A TARGET=\"_blank\" href=\"" + address +
                            "\"><img src=\"" + address + "\" width=\"" +
                            EscapeAttribute(state.m_photoWidth) + "\"></A></p>";
    }
    return true;
}

bool insertGalleryPhoto(PhotoDialogState& state, int selected, MessageSink& messages) {
    const int count = photoCount(state);
    if (count == 0) {
        messages.show(kProgramCaption, "Na liście nie ma żadnych zdjęć.");
        return false;
    }
    // With no entry chosen, the first one stands rather than an index off the list.
    const int index = selected >= 0 && selected < count ? selected : 0;
    state.m_photoAddress = state.m_photoUrls[static_cast<std::size_t>(index)];
    // The quotes close and reopen the script's string, so the address is looked up when the page
    // runs. With m_firstPicture 2 and index 1 this is '+pictures_big[3]+'.
    const std::string picture =
        "'+pictures_big[" + std::to_string(state.m_firstPicture + index) + "]+'";
    if (state.m_photoSize == 0) {
        state.m_photoHtml = "<p align=center><script>document.write('<img border=\"0\" src=\"" +
                            picture + "\">');</script></p>";
    } else {
        state.m_photoHtml = "<p align=center><script>document.write('<A TARGET=\"_blank\" href=\"" +
                            picture + "\"><img border=\"0\" src=\"" + picture + "\" width=\"" +
                            EscapeAttribute(state.m_photoWidth) + "\"></A>');</script></p>";
    }
    // Reached only when the list has a photo, so a refused insert leaves the mark unchanged.
    state.m_galleryPicturesUsed = kGalleryPicturesUsed;
    return true;
}

} // namespace

bool InsertPhoto(PhotoDialogState& state, int selected, MessageSink& messages) {
    if (state.m_photoSource == 0) {
        return insertWebPhoto(state, messages);
    }
    return insertGalleryPhoto(state, selected, messages);
}

} // namespace lotrix
