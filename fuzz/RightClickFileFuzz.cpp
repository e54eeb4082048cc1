/*
 * Parses fuzz input as a stored message, requires it to survive being put on one line and parsed
 * again, and checks that messageFor never returns nothing.
 */
#include "FuzzInput.h"
#include "storage/DataFile.h"
#include "storage/RightClickFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const std::string stored = RightClickFile::parse(fuzz::fileText(data, size));
    fuzz::require(RightClickFile::parse(datafile::oneLine(stored)) == stored,
                  "a saved message reads back whole");
    fuzz::require(!RightClickFile::messageFor(stored).empty(), "the page always has a message");
    return 0;
}
