#include "conversion/MarketplaceConverter.h"

#include "conversion/FormLeftOuts.h"
#include "conversion/HtmlParse.h"
#include "conversion/InlineStyle.h"
#include "conversion/NestingBound.h"
#include "description/HtmlText.h"
#include "description/ImageUrl.h"
#include "description/MarketplaceTexts.h"
#include "text/Format.h"
#include "text/HtmlEscapes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <gumbo.h>
#include <unordered_map>
#include <unordered_set>

namespace lotrix::marketplace {

namespace {

namespace t = texts;

// What each tag is to the conversion.
enum TagRole : std::uint8_t {
    kNoRole = 0,
    kUnseen = 1,   // never shown: head elements, templates
    kEmbedded = 2, // a frame, object, form control: left out
    kBlock = 4,    // ends a paragraph
    kList = 8,
    kHeading = 16, // h3 to h6: a bold paragraph
    kBoldTag = 32,
    kLayout = 64, // a table cell holding one makes its row part of a layout
};

using RoleTable = std::array<std::uint8_t, GUMBO_TAG_LAST + 1>;

RoleTable makeRoles() {
    RoleTable roles{};
    const auto set = [&](std::uint8_t role, std::initializer_list<GumboTag> tags) {
        for (const GumboTag tag : tags) {
            roles[tag] |= role;
        }
    };
    set(kUnseen, {GUMBO_TAG_STYLE, GUMBO_TAG_META, GUMBO_TAG_LINK, GUMBO_TAG_TITLE, GUMBO_TAG_BASE,
                  GUMBO_TAG_NOSCRIPT, GUMBO_TAG_TEMPLATE, GUMBO_TAG_HEAD});
    set(kEmbedded, {GUMBO_TAG_IFRAME, GUMBO_TAG_OBJECT, GUMBO_TAG_EMBED, GUMBO_TAG_APPLET,
                    GUMBO_TAG_VIDEO, GUMBO_TAG_AUDIO, GUMBO_TAG_CANVAS, GUMBO_TAG_SVG,
                    GUMBO_TAG_MATH, GUMBO_TAG_INPUT, GUMBO_TAG_SELECT, GUMBO_TAG_TEXTAREA,
                    GUMBO_TAG_BUTTON, GUMBO_TAG_FRAMESET, GUMBO_TAG_FRAME});
    set(kBlock, {GUMBO_TAG_P,          GUMBO_TAG_DIV,      GUMBO_TAG_CENTER,  GUMBO_TAG_MARQUEE,
                 GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_PRE,      GUMBO_TAG_TABLE,   GUMBO_TAG_CAPTION,
                 GUMBO_TAG_TR,         GUMBO_TAG_TD,       GUMBO_TAG_TH,      GUMBO_TAG_LI,
                 GUMBO_TAG_DL,         GUMBO_TAG_DT,       GUMBO_TAG_DD,      GUMBO_TAG_ADDRESS,
                 GUMBO_TAG_ARTICLE,    GUMBO_TAG_ASIDE,    GUMBO_TAG_SECTION, GUMBO_TAG_HEADER,
                 GUMBO_TAG_FOOTER,     GUMBO_TAG_NAV,      GUMBO_TAG_MAIN,    GUMBO_TAG_FIGURE,
                 GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIELDSET, GUMBO_TAG_LEGEND,  GUMBO_TAG_FORM,
                 GUMBO_TAG_DETAILS,    GUMBO_TAG_SUMMARY,  GUMBO_TAG_HGROUP,  GUMBO_TAG_BODY,
                 GUMBO_TAG_UL,         GUMBO_TAG_OL,       GUMBO_TAG_MENU,    GUMBO_TAG_DIR,
                 GUMBO_TAG_H1,         GUMBO_TAG_H2,       GUMBO_TAG_H3,      GUMBO_TAG_H4,
                 GUMBO_TAG_H5,         GUMBO_TAG_H6,       GUMBO_TAG_HR,      GUMBO_TAG_FRAMESET});
    set(kList, {GUMBO_TAG_UL, GUMBO_TAG_OL, GUMBO_TAG_MENU, GUMBO_TAG_DIR});
    set(kHeading, {GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6});
    set(kBoldTag, {GUMBO_TAG_B, GUMBO_TAG_STRONG});
    set(kLayout,
        {GUMBO_TAG_TABLE, GUMBO_TAG_IMG, GUMBO_TAG_UL, GUMBO_TAG_OL, GUMBO_TAG_MENU, GUMBO_TAG_DIR,
         GUMBO_TAG_DL, GUMBO_TAG_HR, GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4,
         GUMBO_TAG_H5, GUMBO_TAG_H6, GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_PRE});
    return roles;
}

bool has(GumboTag tag, TagRole role) {
    static const RoleTable roles = makeRoles();
    return (roles[tag] & role) != 0;
}

// A row with more text than this is a layout holding a description, not a
// name and its value.
constexpr std::size_t kMaxRowText = 500;
// How much of a hidden text its left-out entry quotes.
constexpr std::size_t kHiddenQuote = 60;

std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found != nullptr ? std::string_view(found->value) : std::string_view();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isGalleryMarker(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) {
        return false;
    }
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return lowerText(std::string_view(name.data, name.length)) == "galeria";
}

const GumboNode* childAt(const GumboNode* node, unsigned index) {
    return static_cast<const GumboNode*>(node->v.element.children.data[index]);
}

// Appends up to `limit` bytes of the text below `node`, ending on a whole character.
void appendQuote(const GumboNode* node, std::string& quote, std::size_t limit) {
    std::vector<std::pair<const GumboNode*, unsigned>> stack{{node, 0}};
    while (!stack.empty() && quote.size() < limit) {
        auto& [top, next] = stack.back();
        if (top->type == GUMBO_NODE_TEXT || top->type == GUMBO_NODE_CDATA) {
            for (const char c : std::string_view(top->v.text.text)) {
                if (isBlank(c)) {
                    if (!quote.empty() && quote.back() != ' ') {
                        quote += ' ';
                    }
                } else if (quote.size() < limit ||
                           (static_cast<unsigned char>(c) & 0xC0U) == 0x80U) {
                    quote += c;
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
}

// The rows of the tables below `root` that hold a layout (a photo, a list, a
// nested table, long text) rather than a name and its value; one walk.
std::unordered_set<const GumboNode*> layoutRows(const GumboNode* root) {
    struct Frame {
        const GumboNode* node;
        unsigned next = 0;
        bool layout = false;
        std::size_t text = 0;
    };
    std::unordered_set<const GumboNode*> rows;
    std::vector<Frame> stack{{root}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.node->v.element.children.length) {
            const GumboNode* child = childAt(top.node, top.next++);
            if (child->type == GUMBO_NODE_ELEMENT) {
                top.layout = top.layout || has(child->v.element.tag, kLayout);
                stack.push_back({child});
            } else if (child->type == GUMBO_NODE_TEXT) {
                top.text += std::string_view(child->v.text.text).size();
            }
            continue;
        }
        const Frame done = top;
        stack.pop_back();
        const bool layout = done.layout || done.text > kMaxRowText;
        if (done.node->v.element.tag == GUMBO_TAG_TR && layout) {
            rows.insert(done.node);
        }
        if (!stack.empty()) {
            stack.back().layout = stack.back().layout || layout;
            stack.back().text += done.text;
        }
    }
    return rows;
}

class Converter {
public:
    Converter(const AuctionForm& form, std::string photoDir, MarketplaceDescription& out)
        : m_form(form), m_photoDir(std::move(photoDir)), m_out(out) {}

    void convert() {
        m_out.leftOut = formLeftOuts(m_form);
        warnOfStartTexts();
        addHtml(m_form.m_mainHeader, Mode::Heading1, t::kPlaceMainHeader);
        addHtml(m_form.m_descHeader, Mode::Heading2, t::kPlaceDescHeader);
        const std::string* panel = panelInDescription();
        if (panel == nullptr) {
            addHtml(m_form.m_description, Mode::Paragraph, {});
        } else {
            const std::string& text = m_form.m_description;
            const std::size_t at = text.rfind(*panel);
            std::string without = text.substr(0, at);
            without.append(text, at + panel->size());
            addHtml(without, Mode::Paragraph, {});
        }
        forgetLinksToOwnPhotos();
        buildSections();
    }

private:
    enum class Mode { Paragraph, Heading1, Heading2 };

    // What to undo when an element ends.
    enum Exit : unsigned {
        kFlush = 1,
        kBold = 2,
        kListExit = 4,
        kListItem = 8,
        kMode = 16,
        kRow = 32,
        kCell = 64,
        kTable = 128,
    };

    struct Frame {
        const GumboNode* node;
        unsigned next = 0;
        unsigned exit = 0;
        Mode mode = Mode::Paragraph;
        double fontPx = kDefaultFontPx;
        bool visible = true;
    };

    struct Run {
        std::string html;
        bool bold = false;
    };

    struct Line {
        std::string html;
        std::string plain; // without bold, for a name or a header
    };
    using Cell = std::vector<Line>;

    struct RowState {
        bool header = false;
        std::vector<Cell> cells;
        Cell lines; // of the cell being read
    };

    // A run of text blocks, or one image.
    struct Piece {
        bool image = false;
        Item item;
        std::vector<std::string> blocks;
    };

    const std::string* panelInDescription() const {
        const AuctionForm& f = m_form;
        const bool inside = f.m_panelOn == 1 && f.m_panelPlace == 2 && !f.m_panelCode.empty() &&
                            f.m_description.rfind(f.m_panelCode) != std::string::npos;
        return inside ? &f.m_panelCode : nullptr;
    }

    // Each piece once: a link by its address, anything else by what and where it is.
    void leaveOut(LeftOut::Kind kind, std::string place, std::string what, const char* reason) {
        std::string key = what;
        if (kind != LeftOut::Kind::Link) {
            key += '\n';
            key += place;
        }
        if (m_leftOutKeys.insert(std::move(key)).second) {
            m_out.leftOut.push_back({kind, std::move(place), std::move(what), reason});
        }
    }

    // A header the seller never changed from what the program starts with.
    void warnOfStartTexts() {
        AuctionForm start;
        applyStartTexts(start);
        const std::pair<const std::string*, const std::string*> headers[] = {
            {&m_form.m_mainHeader, &start.m_mainHeader},
            {&m_form.m_descHeader, &start.m_descHeader}};
        const char* places[] = {t::kPlaceMainHeader, t::kPlaceDescHeader};
        for (std::size_t i = 0; i < std::size(headers); ++i) {
            std::string_view text = *headers[i].first;
            while (!text.empty() && isBlank(text.front())) {
                text.remove_prefix(1);
            }
            while (!text.empty() && isBlank(text.back())) {
                text.remove_suffix(1);
            }
            if (text == *headers[i].second) {
                m_out.warnings.push_back({places[i], formatted(t::kStartText, text)});
            }
        }
    }

    // A photo linked to its full size is no link away from the offer.
    void forgetLinksToOwnPhotos() {
        std::unordered_set<std::size_t> own;
        for (const auto& [index, href] : m_links) {
            if (m_imageSet.count(href) != 0) {
                own.insert(index);
            }
        }
        if (own.empty()) {
            return;
        }
        std::vector<LeftOut> kept;
        kept.reserve(m_out.leftOut.size() - own.size());
        for (std::size_t i = 0; i < m_out.leftOut.size(); ++i) {
            if (own.count(i) == 0) {
                kept.push_back(std::move(m_out.leftOut[i]));
            }
        }
        m_out.leftOut = std::move(kept);
    }

    std::string here(unsigned line) const {
        return m_place != nullptr ? std::string(m_place)
                                  : formatted(t::kPlaceDescription, std::to_string(line));
    }

    void addPhoto(std::string path, const char* note, unsigned line) {
        if (path.empty() || m_photoPaths.insert(path).second) {
            m_out.photosToUpload.push_back({std::move(path), note, here(line)});
        }
    }

    // A photo of the page's picture array: the main list's entries first,
    // then the text editor's own list. One the description shows takes its place there.
    void addListPhoto(std::size_t index, unsigned line, bool placed) {
        const auto& main = m_form.m_photoDlg.m_photoUrls;
        const auto& editor = m_form.m_editorPhotoUrls;
        const std::string* url = nullptr;
        if (index < main.size()) {
            url = &main[index];
        } else if (index - main.size() < editor.size()) {
            url = &editor[index - main.size()];
        }
        if (placed && url != nullptr && !url->empty()) {
            addImage(*url, line);
            return;
        }
        addPhoto(url != nullptr ? pathFromFileUrl(*url) : std::string(), t::kListPhotoNote, line);
    }

    void addGallery(unsigned line) {
        if (m_galleryAdded) {
            return;
        }
        m_galleryAdded = true;
        bool listed = false;
        const auto& urls = m_form.m_photoDlg.m_photoUrls;
        for (std::size_t i = 0; i < urls.size(); ++i) {
            if (!urls[i].empty()) {
                addListPhoto(i, line, false);
                listed = true;
            }
        }
        if (!listed) {
            addPhoto({}, t::kGalleryNote, line);
        }
    }

    void addHtml(const std::string& html, Mode mode, const char* place) {
        if (html.empty()) {
            return;
        }
        m_place = place;
        const std::optional<std::string> bounded = boundNesting(html);
        const std::string& source = bounded ? *bounded : html;
        if (bounded) {
            m_out.warnings.push_back(
                {here(1), formatted(t::kDeepNesting, std::to_string(kMaxNesting))});
        }
        const HtmlParse parse(source);
        m_mode = mode;
        m_seesLayoutRows = mode == Mode::Paragraph;
        walk(parse.root());
        flushParagraph();
        closeListItem();
        closeList();
        closeTableList();
        m_mode = Mode::Paragraph;
        m_listDepth = 0;
        m_bold = 0;
    }

    // Depth first without recursion: a pasted page may nest deeper than the stack allows.
    void walk(const GumboNode* root) {
        std::vector<Frame> stack;
        stack.push_back({root, 0, 0, m_mode});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next < top.node->v.element.children.length) {
                const GumboNode* child = childAt(top.node, top.next++);
                if (child->type == GUMBO_NODE_ELEMENT) {
                    Frame frame{child, 0, 0, m_mode, top.fontPx, top.visible};
                    if (enter(child, frame)) {
                        stack.push_back(frame);
                    }
                } else if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_CDATA ||
                           child->type == GUMBO_NODE_WHITESPACE) {
                    if (top.visible && top.fontPx >= 1) {
                        appendText(child->v.text.text);
                    } else {
                        hideText(child, child->v.text.start_pos.line);
                    }
                }
                continue;
            }
            leave(top);
            stack.pop_back();
        }
    }

    // Text a browser does not show: one entry for the hidden words in a row.
    void hideText(const GumboNode* node, unsigned line) {
        if (node->type == GUMBO_NODE_WHITESPACE) {
            return;
        }
        std::string quote;
        appendQuote(node, quote, kHiddenQuote);
        if (quote.ends_with(' ')) {
            quote.pop_back();
        }
        if (quote.empty()) {
            return;
        }
        auto& leftOut = m_out.leftOut;
        if (m_hiddenOpen && !leftOut.empty() && leftOut.back().kind == LeftOut::Kind::HiddenText) {
            std::string& what = leftOut.back().what;
            if (what.size() < kHiddenQuote + std::string_view(t::kHiddenText).size() + 8) {
                what.insert(what.size() - std::string_view("”").size(), " " + quote);
            }
            return;
        }
        leaveOut(LeftOut::Kind::HiddenText, here(line),
                 std::string(t::kHiddenText) + " „" + quote + "”", t::kKeywordsReason);
        m_hiddenOpen = true;
    }

    // Takes out what the walk does not enter: a dropped inline element
    // leaves a blank between its neighbours, a dropped block a paragraph break.
    void dropElement(GumboTag tag) {
        if (has(tag, kBlock)) {
            flushParagraph();
        } else {
            m_space = true;
        }
    }

    // Starts an element; false when its content is not shown.
    bool enter(const GumboNode* node, Frame& frame) {
        const GumboElement& element = node->v.element;
        const GumboTag tag = element.tag;
        const unsigned line = element.start_pos.line;
        if (has(tag, kUnseen)) {
            return false;
        }
        if (tag == GUMBO_TAG_FONT) {
            if (const auto px = fontElementPx(attribute(element, "size"))) {
                frame.fontPx = *px;
            }
        }
        const std::string_view styleText = attribute(element, "style");
        const InlineStyle style = readInlineStyle(styleText, frame.fontPx);
        frame.fontPx = style.fontPx.value_or(frame.fontPx);
        frame.visible = style.visible.value_or(frame.visible);
        if (style.displayNone || gumbo_get_attribute(&element.attributes, "hidden") != nullptr) {
            hideText(node, line);
            dropElement(tag);
            return false;
        }
        if (tag == GUMBO_TAG_SCRIPT) {
            readScript(element, line);
            dropElement(tag);
            return false;
        }
        if (has(tag, kEmbedded)) {
            leaveOut(LeftOut::Kind::Embedded, here(line), t::kEmbedded, t::kEmbeddedReason);
            dropElement(tag);
            return false;
        }
        if (tag == GUMBO_TAG_IMG) {
            addImage(attribute(element, "src"), line);
            return false;
        }
        if (tag == GUMBO_TAG_BR) {
            if (m_mode == Mode::Paragraph) {
                flushParagraph();
            } else {
                m_space = true;
            }
            return false;
        }
        if (tag == GUMBO_TAG_HR) {
            flushParagraph();
            return false;
        }
        if (isGalleryMarker(element)) {
            addGallery(line);
        }
        if (tag == GUMBO_TAG_A) {
            const std::string_view href = attribute(element, "href");
            if (!href.empty() && !href.starts_with('#')) {
                leaveOut(LeftOut::Kind::Link, here(line), t::kLinkPrefix + std::string(href),
                         t::kLinkReason);
                m_links.emplace_back(m_out.leftOut.size() - 1, percentEncodedUrl(href));
            }
        }
        if (tag == GUMBO_TAG_TABLE) {
            leaveOut(LeftOut::Kind::Table, here(line), t::kTable, t::kTableReason);
        }
        if (m_row != nullptr) {
            enterInRow(tag, style, frame.exit);
        } else if (tag == GUMBO_TAG_TR && m_mode == Mode::Paragraph &&
                   m_layoutRows.count(node) == 0 && enterRow(node)) {
            frame.exit |= kRow;
        } else if (has(tag, kList)) {
            enterList(tag, frame.exit);
        } else if (tag == GUMBO_TAG_LI && m_listDepth > 0) {
            flushParagraph();
            closeListItem();
            frame.exit |= kListItem;
        } else if ((tag == GUMBO_TAG_H1 || tag == GUMBO_TAG_H2) && m_listDepth == 0 &&
                   m_mode == Mode::Paragraph) {
            flushParagraph();
            m_mode = tag == GUMBO_TAG_H1 ? Mode::Heading1 : Mode::Heading2;
            frame.exit |= kMode;
        } else if (has(tag, kHeading) || tag == GUMBO_TAG_H1 || tag == GUMBO_TAG_H2) {
            flushParagraph();
            ++m_bold;
            frame.exit |= kFlush | kBold;
        } else if (has(tag, kBlock) || style.displayBlock) {
            flushParagraph();
            frame.exit |= kFlush;
        }
        if (tag == GUMBO_TAG_TABLE) {
            // A row's kind depends on all below it, so each outermost table
            // is looked through once before its rows are read.
            if (m_tablesOpen++ == 0 && m_seesLayoutRows) {
                m_layoutRows = layoutRows(node);
            }
            frame.exit |= kTable;
        }
        if (has(tag, kBoldTag) || style.bold) {
            ++m_bold;
            frame.exit |= kBold;
        }
        return true;
    }

    void leave(const Frame& frame) {
        if ((frame.exit & kCell) != 0) {
            endCell();
        }
        if ((frame.exit & kRow) != 0) {
            endRow();
        }
        if ((frame.exit & kListItem) != 0) {
            flushParagraph();
            closeListItem();
        }
        if ((frame.exit & kListExit) != 0 && --m_listDepth == 0) {
            flushParagraph();
            closeListItem();
            closeList();
        }
        if ((frame.exit & kMode) != 0) {
            flushParagraph();
            m_mode = frame.mode;
        }
        if ((frame.exit & kFlush) != 0) {
            flushParagraph();
        }
        if ((frame.exit & kTable) != 0) {
            if (--m_tablesOpen == 0) {
                m_layoutRows.clear();
            }
            if (m_listDepth == 0) {
                closeTableList();
            }
        }
        if ((frame.exit & kBold) != 0) {
            --m_bold;
        }
    }

    // Lists keep their items; a list inside a list adds its items to the outer one.
    void enterList(GumboTag tag, unsigned& exit) {
        flushParagraph();
        if (m_listDepth++ == 0) {
            closeTableList();
            m_listTag = tag == GUMBO_TAG_OL ? "ol" : "ul";
            exit |= kMode;
            m_mode = Mode::Paragraph;
        }
        exit |= kListExit;
    }

    // A table row of names and values: one list item, or a bold paragraph
    // for a header row. False for a row of one ordinary cell, which stays
    // paragraphs as a layout.
    bool enterRow(const GumboNode* node) {
        const GumboElement& row = node->v.element;
        std::size_t cells = 0;
        bool allHeaders = true;
        for (unsigned i = 0; i < row.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(row.children.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT &&
                (child->v.element.tag == GUMBO_TAG_TD || child->v.element.tag == GUMBO_TAG_TH)) {
                ++cells;
                allHeaders = allHeaders && child->v.element.tag == GUMBO_TAG_TH;
            }
        }
        const GumboNode* parent = node->parent;
        const bool header =
            (cells > 0 && allHeaders) || (parent != nullptr && parent->type == GUMBO_NODE_ELEMENT &&
                                          parent->v.element.tag == GUMBO_TAG_THEAD);
        if (cells == 0 || (cells == 1 && !header)) {
            return false;
        }
        flushParagraph();
        m_row = &m_rowState;
        m_rowState = {};
        m_rowState.header = header;
        return true;
    }

    // Inside a cell a block or a line break ends a line of the cell's value.
    void enterInRow(GumboTag tag, const InlineStyle& style, unsigned& exit) {
        if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
            m_space = false;
            m_row->lines.clear();
            exit |= kCell;
        } else if (has(tag, kBlock) || style.displayBlock) {
            endCellLine();
            exit |= kFlush;
        }
    }

