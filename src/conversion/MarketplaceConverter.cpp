/*
 * Turns the form's two headers and its description, all HTML, into sections of text and photos,
 * and notes what was left out, needs a warning or must be uploaded. Each text is parsed and walked
 * depth first: enter decides what an element does, leave ends it, and shown words gather in runs.
 * A flush makes the runs a paragraph, which becomes a heading, part of a list item or a block;
 * blocks and photos line up as pieces. The pieces of the three texts form one sequence, paired
 * into sections at the end.
 */
#include "conversion/MarketplaceConverter.h"

#include "conversion/Decoration.h"
#include "conversion/DecorationTexts.h"
#include "conversion/FormLeftOuts.h"
#include "conversion/HtmlParse.h"
#include "conversion/HtmlTree.h"
#include "conversion/InlineStyle.h"
#include "conversion/MarkupTexts.h"
#include "conversion/NestingBound.h"
#include "conversion/Quotes.h"
#include "conversion/StyleSheets.h"
#include "conversion/Superscripts.h"
#include "conversion/TableRows.h"
#include "description/HtmlText.h"
#include "description/ImageUrl.h"
#include "description/MarketplaceTexts.h"
#include "text/Format.h"
#include "text/HtmlEscapes.h"
#include "text/Utf8.h"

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

// Gumbo has no number for this tag, so its name is read from the source text.
// gumbo_tag_from_original_text cuts the piece in place, hence the copy: "<Galeria id=1>" becomes
// "Galeria". The source must still be alive, as it is during addHtml.
bool isGalleryMarker(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) {
        return false;
    }
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return lowerText(std::string_view(name.data, name.length)) == "galeria";
}

// Serves one conversion: the pieces, the keys of entries already made and the gallery flag are not
// reset between texts, and buildSections moves the pieces out. The form and the output are held by
// reference and must outlive it.
class Converter {
public:
    Converter(const AuctionForm& form, std::string photoDir, MarketplaceDescription& out)
        : m_form(form), m_photoDir(std::move(photoDir)), m_out(out) {}

