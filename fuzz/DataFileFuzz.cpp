/*
 * Splits decoded fuzz input into lines, joins them and splits the result again, and aborts unless
 * the second list equals the first.
 */
#include "FuzzInput.h"
#include "storage/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const std::string text = fuzz::fileText(data, size);
    const auto lines = datafile::splitLines(text);
    const std::string written = datafile::joinLines({lines.begin(), lines.end()});
    const auto again = datafile::splitLines(written);
    fuzz::require(again == lines, "written lines read back as they were");
    return 0;
}
