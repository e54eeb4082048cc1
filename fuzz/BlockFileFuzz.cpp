/*
 * Parses arbitrary bytes as a block and checks that a reason is present exactly when the outcome
 * is Broken. An accepted block is then written, parsed and written again, and both writings must
 * match.
 */
#include "FuzzInput.h"
#include "storage/BlockFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const blocks::Read read = blocks::parse(fuzz::inputBytes(data, size));
    fuzz::require(read.outcome != blocks::Read::Outcome::Missing, "bytes are never a missing file");
    fuzz::require((read.outcome == blocks::Read::Outcome::Broken) == !read.reason.empty(),
                  "a broken block says why, a read one does not");
    if (read.outcome != blocks::Read::Outcome::Read) {
        return 0;
    }
    // The comparison starts from this first writing, not from the input, so input whose layout
    // text() would not reproduce still passes.
    const std::string text = blocks::text(read.sections);
    const blocks::Read again = blocks::parse(text);
    fuzz::require(again.outcome == blocks::Read::Outcome::Read, "a saved block opens");
    fuzz::require(blocks::text(again.sections) == text, "a saved block loads back");
    return 0;
}