    void convert() {
        // Assigns the whole list, so it has to come before anything that adds an entry to it.
        m_out.leftOut = formLeftOuts(m_form);
        warnOfStartTexts();
        addHtml(m_form.m_mainHeader, Mode::Heading1, t::kPlaceMainHeader);
        addHtml(m_form.m_descHeader, Mode::Heading2, t::kPlaceDescHeader);
        const std::string* panel = panelInDescription();
        if (panel == nullptr) {
            addHtml(m_form.m_description, Mode::Paragraph, {});
        } else {
            const std::string& text = m_form.m_description;
            // panelInDescription has already found the code, so rfind cannot fail here. The last
            // occurrence is cut out: with the panel "XYZ", "<p>A</p>XYZ<p>B</p>" has it at 8 and
            // becomes "<p>A</p><p>B</p>". An equal text further up stays.
            const std::size_t at = text.rfind(*panel);
            std::string without = text.substr(0, at);
            without.append(text, at + panel->size());
            addHtml(without, Mode::Paragraph, {});
        }
        // Waits for the end of all three texts, since a photo may be shown after the link that
        // leads to it.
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

    enum class Raised : std::uint8_t { No, Up, Down };

    // The state of one open element on the walk's own stack. Font size, visibility, raised and pre
    // are copied from the parent, so they end with the element without being undone. `mode` is the
    // mode before the element and is put back only with kMode.
    struct Frame {
        const GumboNode* node;
        unsigned next = 0;
        unsigned exit = 0;
        Mode mode = Mode::Paragraph;
        double fontPx = kDefaultFontPx;
        bool visible = true;
        Raised raised = Raised::No; // inside <sup> or <sub>
        bool pre = false;           // inside <pre>: its line breaks are kept
    };

    // A stretch of escaped text that is bold or plain as a whole; neighbouring runs of a paragraph
    // differ in that.
    struct Run {
        std::string html;
        bool bold = false;
    };

    // A run of text blocks, or one image.
    struct Piece {
        bool image = false;
        Item item;
        std::vector<std::string> blocks;
    };

    const std::string* panelInDescription() const {
        const AuctionForm& f = m_form;
        // An empty code is ruled out first, since an empty string is found in any text. The
        // pointer leads into the form, and null means there is no panel to cut out.
        const bool inside = f.m_panelOn == 1 && f.m_panelPlace == 2 && !f.m_panelCode.empty() &&
                            f.m_description.rfind(f.m_panelCode) != std::string::npos;
        return inside ? &f.m_panelCode : nullptr;
    }

    // Each piece once: a link by its address, anything else by what and where it is.
    void leaveOut(LeftOut::Kind kind, std::string place, std::string what, const char* reason) {
        // The key is built before `what` and `place` are moved into the entry. The same embedded
        // frame in two lines gives two entries, because the line is part of the place, while one
        // address linked from two lines gives a single entry.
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
        // The program's own start texts are asked for rather than repeated here, so the comparison
        // follows them when they change. Blanks around the seller's text do not count as a change.
        AuctionForm start;
        applyStartTexts(start);
        const std::pair<const std::string*, const std::string*> headers[] = {
            {&m_form.m_mainHeader, &start.m_mainHeader},
            {&m_form.m_descHeader, &start.m_descHeader}};
        const char* places[] = {t::kPlaceMainHeader, t::kPlaceDescHeader};
        for (std::size_t i = 0; i < std::size(headers); ++i) {
            std::string_view text = *headers[i].first;
            while (!text.empty() && isHtmlBlank(text.front())) {
                text.remove_prefix(1);
            }
            while (!text.empty() && isHtmlBlank(text.back())) {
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
        // The indices in `own` are positions in the present list, so the rest is moved across in
        // one pass; erasing entries one by one would shift the later positions.
        std::vector<LeftOut> kept;
        kept.reserve(m_out.leftOut.size() - own.size());
        for (std::size_t i = 0; i < m_out.leftOut.size(); ++i) {
            if (own.count(i) == 0) {
                kept.push_back(std::move(m_out.leftOut[i]));
            }
        }
        m_out.leftOut = std::move(kept);
    }

    // A header is named as a whole; for the description the line number is added. It reads
    // m_place, which addHtml therefore sets first.
    std::string here(unsigned line) const {
        return m_place != nullptr ? std::string(m_place)
                                  : formatted(t::kPlaceDescription, std::to_string(line));
    }

    void addPhoto(std::string path, const char* note, unsigned line) {
        // A photo with a path is listed once, at the first place that shows it. An empty path has
        // nothing to compare, so such an entry is added each time.
        if (path.empty() || m_photoPaths.insert(path).second) {
            m_out.photosToUpload.push_back({std::move(path), note, here(line)});
        }
    }

    // A photo of the page's picture array: the main list's entries first,
    // then the text editor's own list. One the description shows takes its place there.
    void addListPhoto(std::size_t index, unsigned line, bool placed) {
        // The index runs through both lists as if they were one: with 3 photos in the main list,
        // index 4 means the editor's entry 1. Past the end of both, `url` stays null and the entry
        // gets no path.
        const auto& main = m_form.m_photoDlg.m_photoUrls;
        const auto& editor = m_form.m_editorPhotoUrls;
        const std::string* url = nullptr;
        if (index < main.size()) {
            url = &main[index];
        } else if (index - main.size() < editor.size()) {
            url = &editor[index - main.size()];
        }
        // Scripts show a photo at their own place and ask for `placed`; the gallery only names
        // what is to be uploaded.
        if (placed && url != nullptr && !url->empty()) {
            addImage(*url, line);
            return;
        }
        addPhoto(url != nullptr ? pathFromFileUrl(*url) : std::string(), t::kListPhotoNote, line);
    }

    void addGallery(unsigned line) {
        // A second gallery marker adds nothing, wherever it stands in the three texts.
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
        // With no photo in the main list one entry without a path remains, so the upload list
        // still mentions the gallery.
        if (!listed) {
            addPhoto({}, t::kGalleryNote, line);
        }
    }

    void addHtml(const std::string& html, Mode mode, const char* place) {
        if (html.empty()) {
            return;
        }
        // The place is needed by the nesting warning below and by what the walk records. Null
        // stands for the description.
        m_place = place;
        const std::optional<std::string> bounded = boundNesting(html);
        const std::string& source = bounded ? *bounded : html;
        if (bounded) {
            m_out.warnings.push_back(
                {here(1), formatted(t::kDeepNesting, std::to_string(kMaxNesting))});
        }
        // `source` is declared before the parse and so outlives it: the tree refers to the text
        // for tag names.
        const HtmlParse parse(source);
        m_hiddenClasses = hiddenClasses(parse.root());
        m_mode = mode;
        walk(parse.root());
        // Ends what the text left open, from the inside out: the runs become a paragraph, the
        // paragraph joins its list item, the item its list, and the list a block. Closing the list
        // first would lose the last item. The mode is reset afterwards, because the flush still
        // needs it to write a heading.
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
        // The root goes on the stack without enter, so its own tag and style have no effect; the
        // walk begins with its children.
        stack.push_back({root, 0, 0, m_mode});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next < top.node->v.element.children.length) {
                const GumboNode* child = childAt(top.node, top.next++);
                if (child->type == GUMBO_NODE_ELEMENT) {
                    // A frame of its own, not a change to `top`: the push may move the stack's
                    // memory, after which `top` must not be used. The current m_mode is saved in
                    // it for leave.
                    Frame frame{child, 0, 0, m_mode, top.fontPx, top.visible, top.raised, top.pre};
                    if (enter(child, frame)) {
                        stack.push_back(frame);
                    }
                } else if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_CDATA ||
                           child->type == GUMBO_NODE_WHITESPACE) {
                    // Text under one pixel counts as hidden: 5% of 16 gives 0.8. Visibility is
                    // tested at the text and not at the element, so a visible child of a hidden
                    // parent is still shown.
                    if (top.visible && top.fontPx >= 1) {
                        appendShown(child->v.text.text, top);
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
        std::string quote = quoteOf(node);
        if (quote.empty()) {
            return;
        }
        auto& leftOut = m_out.leftOut;
        // Hidden words join the entry before them while nothing shown came between; a shown word
        // or the end of a paragraph closes it.
        if (m_hiddenOpen && !leftOut.empty() && leftOut.back().kind == LeftOut::Kind::HiddenText) {
            std::string& what = leftOut.back().what;
            const std::size_t end = what.size() - std::string_view("”").size();
            // Holds a long row of hidden words to about one quote's length. The test comes before
            // the insertion, so an entry may pass the limit by one quote; after that the cut mark
            // is added once and further words are dropped.
            if (what.size() < kQuoteBytes + std::string_view(t::kHiddenText).size() + 8) {
                what.insert(end, " " + quote);
            } else if (!std::string_view(what).substr(0, end).ends_with(t::kCutQuote)) {
                what.insert(end, t::kCutQuote);
            }
            return;
        }
        leaveOut(LeftOut::Kind::HiddenText, here(line),
                 std::string(t::kHiddenText) + " „" + quote + "”", t::kKeywordsReason);
        m_hiddenOpen = true;
    }

    // A photo in hidden text is left out with it, and said.
    void hidePhotos(const GumboNode* node, unsigned line) {
        // Uses its own stack for the same reason as walk. Children are pushed last to first, so
        // the photos are reported in the order of the page. The line given is that of the hidden
        // element, not of the photo.
        std::vector<const GumboNode*> stack{node};
        while (!stack.empty()) {
            const GumboNode* top = stack.back();
            stack.pop_back();
            if (top->type != GUMBO_NODE_ELEMENT) {
                continue;
            }
            if (top->v.element.tag == GUMBO_TAG_IMG) {
                const std::string_view src = attribute(top->v.element, "src");
                leaveOut(LeftOut::Kind::HiddenText, here(line),
                         std::string(t::kHiddenPhoto) + " " + std::string(src), t::kKeywordsReason);
            }
            for (unsigned i = top->v.element.children.length; i > 0; --i) {
                stack.push_back(childAt(top, i - 1));
            }
        }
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
        const TagKind kind = kindOf(tag);
        const unsigned line = element.start_pos.line;
        // Nothing at all is noted for these: no entry, no blank, no paragraph break.
        if (kind == TagKind::Unseen) {
            return false;
        }
        if (kind == TagKind::Font) {
            if (const auto px = fontElementPx(attribute(element, "size"))) {
                frame.fontPx = *px;
            }
        }
        const InlineStyle style = readInlineStyle(attribute(element, "style"), frame.fontPx);
        // The style wins over the font element's size, and what neither sets is inherited: <font
        // size="5" style="font-size:10px"> gives 10, not 24.
        frame.fontPx = style.fontPx.value_or(frame.fontPx);
        frame.visible = style.visible.value_or(frame.visible);
        // "hidden" is asked for by its presence, since it usually has no value. This test stands
        // before the switch, so a script or frame within a hidden element, or hidden itself, is
        // reported as hidden and not read for photos.
        if (style.displayNone || gumbo_get_attribute(&element.attributes, "hidden") != nullptr ||
            (!m_hiddenClasses.empty() &&
             hasHiddenClass(attribute(element, "class"), m_hiddenClasses))) {
            hideText(node, line);
            hidePhotos(node, line);
            dropElement(tag);
            return false;
        }
        // A case that returns false has dealt with the element and its children are skipped. One
        // that breaks goes on to the structure below, and its children are walked.
        switch (kind) {
        case TagKind::Script:
            readScript(element, line);
            dropElement(tag);
            return false;
        case TagKind::Noscript:
            if (const std::string quote = quoteOf(node); !quote.empty()) {
                leaveOut(LeftOut::Kind::Script, here(line),
                         std::string(t::kNoscriptText) + " „" + quote + "”", t::kNoscriptReason);
            }
            dropElement(tag);
            return false;
        case TagKind::Embedded:
            leaveOut(LeftOut::Kind::Embedded, here(line), t::kEmbedded, t::kEmbeddedReason);
            dropElement(tag);
            return false;
        case TagKind::Image:
            enterImage(node, line);
            return false;
        case TagKind::LineBreak:
            lineBreak();
            return false;
        case TagKind::Rule:
            flushParagraph();
            return false;
        case TagKind::Link:
            enterLink(element, line);
            break;
        case TagKind::Table:
            leaveOut(LeftOut::Kind::Table, here(line), t::kTable, t::kTableReason);
            break;
        case TagKind::Strike:
            // The words are still shown, without their line through them, so this is a warning and
            // not an entry of what was left out.
            if (const std::string quote = quoteOf(node); !quote.empty()) {
                m_out.warnings.push_back({here(line), formatted(t::kStrikeShownPlain, quote)});
            }
            break;
        case TagKind::Raised:
            frame.raised = tag == GUMBO_TAG_SUP ? Raised::Up : Raised::Down;
            break;
        case TagKind::Pre:
            frame.pre = true;
            break;
        default:
            break;
        }
        if (isGalleryMarker(element)) {
            addGallery(line);
        }
        // Only the picture behind the element is left out; its content is read on.
        if (const auto background = backgroundOf(element)) {
            leaveOutDecoration(*background, line);
        }
        enterStructure(node, kind, style, frame);
        return true;
    }

    void enterImage(const GumboNode* node, unsigned line) {
        const Decoration decoration = decorationOf(node, m_tables.pictureHolder(node));
        if (decoration.kind == DecorationKind::None) {
            addImage(attribute(node->v.element, "src"), line);
        } else {
            leaveOutDecoration(decoration, line);
            // The words on both sides of a skipped picture must not grow together.
            m_space = true;
        }
    }

    void enterLink(const GumboElement& element, unsigned line) {
        const std::string_view href = attribute(element, "href");
        // An anchor without an address and a jump within the page do not lead away from the offer.
        if (!href.empty() && !href.starts_with('#')) {
            leaveOut(LeftOut::Kind::Link, here(line), t::kLinkPrefix + std::string(href),
                     t::kLinkReason);
            m_links.emplace_back(m_out.leftOut.size() - 1, percentEncodedUrl(href));
        }
    }

    // What an element is in the description's structure: a row read as a
    // name and value, a list, an item, a heading or a paragraph break.
    void enterStructure(const GumboNode* node, TagKind kind, const InlineStyle& style,
                        Frame& frame) {
        const GumboTag tag = node->v.element.tag;
        const auto block = [&] {
            if (has(tag, kBlock) || style.displayBlock) {
                flushParagraph();
                frame.exit |= kFlush;
            }
        };
        const auto boldHeading = [&] {
            flushParagraph();
            ++m_bold;
            frame.exit |= kFlush | kBold;
        };
        // An open table row takes over: lists and headings in its cells only break lines, and
        // m_listDepth and m_mode stay as they were. The table and bold parts below apply in both
        // cases.
        if (m_row != nullptr) {
            enterInRow(node->v.element, style, frame.exit);
        } else {
            switch (kind) {
            case TagKind::Row:
                // enterRow stands last because it opens the row when it says yes; it must not run
                // for a row the other tests refuse. In a header or a heading a row is a plain
                // block.
                if (m_mode == Mode::Paragraph && !m_tables.isLayoutRow(node) && enterRow(node)) {
                    frame.exit |= kRow;
                } else {
                    block();
                }
                break;
            case TagKind::List:
                enterList(tag, frame.exit);
                break;
            case TagKind::ListItem:
                // A list item outside any list is an ordinary paragraph. Inside one, the item
                // before it is closed first, also when that item is still open around an inner
                // list.
                if (m_listDepth > 0) {
                    flushParagraph();
                    closeListItem();
                    frame.exit |= kListItem;
                } else {
                    block();
                }
                break;
            case TagKind::TopHeading:
                // Within a list or a header a heading cannot become a block of its own, so it
                // turns into a bold paragraph. In a heading mode the bold count has no effect on
                // the text.
                if (m_listDepth == 0 && m_mode == Mode::Paragraph) {
                    flushParagraph();
                    m_mode = tag == GUMBO_TAG_H1 ? Mode::Heading1 : Mode::Heading2;
                    frame.exit |= kMode;
                } else {
                    boldHeading();
                }
                break;
            case TagKind::Heading:
                boldHeading();
                break;
            default:
                block();
                break;
            }
        }
        if (kind == TagKind::Table) {
            // The headers read every row as a name and its value.
            m_tables.enter(node, m_place == nullptr);
            frame.exit |= kTable;
        }
        // Counted, not set, so the end of an inner bold element does not end the outer one.
        if (kind == TagKind::Bold || style.bold) {
            ++m_bold;
            frame.exit |= kBold;
        }
    }

    // Ends what the exit bits name, inner things before outer ones: a cell before its row, an item
    // before its list.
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
        // The count goes down only for a list, as the bit is tested first. An inner list brings it
        // from 2 to 1 and leaves the outer one open.
        if ((frame.exit & kListExit) != 0 && --m_listDepth == 0) {
            flushParagraph();
            closeListItem();
            closeList();
        }
        if ((frame.exit & kMode) != 0) {
            // Flushed under the element's own mode, so the text becomes the heading; only then
            // does the former mode return.
            flushParagraph();
            m_mode = frame.mode;
        }
        if ((frame.exit & kFlush) != 0) {
            flushParagraph();
        }
        if ((frame.exit & kTable) != 0) {
            m_tables.leave();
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
        // The outermost list decides between "ul" and "ol". "<ul><li>a<ol><li>b</ol></ul>" gives
        // <ul><li>a</li><li>b</li></ul>: the inner item closes the outer one and takes its place
        // after it. The mode is set to Paragraph because a list inside a heading still holds plain
        // items.
        if (m_listDepth++ == 0) {
            closeTableList();
            m_listTag = tag == GUMBO_TAG_OL ? "ol" : "ul";
            exit |= kMode;
            m_mode = Mode::Paragraph;
        }
        exit |= kListExit;
    }

    // A table row of names and values: one list item, or a bold paragraph
    // for a header row. False for a row of one ordinary cell or two columns
    // of text, which stay paragraphs as a layout.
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
        // A row is a header when its cells are all th, when it stands in a thead, or when it is
        // the table's first row with more than one cell and bold throughout.
        const bool header = (cells > 0 && allHeaders) ||
                            (parent != nullptr && parent->type == GUMBO_NODE_ELEMENT &&
                             parent->v.element.tag == GUMBO_TAG_THEAD) ||
                            (cells > 1 && isFirstRow(node) && isAllBold(node));
        if (cells == 0 || (cells == 1 && !header) ||
            (cells == 2 && !header && isColumnLayout(node))) {
            return false;
        }
        // Nothing has been changed up to here, so a refused row can still be treated as a block.
        // The text before the row is flushed while m_row is null; afterwards a flush would put it
        // into a cell.
        flushParagraph();
        m_row = &m_rowState;
        m_rowState = {};
        m_rowState.header = header;
        return true;
    }

    // Inside a cell a block or a line break ends a line of the cell's value.
    void enterInRow(const GumboElement& element, const InlineStyle& style, unsigned& exit) {
        const GumboTag tag = element.tag;
        if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
            // A cell starts clean, so a blank at the end of the one before does not lead its text.
            // The span is noted here, at the start of the cell, while the content is added at its
            // end.
            m_space = false;
            m_row->lines.clear();
            m_row->spans.push_back(columnSpan(element));
            exit |= kCell;
        } else if (has(tag, kBlock) || style.displayBlock) {
            m_row->listed = m_row->listed || tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL;
            endCellLine();
            exit |= kFlush;
        }
    }

    void endCellLine() {
        std::string html;
        std::string plain;
        for (const Run& run : m_runs) {
            // Two versions of the line are kept, with and without bold marks. A header row gets
            // none inside, so both are the same there. A line without text is not added.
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
        // An empty cell keeps its column, so the values after it stay under their headers.
        m_row->cells.push_back(std::move(m_row->lines));
        m_row->lines.clear();
    }

    void endRow() {
        // The row is taken out and m_row set to null before anything is emitted, so that flushes
        // go to paragraphs again.
        TableRow row = std::move(*m_row);
        m_row = nullptr;
        // Columns no row fills are spacers of the layout.
        m_tables.dropSpacerCells(row);
        // Empty cells at the end say nothing and go; those in the middle stay and hold their
        // column.
        while (!row.cells.empty() && row.cells.back().empty()) {
            row.cells.pop_back();
        }
        // A value without its name goes on the row above it: the value alone.
        if (row.columns == 2 && row.cells.size() == 2 && row.cells.front().empty()) {
            row.cells.erase(row.cells.begin());
        }
        if (row.cells.empty()) {
            return;
        }
        // A list holds no list: inside one the values stay lines of their item.
        if (m_listDepth == 0) {
            std::vector<std::string> blocks = valueListBlocks(row);
            for (std::string& block : blocks) {
                emitBlock(std::move(block));
            }
            // The strings were moved out above, but the vector keeps its size, so this still tells
            // whether the row was written as blocks of its own.
            if (!blocks.empty()) {
                return;
            }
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
        // Three ways out: inside a list the row is a new item after the one it stood in, a header
        // row is a block, and other rows gather in m_tableItems so that neighbouring rows share
        // one list.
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
        // Cleared before emitBlock, which calls back here while items are left; the other order
        // would not end.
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
            // Reads the number after each bracket: "pictures_big[4]" asks for photo 4. A variable
            // such as "pictures_big[i]" or a number too large is passed over. A script that names
            // no photo is reported as left out.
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
        while (!src.empty() && isHtmlBlank(src.front())) {
            src.remove_prefix(1);
        }
        while (!src.empty() && isHtmlBlank(src.back())) {
            src.remove_suffix(1);
        }
        if (src.empty()) {
            m_space = true;
            return;
        }
        // An address without its scheme takes the page's, and the site's pages are https.
        std::string url = percentEncodedUrl(src.starts_with("//") ? "https:" + std::string(src)
                                                                  : std::string(src));
        // Three outcomes: an address the site can fetch is placed, a file on the disk is placed
        // and put on the upload list, and anything else is only put on that list.
        if (imageUrlProblem(url) == ImageUrlProblem::None) {
            // A picture shown twice stands once in the list of images but is placed both times.
            // `url` is moved only after both uses.
            if (m_imageSet.insert(url).second) {
                m_out.images.push_back(url);
            }
            placeImage(Item::image(std::move(url)));
            return;
        }
        std::string path = diskPath(src);
        // "%C8" alone decodes to no character: such a path is no file the export can name.
        if (path.empty() || !utf8::isValid(path)) {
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
            // "file:C:" names a drive, no file.
            std::string path = pathFromFileUrl(src);
            return isAbsoluteFilePath(path) ? path : std::string();
        }
        if (src.starts_with("//")) {
            return {};
        }
        // Comes before the search for a scheme, since the colon of a drive, as in "C:\a.jpg",
        // would look like one.
        if (isAbsoluteFilePath(src)) {
            return std::string(src);
        }
        const std::size_t colon = src.find(':');
        // A colon makes a scheme only before any slash, backslash, question mark or hash:
        // "data:image/png" has it at 4, before the slash at 10, while "photos/a:b.jpg" is a
        // relative path.
        const bool scheme = colon != std::string_view::npos && colon < src.find_first_of("/\\?#");
        if (scheme || m_photoDir.empty()) {
            return {};
        }
        // Joined as it stands, so m_photoDir has to end with its separator.
        return m_photoDir + std::string(src);
    }

    // A picture of the template stays out of the offer's photos, and is said.
    void leaveOutDecoration(const Decoration& decoration, unsigned line) {
        if (decoration.kind == DecorationKind::Background) {
            leaveOut(LeftOut::Kind::Decoration, here(line),
                     formatted(t::kBackgroundPicture, decoration.file),
                     t::kBackgroundPictureReason);
            return;
        }
        // Both measures are needed for the wording with a size; one alone is not mentioned.
        const bool sized = decoration.width && decoration.height;
        std::string what =
            sized ? formatted(t::kDecorationSized, decoration.file,
                              std::to_string(*decoration.width), std::to_string(*decoration.height))
                  : formatted(t::kDecoration, decoration.file);
        leaveOut(LeftOut::Kind::Decoration, here(line), std::move(what),
                 decoration.kind == DecorationKind::Small ? t::kDecorationSmallReason
                                                          : t::kDecorationNameReason);
    }

    void placeImage(Item image) {
        // A photo splits what it stands in: the text and list items so far become blocks before
        // it, the rest follows it, in a new list of the same kind. Inside a table row the flush
        // only ends the cell's line, so the row's text comes after the photo.
        flushParagraph();
        closeListItem();
        closeList();
        closeTableList();
        m_pieces.push_back({true, std::move(image), {}});
    }

    void appendShown(std::string_view text, const Frame& frame) {
        // The parser leaves a byte of no character for a number reference too
        // large ("&#6666666666"); it reads as U+FFFD, as the export writes it.
        if (!utf8::isValid(text)) {
            const std::string valid = utf8::encode(utf8::decode(text));
            // Calls itself once at most, since encoding gives valid text.
            appendShown(valid, frame);
            return;
        }
        if (frame.raised != Raised::No) {
            appendText(raisedText(text, frame.raised == Raised::Up));
            return;
        }
        if (!frame.pre) {
            appendText(text);
            return;
        }
        // The part after the last line feed is added below the loop, without a break of its own.
        for (std::size_t end = text.find('\n'); end != std::string_view::npos;
             end = text.find('\n')) {
            appendText(text.substr(0, end));
            lineBreak();
            text.remove_prefix(end + 1);
        }
        appendText(text);
    }

    void lineBreak() {
        // Headings stay on one line, so a break there becomes a blank. In a table cell the flush
        // ends the cell's line.
        if (m_mode == Mode::Paragraph) {
            flushParagraph();
        } else {
            m_space = true;
        }
    }

    // Blanks collapse as in a browser: one between words, none at the ends of a block.
    void appendText(std::string_view text) {
        // Headings take no bold marks, whatever the count says.
        const bool bold = m_bold > 0 && m_mode == Mode::Paragraph;
        std::size_t i = 0;
        while (i < text.size()) {
            if (isHtmlBlank(text[i])) {
                // Only remembered, and written when a word follows, so blanks at the end of a
                // block vanish. The flag lasts between calls and joins text from different
                // elements: "a <b>b</b> c" gives the runs "a ", bold "b" and " c".
                m_space = true;
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && !isHtmlBlank(text[end])) {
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
            // The one place where shown words enter a run; they are escaped here, so the code
            // after it may treat run.html as finished HTML and must not escape it again.
            appendEscapedText(m_runs.back().html, text.substr(i, end - i));
            i = end;
        }
    }

    void flushParagraph() {
        // In a table row the runs belong to the cell, so callers need not know whether a row is
        // open.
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
            // The mode is asked before the list depth. Inside a list the paragraph waits in
            // m_itemParagraphs without its tags, since only the end of the item shows whether
            // there will be more than one.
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
        // One paragraph stands bare in its item, several get <p> each: "a" gives <li>a</li>, "a"
        // and "b" give <li><p>a</p><p>b</p></li>.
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
            // An empty list writes nothing. m_listTag is kept, so a list split by a photo goes on
            // with the same tag.
            return;
        }
        std::string list = "<" + m_listTag + ">" + m_listHtml + "</" + m_listTag + ">";
        m_listHtml.clear();
        emitBlock(std::move(list));
    }

    void emitBlock(std::string html) {
        // Table rows that are still waiting came earlier in the text, so their list has to go out
        // before this block.
        if (!m_tableItems.empty()) {
            closeTableList();
        }
        // Text after text goes into the same piece and only a photo starts a new one, so two text
        // pieces do not follow each other.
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
            // Cuts between blocks, never inside one, so a block over the limit stays whole. With a
            // limit of 100, blocks of 60, 30 and 40 give items of 90 and 40. There is always at
            // least one item, which buildSections relies on.
            if (total > kMaxDescriptionBytes && !items.back().empty() &&
                items.back().size() + block.size() > kMaxDescriptionBytes) {
                items.emplace_back();
            }
            items.back() += block;
            // Frees each block once it is copied, so a long description is not held twice.
            std::string().swap(block);
        }
        return items;
    }

    // A short text of one block right after the photo at `index`.
    bool captionAfter(std::size_t index) const {
        constexpr std::size_t kLongestCaption = 200;
        if (index + 1 >= m_pieces.size() || m_pieces[index + 1].image) {
            return false;
        }
        const auto& blocks = m_pieces[index + 1].blocks;
        // The length counts bytes with the markup. A heading or a list is no caption, as it does
        // not start with <p>.
        return blocks.size() == 1 && blocks.front().size() <= kLongestCaption &&
               blocks.front().starts_with("<p>");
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
                // Two photos side by side, unless the second has a caption to keep beside it.
                if (i + 1 < m_pieces.size() && m_pieces[i + 1].image && !captionAfter(i + 1)) {
                    section.items.push_back(std::move(m_pieces[++i].item));
                } else if (i + 1 < m_pieces.size() && !m_pieces[i + 1].image) {
                    texts = textItems(m_pieces[++i].blocks);
                    section.items.push_back(Item::text(std::move(texts.front())));
                    // The first text stands beside the photo; if the text had to be cut, the other
                    // parts follow as sections of their own.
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
    // Gathered over the headers and the description, in the order of the page.
    std::vector<Piece> m_pieces;
    // The paragraph or cell line being read; emptied by a flush.
    std::vector<Run> m_runs;
    bool m_space = false;
    bool m_hiddenOpen = false; // the last words left out were hidden text
    Mode m_mode = Mode::Paragraph;
    int m_bold = 0;
    int m_listDepth = 0;
    std::string m_listTag;
    std::string m_listHtml;
    // Paragraphs of the open list item, still without tags.
    std::vector<std::string> m_itemParagraphs;
    std::unordered_set<std::string> m_hiddenClasses; // by the text's style sheets
    OpenTables m_tables;
    TableRow m_rowState;
    TableRow* m_row = nullptr; // the table row being read as one item
    // Finished <li> items of table rows, waiting for the end of the table or the next block.
    std::string m_tableItems;
    bool m_galleryAdded = false;
    // Keys of the entries made during the walk; those that come from formLeftOuts are not among
    // them.
    std::unordered_set<std::string> m_leftOutKeys;
    std::unordered_set<std::string> m_photoPaths;
    std::unordered_set<std::string> m_imageSet;
    std::vector<std::pair<std::size_t, std::string>> m_links; // left-out entry, address
};

} // namespace

MarketplaceDescription convertForMarketplace(const AuctionForm& form, const std::string& photoDir) {
    MarketplaceDescription description;
    // The converter fills `description` in place and is gone at the end of the statement, before
    // the result is returned.
    Converter(form, photoDir, description).convert();
    return description;
}

} // namespace lotrix::marketplace
