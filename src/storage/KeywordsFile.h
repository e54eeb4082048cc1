#pragma once

#include "form/MessageSink.h"
#include "storage/DataFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace lotrix {

// slowa_kluczowe.txt: one keyword per line, in list order.
struct KeywordsFile {
    static constexpr const char* kFileName = "slowa_kluczowe.txt";

    // The keywords of a file's text; an empty line is an empty keyword.
    static std::vector<std::string> parse(std::string_view text);
    // Creates the file empty when missing, then reads it.
    static std::vector<std::string> load(const std::string& appDir,
                                         const datafile::Reading& reading);
    static bool save(const std::string& appDir, const std::vector<std::string>& keywords,
                     MessageSink& messages);

    // m_keywords of a list: each keyword followed by one blank.
    static std::string keywordsText(const std::vector<std::string>& keywords);
    // keywordsText of a file's text, made in the text's own buffer: no string
    // a keyword, however many lines the file has.
    static std::string keywordsTextOfFile(std::string text);
    // Creates the file empty when missing, then gives keywordsTextOfFile.
    static std::string loadKeywordsText(const std::string& appDir,
                                        const datafile::Reading& reading);
};

} // namespace lotrix
