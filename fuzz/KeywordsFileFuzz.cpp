/*
 * Parses fuzz input as a keywords file and checks that the list survives joining and parsing, and
 * that both ways of making the keyword text agree.
 */
#include "FuzzInput.h"
#include "storage/DataFile.h"
#include "storage/KeywordsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const std::string file = fuzz::fileText(data, size);
    const auto keywords = KeywordsFile::parse(file);
    fuzz::require(KeywordsFile::parse(datafile::joinLines(keywords)) == keywords,
                  "saved keywords read back");
    const std::string text = KeywordsFile::keywordsText(keywords);
    // back() may not be called on an empty string, so an empty list is tested for empty text
    // instead.
    fuzz::require(keywords.empty() ? text.empty() : text.back() == ' ',
                  "keyword text ends in a blank");
    fuzz::require(KeywordsFile::keywordsTextOfFile(file) == text,
                  "the file's keyword text made in place is the list's");
    return 0;
}
