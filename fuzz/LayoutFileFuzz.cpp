/*
 * Parses fuzz input into a form's layout flags, writes them as lines and requires a second form to
 * read the same flags.
 */
#include "FuzzInput.h"
#include "storage/DataFile.h"
#include "storage/LayoutFile.h"

#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    AuctionForm form;
    LayoutFile::parse(fuzz::fileText(data, size), form);
    std::vector<std::string> lines;
    for (const int flag : LayoutFile::flagsOf(std::as_const(form))) {
        fuzz::require(flag == 0 || flag == 1, "flags are 0 or 1");
        lines.emplace_back(datafile::flagText(flag));
    }
    AuctionForm again;
    // Starts from the opposite of the defaults: a default 0 begins as 1, so only the parse can
    // bring it back to 0.
    for (int* flag : LayoutFile::flagsOf(again)) {
        *flag = 1 - *flag;
    }
    LayoutFile::parse(datafile::joinLines(lines), again);
    fuzz::require(LayoutFile::flagsOf(std::as_const(again)) ==
                      LayoutFile::flagsOf(std::as_const(form)),
                  "saved flags read back");
    return 0;
}
