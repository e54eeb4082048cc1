/*
 * Parses fuzz input as seller data, writes the form's lines and requires a second form filled from
 * them to give the same lines.
 */
#include "FuzzInput.h"
#include "storage/DataFile.h"
#include "storage/SellerDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    AuctionForm form;
    SellerDataFile::parse(fuzz::fileText(data, size), form);
    const auto lines = SellerDataFile::lines(form);
    AuctionForm again;
    SellerDataFile::parse(datafile::joinLines(lines), again);
    fuzz::require(SellerDataFile::lines(again) == lines, "saved seller data reads back");
    return 0;
}
