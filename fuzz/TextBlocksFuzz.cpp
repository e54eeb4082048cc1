#include "FuzzInput.h"
#include "conversion/TextBlocks.h"
#include "description/MarketplaceChecker.h"

#include <array>
#include <string_view>

namespace {

using lotrix::marketplace::TextBlock;

// What a seller types: letters, Polish ones among them, blanks, and the
// characters HTML escapes.
constexpr std::array<std::string_view, 14> kPieces = {"a",  "Z",  "7",  "ł", "ó", "ź", " ",
                                                      "  ", "\t", "\n", "&", "<", ">", "\"'"};

// The input as blocks: a byte below 16 starts a block of a kind, one below
// 32 switches bold, any other adds a piece of text.
std::vector<TextBlock> blocksOf(std::string_view input) {
    std::vector<TextBlock> blocks;
    bool bold = false;
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 16 || blocks.empty()) {
            blocks.push_back({static_cast<TextBlock::Kind>(byte % 5), {}});
        }
        if (byte < 32) {
            bold = byte >= 16 ? !bold : bold;
            continue;
        }
        std::vector<lotrix::marketplace::TextRun>& runs = blocks.back().runs;
        if (runs.empty() || runs.back().bold != bold) {
            runs.push_back({{}, bold});
        }
        runs.back().text += kPieces[byte % kPieces.size()];
    }
    return blocks;
}

} // namespace

// Any text an editor holds, written in the site's tags, reads back as the
// same blocks and is written again byte for byte; the site takes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lotrix::marketplace;
    const std::string html = textContentHtml(blocksOf(lotrix::fuzz::inputBytes(data, size)));
    const std::vector<TextBlock> read = textBlocks(html);
    lotrix::fuzz::require(textContentHtml(read) == html, "the text reads back as written");
    lotrix::fuzz::require(textBlocks(textContentHtml(read)) == read, "the blocks read back");
    if (!html.empty()) {
        std::vector<Finding> findings;
        checkTextContent(html, "", findings);
        lotrix::fuzz::require(!hasError(findings), "the site takes the text");
    }
    return 0;
}
