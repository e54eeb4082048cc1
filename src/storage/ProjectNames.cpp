/*
 * Turns an offer's name into a free file name: ProjectFile's proposal loses its extension, is cut
 * to the byte limit and is numbered until no existing name matches.
 */
#include "storage/ProjectNames.h"

#include "storage/ProjectFile.h"

#include <algorithm>
#include <cctype>

namespace lotrix {

namespace {

std::string folded(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// At most `bytes` bytes of a UTF-8 text, never half a character, without
// the trailing dots and blanks Windows drops.
std::string cut(std::string text, std::size_t bytes) {
    if (text.size() > bytes) {
        std::size_t end = bytes;
        // text[end] is the first byte dropped; a UTF-8 continuation byte there would split a
        // character. With a limit of 4, "abcł" (5 bytes) steps back to 3 and gives "abc".
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
    }
    // Runs after the cut, which can itself leave a blank or dot last.
    while (!text.empty() && (text.back() == ' ' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

} // namespace

std::string projectFileName(std::string_view offerName,
                            const std::vector<std::string>& existingNames) {
    const std::string extension = ProjectFile::kExtension;
    std::string proposed = ProjectFile::proposedFileName(offerName);
    const std::string stem = proposed.substr(0, proposed.size() - extension.size());
    const auto taken = [&](const std::string& name) {
        return std::any_of(existingNames.begin(), existingNames.end(),
                           [&](const std::string& e) { return folded(e) == folded(name); });
    };
    std::string name = cut(stem, kProjectNameBytes) + extension;
    for (int n = 2; taken(name); ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // Cuts the stem afresh, so suffixes do not pile up: " (2)" leaves it 116 bytes, " (10)"
        // 115.
        name = cut(stem, kProjectNameBytes - suffix.size()) + suffix + extension;
    }
    return name;
}

} // namespace lotrix
