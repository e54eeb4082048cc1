#include "storage/KeywordsFile.h"

#include "storage/DataFile.h"

namespace lotrix {

std::vector<std::string> KeywordsFile::parse(std::string_view text) {
    return datafile::splitLines(text);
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

} // namespace lotrix
