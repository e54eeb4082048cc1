/*
 * Walks a parsed page for its style elements, cuts their text into rules and gathers the class
 * names whose rule hides text. The names form a set that the caller keeps and hands back with an
 * element's class attribute. Names are lowercased on both sides, so the two must go on using the
 * same lowerText. Rules only add to the set: a later rule that shows a class again does not take
 * it out.
 */
#include "conversion/StyleSheets.h"

#include "conversion/HtmlTree.h"
#include "conversion/InlineStyle.h"
#include "description/HtmlText.h"

#include <string_view>
#include <vector>

namespace lotrix::marketplace {

namespace {

std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && isHtmlBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isHtmlBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A comment left open runs to the end of the sheet, so the text after it is dropped.
std::string withoutComments(std::string_view css) {
    std::string out;
    for (std::size_t i = 0; i < css.size();) {
        if (css.substr(i, 2) == "/*") {
            const std::size_t end = css.find("*/", i + 2);
            i = end == std::string_view::npos ? css.size() : end + 2;
            out += ' ';
        } else {
            out += css[i++];
        }
    }
    return out;
}

// The views below point into this local copy, so it has to outlive the loop. A rule without its
// closing brace ends the reading; names found before it stay.
void readSheet(std::string_view css, std::unordered_set<std::string>& hidden) {
    const std::string text = withoutComments(css);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t open = rest.find('{');
        // Searching from the opening brace keeps a stray "}" before it from giving a negative body
        // length.
        const std::size_t close = rest.find('}', open == std::string_view::npos ? 0 : open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            return;
        }
        const std::string_view selectors = rest.substr(0, open);
        const InlineStyle style =
            readInlineStyle(rest.substr(open + 1, close - open - 1), kDefaultFontPx);
        rest.remove_prefix(close + 1);
        // An unset visibility counts as shown, and an unset font size hides nothing.
        const bool hides = style.displayNone || !style.visible.value_or(true) ||
                           (style.fontPx && *style.fontPx < 1);
        if (!hides) {
            continue;
        }
        std::string_view list = selectors;
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            const std::string_view selector = trimmedBlanks(list.substr(0, comma));
            // Without the test for npos, npos + 1 would wrap to 0 and the loop would never end on
            // the last selector.
            list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
            const std::size_t dot = selector.find('.');
            if (dot == std::string_view::npos) {
                continue;
            }
            const std::string_view name = selector.substr(dot + 1);
            // "p.ukryj" gives "ukryj" and passes; "div .a", ".a.b" and ".a:hover" fail, since they
            // hide only in some places or states.
            const bool simple =
                !name.empty() && name.find_first_of(" .#:[>+~*") == std::string_view::npos &&
                selector.substr(0, dot).find_first_of(" .#:[>+~*") == std::string_view::npos;
            if (simple) {
                hidden.insert(lowerText(name));
            }
        }
    }
}

} // namespace

// The root must be an element: a document node gives an empty set.
std::unordered_set<std::string> hiddenClasses(const GumboNode* root) {
    std::unordered_set<std::string> hidden;
    std::vector<const GumboNode*> stack{root};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT) {
            continue;
        }
        const GumboElement& element = node->v.element;
        for (unsigned i = 0; i < element.children.length; ++i) {
            const GumboNode* child = childAt(node, i);
            if (element.tag == GUMBO_TAG_STYLE && child->type == GUMBO_NODE_TEXT) {
                readSheet(child->v.text.text, hidden);
            } else {
                stack.push_back(child);
            }
        }
    }
    return hidden;
}

bool hasHiddenClass(std::string_view classes, const std::unordered_set<std::string>& hidden) {
    while (!classes.empty()) {
        while (!classes.empty() && isHtmlBlank(classes.front())) {
            classes.remove_prefix(1);
        }
        std::size_t end = 0;
        while (end < classes.size() && !isHtmlBlank(classes[end])) {
            ++end;
        }
        // Trailing blanks leave an empty name here, which is no class.
        if (end > 0 && hidden.count(lowerText(classes.substr(0, end))) != 0) {
            return true;
        }
        classes.remove_prefix(end);
    }
    return false;
}

} // namespace lotrix::marketplace
