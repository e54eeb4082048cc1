#include "conversion/MarketplaceView.h"

#include "conversion/HtmlParse.h"
#include "description/HtmlText.h"
#include "description/MarketplaceTexts.h"
#include "text/HtmlEscapes.h"

#include <charconv>
#include <gumbo.h>

namespace lotrix::marketplace {

namespace {

std::string imagePlaceholder(const std::string& url) {
    return "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"24\" "
           "bgcolor=\"#eeeeee\"><tr><td align=\"center\">" +
           std::string(texts::kImagePlaceholder) + "<br>" + EscapeText(url) + "</td></tr></table>";
}

void appendPlain(const GumboNode* node, std::string& text, const char*& listMark, int& number) {
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
        text += node->v.text.text;
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT) {
        return;
    }
    const GumboTag tag = node->v.element.tag;
    const char* outerMark = listMark;
    if (tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) {
        listMark = tag == GUMBO_TAG_UL ? "• " : nullptr;
        number = 0;
    } else if (tag == GUMBO_TAG_LI) {
        text += listMark != nullptr ? listMark : std::to_string(++number) + ". ";
    }
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        appendPlain(static_cast<const GumboNode*>(children.data[i]), text, listMark, number);
    }
    if (tag == GUMBO_TAG_H1 || tag == GUMBO_TAG_H2 || tag == GUMBO_TAG_P) {
        // Blocks stand a line apart; the paragraphs of a list item on lines of their own.
        const bool inItem = node->parent->v.element.tag == GUMBO_TAG_LI;
        text += inItem ? "\n" : "\n\n";
    } else if (tag == GUMBO_TAG_LI && !text.ends_with('\n')) {
        text += "\n";
    } else if (tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) {
        text += "\n";
        listMark = outerMark;
    }
}

} // namespace

std::string previewHtml(const MarketplaceDescription& description) {
    std::string html;
    for (const Section& section : description.sections) {
        html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"6\"><tr>";
        const char* width = section.items.size() == 2 ? "50%" : "100%";
        for (const Item& item : section.items) {
            html += std::string("<td valign=\"top\" width=\"") + width + "\">";
            html += item.type == Item::Type::Text ? item.value : imagePlaceholder(item.value);
            html += "</td>";
        }
        html += "</tr></table>";
    }
    return html;
}

std::string clipboardHtml(const std::vector<Section>& sections) {
    std::string html;
    for (const Section& section : sections) {
        for (const Item& item : section.items) {
            if (item.type == Item::Type::Text) {
                html += item.value;
            }
        }
    }
    return html;
}

std::string clipboardText(const std::vector<Section>& sections) {
    const std::string html = clipboardHtml(sections);
    const HtmlParse parse(html);
    std::string text;
    const char* listMark = nullptr;
    int number = 0;
    appendPlain(parse.root(), text, listMark, number);
    while (text.ends_with('\n')) {
        text.pop_back();
    }
    return text;
}

} // namespace lotrix::marketplace
