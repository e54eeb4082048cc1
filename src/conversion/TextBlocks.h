#pragma once

#include "description/MarketplaceDescription.h"

#include <string>
#include <string_view>
#include <vector>

namespace lotrix::marketplace {

// A TEXT item as an editor holds it: blocks of the site's five kinds, each a
// row of plain text runs, bold or not.
struct TextRun {
    std::string text;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

struct TextBlock {
    enum class Kind { Heading1, Heading2, Paragraph, Bullet, Numbered };
    Kind kind = Kind::Paragraph;
    std::vector<TextRun> runs;
    bool operator==(const TextBlock&) const = default;
};

// The content in the allowed tags: each block its element, list items of one
// kind in a row one list, empty blocks left out; headings hold text only.
std::string textContentHtml(const std::vector<TextBlock>& blocks);

// The blocks of a TEXT item's content; content outside the allowed tags is
// brought into them first, as a paste is.
std::vector<TextBlock> textBlocks(std::string_view content);

// A paste into a TEXT item, in the allowed tags, with what it had that a TEXT
// item cannot hold (photos, links, tables' layout, hidden text).
struct Paste {
    std::vector<TextBlock> blocks;
    std::vector<LeftOut> leftOut;
    std::size_t photos = 0;
};
Paste pastedHtml(std::string_view html);
// Plain text: each line a paragraph, blank lines none.
Paste pastedText(std::string_view text);

} // namespace lotrix::marketplace
