/*
 * Parses fuzz input as a snapshot and requires the lines made from the form to give the same lines
 * after another parse. Lines are compared rather than forms, so only what a snapshot stores
 * counts.
 */
#include "FuzzInput.h"
#include "storage/DataFile.h"
#include "storage/ProjectSnapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const auto keywords = [] { return std::string("k "); };
    AuctionForm form;
    ProjectSnapshot::parse(fuzz::fileText(data, size), form, keywords);
    const auto lines = ProjectSnapshot::lines(form);
    fuzz::require(lines.size() > ProjectSnapshot::kFixedLines,
                  "a snapshot has more lines than its fixed ones");
    AuctionForm again;
    ProjectSnapshot::parse(datafile::joinLines(lines), again, keywords);
    fuzz::require(ProjectSnapshot::lines(again) == lines, "a saved snapshot loads back");
    return 0;
}
