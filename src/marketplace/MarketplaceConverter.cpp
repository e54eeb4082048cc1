/*
 * Turns the HTML of an auction form into marketplace sections, a list of image URLs, photos to
 * upload and a report of what was left out. The Converter parses three fragments in page order:
 * main header, description header, description. Visible text gathers in runs, runs become
 * paragraphs, headings or list items, and these become pieces that alternate between text and
 * images. Pieces turn into sections only after the last fragment, because pairing an image with
 * its neighbour needs to look ahead. Parser state is reset after each fragment, while the pieces
 * carry on across all of them.
 */
#include "marketplace/MarketplaceConverter.h"

#include "form/PageLayout.h"
#include "marketplace/HtmlText.h"
#include "marketplace/ImageUrl.h"
#include "marketplace/MarketplaceTexts.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <gumbo.h>

namespace lotrix::marketplace {

namespace {

namespace t = texts;

bool isOneOf(GumboTag tag, std::initializer_list<GumboTag> tags) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// A missing attribute and an empty one both come back as an empty string; a caller that must tell
// them apart asks gumbo directly, as enter() does for "hidden".
std::string attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found != nullptr ? std::string(found->value) : std::string();
}

// The style attribute in lower case without blanks, so "font-weight: 700"
// and "FONT-WEIGHT:700" compare alike.
std::string compactStyle(const GumboElement& element) {
    std::string style;
    for (const char c : attribute(element, "style")) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            style += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return style;
}

// Expects the result of compactStyle(), since the patterns have neither blanks nor capitals. It is
// a substring search, so "font-weight:bolder" matches as well.
bool styleIsBold(const std::string& style) {
    for (const char* weight :
         {"font-weight:700", "font-weight:800", "font-weight:900", "font-weight:bold"}) {
        if (style.find(weight) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Text nobody sees in a browser: the keyword lines of 1-point type and
// whatever is switched off.
bool styleIsHidden(const std::string& style) {
    if (style.find("display:none") != std::string::npos ||
        style.find("visibility:hidden") != std::string::npos) {
        return true;
    }
    const auto at = style.find("font-size:");
    if (at == std::string::npos) {
        return false;
    }
    // from_chars stops at the first character that is no part of the number: "font-size:1pt" gives
    // 1 and counts as hidden, "font-size:12px" gives 12 and does not. A word such as "small" fails
    // to parse and leaves the text visible.
    const char* begin = style.data() + at + std::strlen("font-size:");
    double size = 0;
    const auto [end, ec] = std::from_chars(begin, style.data() + style.size(), size);
    return ec == std::errc() && end != begin && size < 2;
}

// Gumbo files a tag it does not know under GUMBO_TAG_UNKNOWN and keeps its name only in the source
// text. The call below shortens the piece in place, from "<galeria>" to "galeria", so it works on
// a copy.
bool isGalleryMarker(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) {
        return false;
    }
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return lowerText(std::string_view(name.data, name.length)) == "galeria";
}

// Holds the state of one conversion and writes straight into `out`. Pieces and the gallery flag
// are not reset, so one object serves one convert() call, and both references must stay valid
// during it.
class Converter {
public:
    Converter(const AuctionForm& form, MarketplaceDescription& out) : m_form(form), m_out(out) {}

    void convert() {
        // Runs first so that what the form itself loses heads the report, ahead of what the HTML
        // adds.
        addFormLeftOuts();
        addHtml(m_form.m_mainHeader, Mode::Heading1);
        addHtml(m_form.m_descHeader, Mode::Heading2);
        addHtml(descriptionWithoutPanel(), Mode::Paragraph);
        // Without a marker of the seller's, the page puts the gallery below the description.
        if (m_form.m_insertGallery != 1) {
            addGallery();
        }
        // Needs the complete image list, so it has to wait until every fragment has been read.
        forgetLinksToOwnPhotos();
        buildSections();
    }

private:
    // The heading modes turn a whole fragment or element into heading text: bold is ignored and a
    // line break becomes a blank. Paragraph mode keeps both.
    enum class Mode { Paragraph, Heading1, Heading2 };

    // What to undo when an element ends.
    enum Exit : unsigned {
        // Bits that enter() combines for one element and leave() tests one by one. An element can
        // need several, as an H3 does with kFlush and kBold.
        kFlush = 1,
        kBold = 2,
        kList = 4,
        kListItem = 8,
        kMode = 16,
    };

    // One open element of the walk: `next` is the index of the child to visit next, and `mode` is
    // the mode in force before the element, which leave() restores for kMode.
    struct Frame {
        const GumboNode* node;
        unsigned next = 0;
        unsigned exit = 0;
        Mode mode = Mode::Paragraph;
    };

    struct Run {
        // Already escaped, so flushParagraph() can join it with tags as it stands.
        std::string html;
        bool bold = false;
    };

    // A run of text blocks, or one image.
    struct Piece {
        // Chooses the field in use: `url` for an image, `blocks` for text.
        bool image = false;
        std::string url;
        std::vector<std::string> blocks;
    };

    std::string descriptionWithoutPanel() const {
        std::string text = m_form.m_description;
        if (m_form.m_panelOn == 1 && m_form.m_panelPlace == 2 && !m_form.m_panelCode.empty()) {
            // Searches from the end and removes one occurrence, so the same code earlier in the
            // description stays.
            if (const auto at = text.rfind(m_form.m_panelCode); at != std::string::npos) {
                text.erase(at, m_form.m_panelCode.size());
            }
        }
        return text;
    }

    // Entries are unique by `what`; when the same thing is reported again, the first reason
    // stands. Callers can therefore report each hidden element or table without counting them.
    void leaveOut(std::string what, const char* reason) {
        const auto same = [&](const LeftOut& entry) { return entry.what == what; };
        if (std::none_of(m_out.leftOut.begin(), m_out.leftOut.end(), same)) {
            m_out.leftOut.push_back({std::move(what), reason});
        }
    }

    void addFormLeftOuts() {
        const AuctionForm& f = m_form;
        if (!f.m_phone.empty()) {
            leaveOut(std::string(t::kPhone) + ": " + f.m_phone, t::kContactReason);
        }
        if (!f.m_ggNumber.empty()) {
            leaveOut(std::string(t::kMessenger) + ": " + f.m_ggNumber, t::kContactReason);
        }
        if (f.m_askSeller == 1) {
            leaveOut(t::kAskSeller, t::kAskSellerReason);
        }
        if (!f.m_bankAccount.empty()) {
            leaveOut(std::string(t::kBankAccount) + ": " + f.m_bankAccount, t::kBankAccountReason);
        }
        // Two shipping lines with the same text give one entry, as leaveOut() compares the
        // finished text.
        for (const std::string* line :
             {&f.m_shipping1, &f.m_shipping2, &f.m_shipping3, &f.m_shipping4}) {
            if (!line->empty()) {
                leaveOut(std::string(t::kShipping) + ": " + *line, t::kShippingReason);
            }
        }
        if (!f.m_terms.empty()) {
            leaveOut(t::kTerms, t::kTermsReason);
        }
        if (f.m_bannerCombo != 0) {
            leaveOut(t::kBanner, t::kLookReason);
        }
        if (f.m_backgroundCombo != 0) {
            leaveOut(t::kBackground, t::kLookReason);
        }
        // Has no condition, so this entry is part of every report.
        leaveOut(t::kColours, t::kLookReason);
        if (f.m_pageEnterCombo != 0 || f.m_pageExitCombo != 0 || f.m_siteEnterCombo != 0 ||
            f.m_siteExitCombo != 0) {
            leaveOut(t::kTransitions, t::kLookReason);
        }
        if (f.m_layout == static_cast<int>(PageLayout::PopOutMenus)) {
            leaveOut(t::kPopOutMenus, t::kLookReason);
        }
        if (f.m_blockRightClick == 1) {
            leaveOut(t::kRightClick, t::kScriptReason);
        }
        if (f.m_keywordsOn == 1) {
            leaveOut(t::kKeywords, t::kKeywordsReason);
        }
        if (f.m_panelOn == 1) {
            leaveOut(t::kPanel, t::kPanelReason);
        }
    }

    // A photo linked to its full size is no link away from the offer.
    void forgetLinksToOwnPhotos() {
        // For a link to X around an image with source X, enter() reports the link before the image
        // is known. The comparison is exact, so the link target and the image URL must be the same
        // string.
        std::erase_if(m_out.leftOut, [&](const LeftOut& entry) {
            return std::any_of(m_out.images.begin(), m_out.images.end(),
                               [&](const auto& url) { return entry.what == t::kLinkPrefix + url; });
        });
    }

    // Photos with a path are listed once, and the first note stays. An empty path marks a photo
    // whose file is unknown; such entries are never merged, since nothing shows that they mean the
    // same photo.
    void addPhoto(std::string path, const char* note) {
        const auto same = [&](const PhotoToUpload& p) { return !path.empty() && p.path == path; };
        if (std::none_of(m_out.photosToUpload.begin(), m_out.photosToUpload.end(), same)) {
            m_out.photosToUpload.push_back({std::move(path), note});
        }
    }

    // A photo of the gallery list: entry n stands for pictures_big[n].
    void addListPhoto(std::size_t index) {
        const auto& urls = m_form.m_photoDlg.m_photoUrls;
        if (index < urls.size() && !urls[index].empty()) {
            addPhoto(pathFromFileUrl(urls[index]), t::kListPhotoNote);
        } else {
            // An index past the list or an empty entry still yields a photo to upload, only
            // without a path, so the photo is not lost silently.
            addPhoto({}, t::kListPhotoNote);
        }
    }

    // Works once per conversion: a marker in the HTML may come first, and a second marker or the
    // call in convert() then adds nothing. Gallery photos go to the upload list, not to the
    // pieces, so they open no section.
    void addGallery() {
        if (m_galleryAdded) {
            return;
        }
        m_galleryAdded = true;
        bool listed = false;
        for (std::size_t i = 0; i < m_form.m_photoDlg.m_photoUrls.size(); ++i) {
            if (!m_form.m_photoDlg.m_photoUrls[i].empty()) {
                addListPhoto(i);
                listed = true;
            }
        }
        if (!listed) {
            addPhoto({}, t::kGalleryNote);
        }
    }

    void addHtml(const std::string& html, Mode mode) {
        if (html.empty()) {
            return;
        }
        GumboOptions options = kGumboDefaultOptions;
        // Gumbo repairs broken markup in any case; this only keeps it from collecting error
        // records nobody reads.
        options.max_errors = 0;
        GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
        m_mode = mode;
        walk(output->root);
        // The order follows the text outwards: runs into a paragraph, paragraphs into a list item,
        // items into a list block. Closing the list first would leave the last item behind.
        flushParagraph();
        closeListItem();
        closeList();
        m_mode = Mode::Paragraph;
        m_listDepth = 0;
        m_bold = 0;
        // The tree and its text belong to `output`. The pieces hold copies, so nothing refers to
        // it afterwards.
        gumbo_destroy_output(&options, output);
    }

    // Depth first without recursion: a pasted page may nest deeper than the stack allows.
    void walk(const GumboNode* root) {
        std::vector<Frame> stack;
        stack.push_back({root, 0, 0, m_mode});
        while (!stack.empty()) {
            // push_back below may move the frames, so this reference is fetched anew on each round
            // and not used after a push.
            Frame& top = stack.back();
            const GumboVector& children = top.node->v.element.children;
            if (top.next < children.length) {
                const auto* child = static_cast<const GumboNode*>(children.data[top.next++]);
                if (child->type == GUMBO_NODE_ELEMENT) {
                    // Takes m_mode before enter() can change it; leave() needs the old value.
                    Frame frame{child, 0, 0, m_mode};
                    // An element refused by enter() gets no frame and so no leave(). A path in
                    // enter() that returns false must not leave behind state that leave() would
                    // have to undo.
                    if (enter(child->v.element, frame.exit)) {
                        stack.push_back(frame);
                    }
                } else if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_CDATA ||
                           child->type == GUMBO_NODE_WHITESPACE) {
                    appendText(child->v.text.text);
                }
                continue;
            }
            leave(top);
            stack.pop_back();
        }
    }

    // Starts an element; false when its content is not shown.
    bool enter(const GumboElement& element, unsigned& exit) {
        const GumboTag tag = element.tag;
        const std::string style = compactStyle(element);
        // Tested before the tag, so images, scripts and links inside a hidden element add nothing
        // either, apart from this one report entry.
        if (styleIsHidden(style) || gumbo_get_attribute(&element.attributes, "hidden")) {
            leaveOut(t::kHiddenText, t::kKeywordsReason);
            return false;
        }
        // Dropped without a report, unlike the embedded content further down.
        if (isOneOf(tag, {GUMBO_TAG_STYLE, GUMBO_TAG_META, GUMBO_TAG_LINK, GUMBO_TAG_TITLE,
                          GUMBO_TAG_BASE, GUMBO_TAG_NOSCRIPT, GUMBO_TAG_TEMPLATE})) {
            return false;
        }
        if (tag == GUMBO_TAG_SCRIPT) {
            readScript(element);
            return false;
        }
        if (isOneOf(tag, {GUMBO_TAG_IFRAME, GUMBO_TAG_OBJECT, GUMBO_TAG_EMBED, GUMBO_TAG_APPLET,
                          GUMBO_TAG_VIDEO, GUMBO_TAG_AUDIO, GUMBO_TAG_CANVAS, GUMBO_TAG_SVG,
                          GUMBO_TAG_MATH, GUMBO_TAG_INPUT, GUMBO_TAG_SELECT, GUMBO_TAG_TEXTAREA,
                          GUMBO_TAG_BUTTON, GUMBO_TAG_FRAMESET, GUMBO_TAG_FRAME})) {
            leaveOut(t::kEmbedded, t::kEmbeddedReason);
            return false;
        }
        if (tag == GUMBO_TAG_IMG) {
            addImage(attribute(element, "src"));
            return false;
        }
        if (tag == GUMBO_TAG_BR) {
            // In a paragraph a break starts a new block: "a<br>b" becomes "<p>a</p><p>b</p>". A
            // heading stays in one piece and gets a blank instead.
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
        // Does not return: an unknown tag without an end tag takes the content after it as its
        // children, and skipping the element would lose that text.
        if (isGalleryMarker(element)) {
            addGallery();
        }
        if (tag == GUMBO_TAG_A) {
            const std::string href = attribute(element, "href");
            // Jumps within the page are not reported. For other links the target goes into the
            // report while the link's text is still walked and kept.
            if (!href.empty() && !href.starts_with('#')) {
                leaveOut(t::kLinkPrefix + href, t::kLinkReason);
            }
        }
        if (tag == GUMBO_TAG_TABLE) {
            // The cells are not lost: TR, TD and TH count as blocks, so the text of each cell
            // becomes paragraphs of its own.
            leaveOut(t::kTable, t::kTableReason);
        }
        if (isOneOf(tag, {GUMBO_TAG_UL, GUMBO_TAG_OL, GUMBO_TAG_MENU, GUMBO_TAG_DIR})) {
            enterList(tag, exit);
        } else if (tag == GUMBO_TAG_LI && m_listDepth > 0) {
            // Closes what the outer item holds so far before a nested item begins.
            // "<ul><li>A<ul><li>B</li></ul></li></ul>" thus gives "<ul><li>A</li><li>B</li></ul>".
            flushParagraph();
            closeListItem();
            exit |= kListItem;
        } else if ((tag == GUMBO_TAG_H1 || tag == GUMBO_TAG_H2) && m_listDepth == 0 &&
                   m_mode == Mode::Paragraph) {
            // Has to precede the mode change, since flushParagraph() picks the tag by the mode at
            // that moment and would turn the preceding text into a heading.
            flushParagraph();
            m_mode = tag == GUMBO_TAG_H1 ? Mode::Heading1 : Mode::Heading2;
            exit |= kMode;
        } else if (isOneOf(tag, {GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4,
                                 GUMBO_TAG_H5, GUMBO_TAG_H6})) {
            // Reached by H3 to H6, and by H1 and H2 inside a list or a heading fragment. Outside
            // both, "<h3>Size</h3>" becomes "<p><b>Size</b></p>".
            flushParagraph();
            ++m_bold;
            exit |= kFlush | kBold;
        } else if (isBlock(tag)) {
            flushParagraph();
            exit |= kFlush;
        }
        if (tag == GUMBO_TAG_B || tag == GUMBO_TAG_STRONG || styleIsBold(style)) {
            ++m_bold;
            exit |= kBold;
        }
        return true;
    }

    void leave(const Frame& frame) {
        if ((frame.exit & kListItem) != 0) {
            flushParagraph();
            closeListItem();
        }
        // The depth drops at the end of each list, but only the outermost one writes the block;
        // inner items already stand in the same m_listHtml.
        if ((frame.exit & kList) != 0 && --m_listDepth == 0) {
            flushParagraph();
            closeListItem();
            closeList();
        }
        if ((frame.exit & kMode) != 0) {
            // The heading's text must be written while its mode still holds; restoring first would
            // make it a plain paragraph.
            flushParagraph();
            m_mode = frame.mode;
        }
        if ((frame.exit & kFlush) != 0) {
            flushParagraph();
        }
        if ((frame.exit & kBold) != 0) {
            --m_bold;
        }
    }

    // Tags that end the paragraph before them and their own. LI matters here only outside a list,
    // because enter() handles list items earlier; BODY makes sure that loose text at the end of a
    // fragment is written.
    static bool isBlock(GumboTag tag) {
        return isOneOf(
            tag, {GUMBO_TAG_P,          GUMBO_TAG_DIV,      GUMBO_TAG_CENTER,  GUMBO_TAG_MARQUEE,
                  GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_PRE,      GUMBO_TAG_TABLE,   GUMBO_TAG_CAPTION,
                  GUMBO_TAG_TR,         GUMBO_TAG_TD,       GUMBO_TAG_TH,      GUMBO_TAG_LI,
                  GUMBO_TAG_DL,         GUMBO_TAG_DT,       GUMBO_TAG_DD,      GUMBO_TAG_ADDRESS,
                  GUMBO_TAG_ARTICLE,    GUMBO_TAG_ASIDE,    GUMBO_TAG_SECTION, GUMBO_TAG_HEADER,
                  GUMBO_TAG_FOOTER,     GUMBO_TAG_NAV,      GUMBO_TAG_MAIN,    GUMBO_TAG_FIGURE,
                  GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIELDSET, GUMBO_TAG_LEGEND,  GUMBO_TAG_FORM,
                  GUMBO_TAG_DETAILS,    GUMBO_TAG_SUMMARY,  GUMBO_TAG_HGROUP,  GUMBO_TAG_BODY});
    }

    // Lists keep their items; a list inside a list adds its items to the outer one.
    void enterList(GumboTag tag, unsigned& exit) {
        // Comes before the depth rises, so text ahead of an outermost list becomes a block of its
        // own and not its first item.
        flushParagraph();
        if (m_listDepth++ == 0) {
            // The outermost list decides the tag: an "ol" inside a "ul" ends up as items of the
            // "ul". Its mode switch also lets a list in a header fragment stay a list.
            m_listTag = tag == GUMBO_TAG_OL ? "ol" : "ul";
            exit |= kMode;
            m_mode = Mode::Paragraph;
        }
        exit |= kList;
    }

    // Looks for photo references such as "pictures_big[3]", which yields index 3. An index that is
    // not a number, as in "pictures_big[i]", is passed over. A script with at least one numeric
    // index counts as photos and is not reported as a lost script.
    void readScript(const GumboElement& element) {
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
                    addListPhoto(index);
                    photo = true;
                }
            }
        }
        if (!photo) {
            leaveOut(t::kScript, t::kScriptReason);
        }
    }

