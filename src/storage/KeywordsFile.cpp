#include "storage/KeywordsFile.h"

#include "storage/DataFile.h"

#include <cstring>

namespace lotrix {

std::vector<std::string> KeywordsFile::parse(std::string_view text) {
    const std::vector<std::string_view> lines = datafile::splitLines(text);
    return {lines.begin(), lines.end()};
}

std::vector<std::string> KeywordsFile::load(const std::string& appDir,
                                            const datafile::Reading& reading) {
    return datafile::loadLines(appDir + kFileName, reading);
}

bool KeywordsFile::save(const std::string& appDir, const std::vector<std::string>& keywords,
                        MessageSink& messages) {
    return datafile::writeLines(appDir + kFileName, keywords, messages);
}

std::string KeywordsFile::keywordsText(const std::vector<std::string>& keywords) {
    std::string text;
    for (const std::string& keyword : keywords) {
        text += keyword;
        text += ' ';
    }
    return text;
}

std::string KeywordsFile::keywordsTextOfFile(std::string text) {
    const std::string_view end = datafile::lineEndOf(text);
    std::size_t to = 0;
    std::size_t start = 0;
    // The blank after a last line without its end makes the text longer.
    const std::size_t size = text.size();
    // Each line moves to the front and its line end becomes the blank; the
    // write never passes the read, since a line end is at least one byte.
    while (start < size) {
        const std::string_view line = datafile::nextLine(text, end, start);
        std::memmove(text.data() + to, line.data(), line.size());
        to += line.size();
        if (to == size) {
            text.push_back(' ');
            ++to;
        } else {
            text[to++] = ' ';
        }
    }
    text.resize(to);
    return text;
}

std::string KeywordsFile::loadKeywordsText(const std::string& appDir,
                                           const datafile::Reading& reading) {
    return keywordsTextOfFile(datafile::loadText(appDir + kFileName, reading));
}

} // namespace lotrix
