#include "FuzzInput.h"
#include "storage/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const auto lines = datafile::splitLines(fuzz::fileText(data, size));
    const auto again = datafile::splitLines(datafile::joinLines(lines));
    fuzz::require(again == lines, "written lines read back as they were");
    return 0;
}
