#include "FuzzInput.h"
#include "text/JsonReader.h"

#include <variant>

// Any bytes as a JSON text: read within the limits or refused with a place
// in the text, and what is read reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix;
    const std::string input = fuzz::inputBytes(data, size);
    json::Limits limits;
    limits.maxDepth = 8;
    const auto read = json::read(input, limits);
    if (const auto* refusal = std::get_if<json::Refusal>(&read)) {
        fuzz::require(refusal->byte <= input.size(), "the refusal is within the text");
        fuzz::require(!refusal->reason.empty(), "the refusal says why");
        return 0;
    }
    const std::string written = std::get<json::Tree>(read).dump();
    const auto again = json::read(written, limits);
    fuzz::require(std::holds_alternative<json::Tree>(again), "a written tree reads again");
    fuzz::require(std::get<json::Tree>(again).dump() == written, "a written tree reads back");
    return 0;
}
