#include "FuzzInput.h"
#include "storage/DataFile.h"
#include "storage/KeywordsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const auto keywords = KeywordsFile::parse(fuzz::fileText(data, size));
    fuzz::require(KeywordsFile::parse(datafile::joinLines(keywords)) == keywords,
                  "saved keywords read back");
    const std::string text = KeywordsFile::keywordsText(keywords);
    fuzz::require(keywords.empty() ? text.empty() : text.back() == ' ',
                  "keyword text ends in a blank");
    return 0;
}
