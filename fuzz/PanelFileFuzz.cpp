/*
 * Parses fuzz input as a panel file, saves its code and place as two lines and requires both to
 * read back.
 */
#include "FuzzInput.h"
#include "storage/DataFile.h"
#include "storage/PanelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const PanelFile::Content content = PanelFile::parse(fuzz::fileText(data, size));
    fuzz::require(!content.place || (*content.place >= 0 && *content.place <= 3), "place 0 to 3");
    const std::string code = content.code.value_or("");
    // A missing place is saved as 0 and must read back as 0, not as missing.
    const int place = content.place.value_or(0);
    const std::string saved = datafile::joinLines({code, std::to_string(place)});
    const PanelFile::Content again = PanelFile::parse(saved);
    fuzz::require(again.place == place, "the saved place reads back");
    // Compares joined text, so a missing code and an empty one count as equal.
    fuzz::require(datafile::joinLines({again.code.value_or(""), std::to_string(place)}) == saved,
                  "a saved code reads back");
    return 0;
}
