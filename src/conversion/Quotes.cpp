#include "conversion/Quotes.h"

#include "conversion/HtmlTree.h"
#include "conversion/MarkupTexts.h"

#include <string_view>
#include <utility>
#include <vector>

namespace lotrix::marketplace {

namespace {

// Appends up to `limit` bytes of the text below `node`, ending on a whole
// character; true when the text goes on past them.
bool appendQuote(const GumboNode* node, std::string& quote, std::size_t limit) {
    bool cut = false;
    std::vector<std::pair<const GumboNode*, unsigned>> stack{{node, 0}};
    while (!stack.empty() && quote.size() < limit) {
        auto& [top, next] = stack.back();
        if (top->type == GUMBO_NODE_TEXT || top->type == GUMBO_NODE_CDATA) {
            for (const char c : std::string_view(top->v.text.text)) {
                if (isHtmlBlank(c)) {
                    if (!quote.empty() && quote.back() != ' ') {
                        quote += ' ';
                    }
                } else if (quote.size() < limit ||
                           (static_cast<unsigned char>(c) & 0xC0U) == 0x80U) {
                    quote += c;
                } else {
                    cut = true;
                }
            }
            stack.pop_back();
        } else if (top->type == GUMBO_NODE_ELEMENT && next < top->v.element.children.length) {
            const GumboNode* child = childAt(top, next++);
            stack.emplace_back(child, 0);
        } else {
            stack.pop_back();
        }
    }
    return cut || (!stack.empty() && quote.size() >= limit);
}

} // namespace

std::string quoteOf(const GumboNode* node) {
    std::string quote;
    const bool cut = appendQuote(node, quote, kQuoteBytes);
    if (quote.ends_with(' ')) {
        quote.pop_back();
    }
    if (cut && !quote.empty()) {
        // Cut after a whole word, unless the words are too long for that.
        if (const auto space = quote.rfind(' ');
            space != std::string::npos && space > kQuoteBytes / 2) {
            quote.resize(space);
        }
        quote += texts::kCutQuote;
    }
    return quote;
}

} // namespace lotrix::marketplace