    void endCellLine() {
        std::string html;
        std::string plain;
        for (const Run& run : m_runs) {
            html += run.bold && !m_row->header ? "<b>" + run.html + "</b>" : run.html;
            plain += run.html;
        }
        m_runs.clear();
        m_space = false;
        if (!plain.empty()) {
            m_row->lines.push_back({std::move(html), std::move(plain)});
        }
    }

    void endCell() {
        endCellLine();
        if (!m_row->lines.empty()) {
            m_row->cells.push_back(std::move(m_row->lines));
        }
        m_row->lines.clear();
    }

    // The paragraphs of a row: its cells one after the other, a line of a
    // cell's value starting a paragraph of its own.
    static std::vector<std::string> rowParagraphs(const RowState& row) {
        std::vector<std::string> paragraphs(1);
        const bool pair = !row.header && row.cells.size() == 2;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const Cell& cell = row.cells[c];
            if (pair && c == 0) {
                std::string name;
                for (const Line& line : cell) {
                    name += (name.empty() ? "" : " ") + line.plain;
                }
                paragraphs.back() = "<b>" + name + (name.ends_with(':') ? "" : ":") + "</b> ";
                continue;
            }
            if (!pair && c > 0) {
                paragraphs.back() += t::kCellSeparator;
            }
            for (std::size_t l = 0; l < cell.size(); ++l) {
                if (l > 0) {
                    paragraphs.emplace_back();
                }
                paragraphs.back() += row.header ? cell[l].plain : cell[l].html;
            }
        }
        if (row.header) {
            for (std::string& paragraph : paragraphs) {
                paragraph = "<b>" + paragraph + "</b>";
            }
        }
        return paragraphs;
    }

    void endRow() {
        RowState row = std::move(*m_row);
        m_row = nullptr;
        if (row.cells.empty()) {
            return;
        }
        const std::vector<std::string> paragraphs = rowParagraphs(row);
        std::string inner;
        if (paragraphs.size() == 1) {
            inner = paragraphs.front();
        } else {
            for (const std::string& paragraph : paragraphs) {
                inner += "<p>" + paragraph + "</p>";
            }
        }
        if (m_listDepth > 0) {
            closeListItem();
            m_listHtml += "<li>" + inner + "</li>";
        } else if (row.header) {
            emitBlock(paragraphs.size() == 1 ? "<p>" + inner + "</p>" : inner);
        } else {
            m_tableItems += "<li>" + inner + "</li>";
        }
    }

    void closeTableList() {
        if (m_tableItems.empty()) {
            return;
        }
        std::string list = "<ul>" + m_tableItems + "</ul>";
        m_tableItems.clear();
        emitBlock(std::move(list));
    }

    void readScript(const GumboElement& element, unsigned line) {
        static constexpr std::string_view kPictures = "pictures_big[";
        bool photo = false;
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
            if (child->type != GUMBO_NODE_TEXT) {
                continue;
            }
            const std::string_view code = child->v.text.text;
            for (auto at = code.find(kPictures); at != std::string_view::npos;
                 at = code.find(kPictures, at + 1)) {
                std::size_t index = 0;
                const char* begin = code.data() + at + kPictures.size();
                const auto [end, ec] = std::from_chars(begin, code.data() + code.size(), index);
                if (ec == std::errc() && end != begin) {
                    addListPhoto(index, line, true);
                    photo = true;
                }
            }
        }
        if (!photo) {
            leaveOut(LeftOut::Kind::Script, here(line), t::kScript, t::kScriptReason);
        }
    }

    void addImage(std::string_view src, unsigned line) {
        // A browser ignores the blanks around an address.
        while (!src.empty() && isBlank(src.front())) {
            src.remove_prefix(1);
        }
        while (!src.empty() && isBlank(src.back())) {
            src.remove_suffix(1);
        }
        if (src.empty()) {
            m_space = true;
            return;
        }
        // An address without its scheme takes the page's, and the site's pages are https.
        std::string url = percentEncodedUrl(src.starts_with("//") ? "https:" + std::string(src)
                                                                  : std::string(src));
        if (imageUrlProblem(url) == ImageUrlProblem::None) {
            if (m_imageSet.insert(url).second) {
                m_out.images.push_back(url);
            }
            placeImage(Item::image(std::move(url)));
            return;
        }
        std::string path = diskPath(src);
        if (path.empty()) {
            addPhoto(pathFromFileUrl(src), t::kUnusableImageNote, line);
            m_space = true;
            return;
        }
        addPhoto(path, t::kDescriptionPhotoNote, line);
        placeImage(Item::localImage(std::move(path)));
    }

    // The absolute path of a photo on the disk, or empty for an address of
    // no file (a data: address, a web address the site cannot fetch).
    std::string diskPath(std::string_view src) const {
        if (src.size() >= 5 && lowerText(src.substr(0, 5)) == "file:") {
            return pathFromFileUrl(src);
        }
        if (src.starts_with("//")) {
            return {};
        }
        if (isAbsoluteFilePath(src)) {
            return std::string(src);
        }
        const std::size_t colon = src.find(':');
        const bool scheme = colon != std::string_view::npos && colon < src.find_first_of("/\\?#");
        if (scheme || m_photoDir.empty()) {
            return {};
        }
        return m_photoDir + std::string(src);
    }

    void placeImage(Item image) {
        flushParagraph();
        closeListItem();
        closeList();
        closeTableList();
        m_pieces.push_back({true, std::move(image), {}});
    }

    // Blanks collapse as in a browser: one between words, none at the ends of a block.
    void appendText(std::string_view text) {
        const bool bold = m_bold > 0 && m_mode == Mode::Paragraph;
        std::size_t i = 0;
        while (i < text.size()) {
            if (isBlank(text[i])) {
                m_space = true;
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && !isBlank(text[end])) {
                ++end;
            }
            // The blank between two runs stays outside the bold one.
            if (m_space && !m_runs.empty()) {
                (m_runs.back().bold && !bold ? m_runs.emplace_back(Run{{}, bold}) : m_runs.back())
                    .html += ' ';
            }
            if (m_runs.empty() || m_runs.back().bold != bold) {
                m_runs.push_back({{}, bold});
            }
            m_space = false;
            m_hiddenOpen = false;
            appendEscapedText(m_runs.back().html, text.substr(i, end - i));
            i = end;
        }
    }

    void flushParagraph() {
        if (m_row != nullptr) {
            endCellLine();
            return;
        }
        m_space = false;
        m_hiddenOpen = false;
        if (m_runs.empty()) {
            return;
        }
        std::string inner;
        for (const Run& run : m_runs) {
            if (run.bold) {
                inner += "<b>" + run.html + "</b>";
            } else {
                inner += run.html;
            }
        }
        m_runs.clear();
        if (m_mode == Mode::Heading1) {
            emitBlock("<h1>" + inner + "</h1>");
        } else if (m_mode == Mode::Heading2) {
            emitBlock("<h2>" + inner + "</h2>");
        } else if (m_listDepth > 0) {
            m_itemParagraphs.push_back(std::move(inner));
        } else {
            emitBlock("<p>" + inner + "</p>");
        }
    }

    void closeListItem() {
        if (m_itemParagraphs.empty()) {
            return;
        }
        m_listHtml += "<li>";
        if (m_itemParagraphs.size() == 1) {
            m_listHtml += m_itemParagraphs.front();
        } else {
            for (const std::string& paragraph : m_itemParagraphs) {
                m_listHtml += "<p>" + paragraph + "</p>";
            }
        }
        m_listHtml += "</li>";
        m_itemParagraphs.clear();
    }

    void closeList() {
        if (m_listHtml.empty()) {
            return;
        }
        std::string list = "<" + m_listTag + ">" + m_listHtml + "</" + m_listTag + ">";
        m_listHtml.clear();
        emitBlock(std::move(list));
    }

    void emitBlock(std::string html) {
        if (!m_tableItems.empty()) {
            closeTableList();
        }
        if (m_pieces.empty() || m_pieces.back().image) {
            m_pieces.emplace_back();
        }
        m_pieces.back().blocks.push_back(std::move(html));
    }

    // Text items that together keep the byte limit where one alone would not.
    static std::vector<std::string> textItems(std::vector<std::string>& blocks) {
        std::vector<std::string> items(1);
        std::size_t total = 0;
        for (const std::string& block : blocks) {
            total += block.size();
        }
        for (std::string& block : blocks) {
            if (total > kMaxDescriptionBytes && !items.back().empty() &&
                items.back().size() + block.size() > kMaxDescriptionBytes) {
                items.emplace_back();
            }
            items.back() += block;
            std::string().swap(block);
        }
        return items;
    }

    void buildSections() {
        auto& sections = m_out.sections;
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            Piece& piece = m_pieces[i];
            std::vector<std::string> texts;
            std::size_t first = 0;
            if (!piece.image) {
                texts = textItems(piece.blocks);
            } else {
                Section section;
                section.items.push_back(std::move(piece.item));
                if (i + 1 < m_pieces.size() && m_pieces[i + 1].image) {
                    section.items.push_back(std::move(m_pieces[++i].item));
                } else if (i + 1 < m_pieces.size()) {
                    texts = textItems(m_pieces[++i].blocks);
                    section.items.push_back(Item::text(std::move(texts.front())));
                    first = 1;
                }
                sections.push_back(std::move(section));
            }
            for (std::size_t k = first; k < texts.size(); ++k) {
                sections.push_back({{Item::text(std::move(texts[k]))}});
            }
        }
    }

    const AuctionForm& m_form;
    const std::string m_photoDir; // where a relative photo path starts; empty when unknown
    MarketplaceDescription& m_out;
    const char* m_place = nullptr; // a header; null for the description
    std::vector<Piece> m_pieces;
    std::vector<Run> m_runs;
    bool m_space = false;
    bool m_hiddenOpen = false; // the last words left out were hidden text
    Mode m_mode = Mode::Paragraph;
    int m_bold = 0;
    int m_listDepth = 0;
    std::string m_listTag;
    std::string m_listHtml;
    std::vector<std::string> m_itemParagraphs;
    std::unordered_set<const GumboNode*> m_layoutRows; // of the outermost open table
    int m_tablesOpen = 0;
    bool m_seesLayoutRows = false; // the headers read every row as names and values
    RowState m_rowState;
    RowState* m_row = nullptr; // the table row being read as one item
    std::string m_tableItems;
    bool m_galleryAdded = false;
    std::unordered_set<std::string> m_leftOutKeys;
    std::unordered_set<std::string> m_photoPaths;
    std::unordered_set<std::string> m_imageSet;
    std::vector<std::pair<std::size_t, std::string>> m_links; // left-out entry, address
};

} // namespace

MarketplaceDescription convertForMarketplace(const AuctionForm& form, const std::string& photoDir) {
    MarketplaceDescription description;
    Converter(form, photoDir, description).convert();
    return description;
}

} // namespace lotrix::marketplace