    void addImage(const std::string& src) {
        if (src.empty()) {
            return;
        }
        // An image the site cannot take becomes a photo to upload and returns before the flushes
        // below, so the text around it runs on unbroken.
        if (imageUrlProblem(src) != ImageUrlProblem::None) {
            const bool local = src.size() >= 5 && lowerText(src.substr(0, 5)) == "file:";
            addPhoto(pathFromFileUrl(src), local ? t::kLocalPhotoNote : t::kUnusableImageNote);
            return;
        }
        // An image cannot sit inside a text block, so the open paragraph and list end here.
        // "<ul><li>A<img>B</li></ul>" gives a list with A, the image, then a second list with B;
        // the depth and the list tag stay set for that second part.
        flushParagraph();
        closeListItem();
        closeList();
        Piece piece;
        piece.image = true;
        piece.url = src;
        m_pieces.push_back(std::move(piece));
        // A picture used twice gives two pieces but one entry in the image list.
        if (std::find(m_out.images.begin(), m_out.images.end(), src) == m_out.images.end()) {
            m_out.images.push_back(src);
        }
    }

    // Blanks collapse as in a browser: one between words, none at the ends of a block.
    void appendText(std::string_view text) {
        const bool bold = m_bold > 0 && m_mode == Mode::Paragraph;
        for (const char c : text) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                // Only noted here and written when the next visible character comes, which is why
                // blanks at the start and end of a block vanish.
                m_space = true;
                continue;
            }
            // The blank between two runs stays outside the bold one.
            if (m_space && !m_runs.empty()) {
                (m_runs.back().bold && !bold ? m_runs.emplace_back(Run{{}, bold}) : m_runs.back())
                    .html += ' ';
            }
            // For "a <b>b</b> c" the runs are "a " plain, "b" bold and " c" plain: the blank after
            // the bold word opens the plain run that "c" then joins.
            if (m_runs.empty() || m_runs.back().bold != bold) {
                m_runs.push_back({{}, bold});
            }
            m_space = false;
            const char one[] = {c, '\0'};
            appendEscaped(m_runs.back().html, std::string_view(one, 1));
        }
    }

    // Does nothing but drop a pending blank when no text is open, so callers may flush at every
    // border without making empty blocks.
    void flushParagraph() {
        m_space = false;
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
            // Inside a list the paragraph waits without a tag, as closeListItem() first has to
            // know how many the item has.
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
        // A single paragraph stands bare in the item; "<li>A<br>B</li>" has two and becomes
        // "<li><p>A</p><p>B</p></li>".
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
        emitBlock("<" + m_listTag + ">" + m_listHtml + "</" + m_listTag + ">");
        m_listHtml.clear();
    }

    void emitBlock(std::string html) {
        // Blocks in a row share one text piece, and a new one starts only after an image. Two text
        // pieces are therefore never neighbours, which buildSections() relies on.
        if (m_pieces.empty() || m_pieces.back().image) {
            m_pieces.emplace_back();
        }
        m_pieces.back().blocks.push_back(std::move(html));
    }

    // Text items that together keep the byte limit where one alone would not.
    static std::vector<std::string> textItems(const std::vector<std::string>& blocks) {
        // Starts with one item, so the result is never empty and front() is valid for the caller.
        // Cuts fall only between blocks, and a block larger than the limit stays whole. Were the
        // limit 100, blocks of 60, 30 and 40 bytes would give items of 90 and 40.
        std::vector<std::string> items(1);
        std::size_t total = 0;
        for (const std::string& block : blocks) {
            total += block.size();
        }
        for (const std::string& block : blocks) {
            if (total > kMaxDescriptionBytes && !items.back().empty() &&
                items.back().size() + block.size() > kMaxDescriptionBytes) {
                items.emplace_back();
            }
            items.back() += block;
        }
        return items;
    }

    // Puts an image together with the piece after it. Text, image, image, image, text becomes
    // three sections: the text, two images, and an image with the last text.
    void buildSections() {
        auto& sections = m_out.sections;
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            const Piece& piece = m_pieces[i];
            std::vector<std::string> texts;
            Section section;
            if (!piece.image) {
                texts = textItems(piece.blocks);
            } else {
                section.items.push_back(Item::image(piece.url));
                if (i + 1 < m_pieces.size() && m_pieces[i + 1].image) {
                    // The increment uses up the partner, so the loop does not place it a second
                    // time.
                    section.items.push_back(Item::image(m_pieces[++i].url));
                } else if (i + 1 < m_pieces.size()) {
                    texts = textItems(m_pieces[++i].blocks);
                    section.items.push_back(Item::text(std::move(texts.front())));
                    // The first text item now stands beside the image and has been moved from; the
                    // others follow in sections of their own, after this one.
                    texts.erase(texts.begin());
                }
                sections.push_back(std::move(section));
            }
            for (std::string& text : texts) {
                sections.push_back({{Item::text(std::move(text))}});
            }
        }
    }

    const AuctionForm& m_form;
    MarketplaceDescription& m_out;
    std::vector<Piece> m_pieces;
    // The open paragraph. Text moves from here either straight into m_pieces or, in a list,
    // through m_itemParagraphs and m_listHtml.
    std::vector<Run> m_runs;
    bool m_space = false;
    Mode m_mode = Mode::Paragraph;
    int m_bold = 0;
    int m_listDepth = 0;
    std::string m_listTag;
    std::string m_listHtml;
    std::vector<std::string> m_itemParagraphs;
    bool m_galleryAdded = false;
};

} // namespace

MarketplaceDescription convertForMarketplace(const AuctionForm& form) {
    MarketplaceDescription description;
    Converter(form, description).convert();
    return description;
}

} // namespace lotrix::marketplace
