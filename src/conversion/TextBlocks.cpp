/*
 * Reads HTML or plain text into a TEXT item's blocks and writes blocks back as HTML. Both ways in
 * end in pastedHtml: plain text is escaped into markup first, the markup goes through the
 * marketplace conversion, and the texts that come out are joined, parsed and walked into blocks.
 * The walk keeps blanks as it finds them; they are tidied when textContentHtml writes. Photos and
 * what was left out are reported beside the blocks.
 */
#include "conversion/TextBlocks.h"

#include "conversion/HtmlParse.h"
#include "conversion/MarketplaceConverter.h"
#include "description/HtmlText.h"
#include "description/MarketplaceTexts.h"
#include "text/HtmlEscapes.h"

#include <algorithm>
#include <gumbo.h>

namespace lotrix::marketplace {

namespace {

using Kind = TextBlock::Kind;

// ASCII blanks only: the bytes of a no-break space do not match, so it stays in the text as a
// character.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The runs as the site shows them: blanks within a block one space, none at
// its ends, bold only where the block's kind allows it, and a space at the
// edge of bold outside it. Written so, a text reads back as it was written.
std::vector<TextRun> shownRuns(const std::vector<TextRun>& runs, bool boldAllowed) {
    // `space` is a blank seen but not yet written. It carries over from run to run, so "a "
    // followed by " b" gets one space, and one still waiting at the end is dropped.
    std::vector<TextRun> shown;
    bool space = false;
    for (const TextRun& run : runs) {
        const bool bold = boldAllowed && run.bold;
        for (const char c : run.text) {
            if (isBlank(c)) {
                space = !shown.empty();
                continue;
            }
            if (shown.empty() || shown.back().bold != bold) {
                // The waiting space goes to whichever side is not bold. Plain "a" then bold " b"
                // gives "a " and "b"; bold "a " then plain "b" leaves it waiting, and it opens the
                // new run as " b". `space` is set only once `shown` has a run, so back() exists
                // here.
                if (space && !shown.back().bold) {
                    shown.back().text += ' ';
                    space = false;
                }
                shown.push_back({{}, bold});
            }
            if (space) {
                shown.back().text += ' ';
                space = false;
            }
            shown.back().text += c;
        }
    }
    return shown;
}

// Expects the output of shownRuns, where neighbouring runs differ in bold; otherwise </b><b> would
// appear between them.
std::string runsHtml(const std::vector<TextRun>& runs) {
    std::string html;
    for (const TextRun& run : runs) {
        if (run.bold) {
            html += "<b>";
        }
        appendEscapedText(html, run.text);
        if (run.bold) {
            html += "</b>";
        }
    }
    return html;
}

// Walks the converter's output, which holds the allowed tags only.
class BlockReader {
public:
    explicit BlockReader(std::vector<TextBlock>& out) : m_out(out) {}

    // `root` must be an element, as its children are read without a check of its type. The stack
    // is kept by hand, so deep nesting does not use up the call stack.
    void read(const GumboNode* root) {
        struct Frame {
            const GumboNode* node;
            unsigned next = 0;
        };
        std::vector<Frame> stack{{root}};
        while (!stack.empty()) {
            Frame& top = stack.back();
            const GumboVector& children = top.node->v.element.children;
            if (top.next >= children.length) {
                leave(top.node->v.element.tag);
                stack.pop_back();
                continue;
            }
            // `next` moves on before the push below, which may reallocate the stack and leave
            // `top` dangling; `top` is not used after it.
            const auto* child = static_cast<const GumboNode*>(children.data[top.next++]);
            if (child->type == GUMBO_NODE_ELEMENT) {
                enter(child->v.element.tag);
                stack.push_back({child});
            } else if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE) {
                // Whitespace nodes count as text, or the words of "<b>a</b> <b>b</b>" would run
                // together.
                text(child->v.text.text);
            }
        }
    }

private:
    void enter(GumboTag tag) {
        switch (tag) {
        case GUMBO_TAG_H1:
            start(Kind::Heading1);
            break;
        case GUMBO_TAG_H2:
            start(Kind::Heading2);
            break;
        case GUMBO_TAG_UL:
            m_list = Kind::Bullet;
            break;
        case GUMBO_TAG_OL:
            m_list = Kind::Numbered;
            break;
        case GUMBO_TAG_LI:
            start(m_list);
            m_inItem = true;
            // Paragraphs outside items set this flag too, so each item clears it. The item's block
            // is already started, so its first <p> fills that block and a second starts another:
            // <li><p>a</p><p>b</p></li> gives two blocks.
            m_itemHasParagraph = false;
            break;
        case GUMBO_TAG_P:
            // The paragraphs of one list item become items of their own.
            if (!m_inItem) {
                start(Kind::Paragraph);
            } else if (m_itemHasParagraph) {
                start(m_list);
            }
            m_itemHasParagraph = true;
            break;
        case GUMBO_TAG_B:
            // A depth rather than a flag: the end of a nested <b> leaves the outer one in force.
            ++m_bold;
            break;
        default:
            break;
        }
    }

