#pragma once

#include <string>
#include <string_view>

namespace lotrix {

// A value for an HTML attribute: "&", double and single quotes, "<" and ">"
// written as references, so that it cannot end a quoted attribute of either
// kind nor open a tag.
std::string EscapeAttribute(std::string_view text);

// A value for the text of an element: "&", "<" and ">" written as
// references, so that it cannot open a tag or a comment.
std::string EscapeText(std::string_view text);

// The same escapes appended to `out`, for builders of long texts.
void appendEscapedAttribute(std::string& out, std::string_view text);
void appendEscapedText(std::string& out, std::string_view text);

} // namespace lotrix
