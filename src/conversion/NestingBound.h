#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lotrix::marketplace {

// Deeper than the site's editor or any pasted page ever nests.
inline constexpr std::size_t kMaxNesting = 200;

// The HTML with every tag that would open an element deeper than
// `maxDepth` levels (and its end tag) replaced by a blank, so the parser
// never builds a deeper tree; their text stays. Nothing when no tag had to
// go. One pass, each tag in time bounded by `maxDepth`.
//
// The parser's own searches of its open elements and its recursive freeing
// grow with the depth, so the depth is bounded before it ever sees the text.
std::optional<std::string> boundNesting(std::string_view html, std::size_t maxDepth = kMaxNesting);

} // namespace lotrix::marketplace