    void leave(GumboTag tag) {
        if (tag == GUMBO_TAG_B) {
            --m_bold;
        } else if (tag == GUMBO_TAG_LI) {
            m_inItem = false;
        } else if (tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) {
            m_list = Kind::Bullet;
        }
    }

    void start(Kind kind) { m_out.push_back({kind, {}}); }

    // Text joins the last block started, even when its element has closed. Blanks between two
    // elements so land at the end of the earlier block, where shownRuns drops them.
    void text(const char* text) {
        if (m_out.empty()) {
            start(Kind::Paragraph);
        }
        std::vector<TextRun>& runs = m_out.back().runs;
        const bool bold = m_bold > 0;
        // Neighbouring text nodes of the same weight share one run.
        if (runs.empty() || runs.back().bold != bold) {
            runs.push_back({{}, bold});
        }
        runs.back().text += text;
    }

    std::vector<TextBlock>& m_out;
    Kind m_list = Kind::Bullet;
    bool m_inItem = false;
    bool m_itemHasParagraph = false;
    int m_bold = 0;
};

std::vector<TextBlock> blocksOfAllowedHtml(const std::string& html) {
    std::vector<TextBlock> blocks;
    const HtmlParse parse(html);
    // The runs copy their text, so the blocks do not depend on the parse once this returns.
    BlockReader(blocks).read(parse.root());
    return blocks;
}

// The pasted markup as the description of a form that holds nothing else,
// so the conversion's findings are the paste's own.
MarketplaceDescription converted(std::string_view html) {
    AuctionForm form;
    form.m_mainHeader.clear();
    form.m_descHeader.clear();
    form.m_description = std::string(html);
    form.m_askSeller = 0;
    form.m_insertGallery = 1; // a gallery only where the paste marks it
    return convertForMarketplace(form);
}

} // namespace

std::string textContentHtml(const std::vector<TextBlock>& blocks) {
    std::string html;
    const char* openList = nullptr;
    for (const TextBlock& block : blocks) {
        const bool heading = block.kind == Kind::Heading1 || block.kind == Kind::Heading2;
        const std::vector<TextRun> runs = shownRuns(block.runs, !heading);
        // Skipped before the list is looked at, so an empty paragraph between two bullets does not
        // split them: the result is one <ul> with two items.
        if (runs.empty()) {
            continue;
        }
        const char* list = block.kind == Kind::Bullet     ? "ul"
                           : block.kind == Kind::Numbered ? "ol"
                                                          : nullptr;
        // The names are compared as pointers, so `openList` must hold a value taken from `list`,
        // not another copy of the letters. A paragraph or heading has null here and closes the
        // list; a numbered item after a bullet closes <ul> before <ol> opens.
        if (openList != nullptr && list != openList) {
            html += std::string("</") + openList + ">";
            openList = nullptr;
        }
        if (list != nullptr && openList == nullptr) {
            html += std::string("<") + list + ">";
            openList = list;
        }
        const char* tag = block.kind == Kind::Heading1   ? "h1"
                          : block.kind == Kind::Heading2 ? "h2"
                          : list != nullptr              ? "li"
                                                         : "p";
        html += std::string("<") + tag + ">" + runsHtml(runs) + "</" + tag + ">";
    }
    if (openList != nullptr) {
        html += std::string("</") + openList + ">";
    }
    return html;
}

std::vector<TextBlock> textBlocks(std::string_view content) {
    return pastedHtml(content).blocks;
}

Paste pastedHtml(std::string_view html) {
    MarketplaceDescription description = converted(html);
    Paste paste;
    std::string allowed;
    for (const Section& section : description.sections) {
        for (const Item& item : section.items) {
            if (item.type == Item::Type::Text) {
                // Texts are joined in order across sections and photos, so the blocks form one
                // sequence and a photo between two texts leaves only its count.
                allowed += item.value;
            } else {
                ++paste.photos;
            }
        }
    }
    paste.blocks = blocksOfAllowedHtml(allowed);
    // The form's parts are left out of every conversion, not of this paste.
    std::erase_if(description.leftOut,
                  [](const LeftOut& entry) { return entry.kind == LeftOut::Kind::FormPart; });
    paste.leftOut = std::move(description.leftOut);
    // Photos still to be uploaded are counted on top of the image items met above.
    paste.photos += description.photosToUpload.size();
    return paste;
}

Paste pastedText(std::string_view text) {
    std::string html;
    std::size_t start = 0;
    // `<=` lets the part after the last '\n' through, even when empty. For "a\nb", of size 3,
    // start goes 0, 2, 4 and the markup is "a<br>b<br>"; an empty text gives one "<br>".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Escaped, so a tag typed in plain text stays visible characters instead of becoming
        // markup.
        appendEscapedText(html, text.substr(start, end - start));
        html += "<br>";
        start = end + 1;
    }
    return pastedHtml(html);
}

} // namespace lotrix::marketplace
