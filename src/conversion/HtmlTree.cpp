/*
 * Answers the walk's questions about a parsed tree: what a tag does, which roles it has, what an
 * attribute says and which node is a given child. Kinds and roles come from two tables indexed by
 * Gumbo's tag number, so a lookup is one array access however many tags are listed. Attributes and
 * children are read straight from the parser's nodes, without a copy, and so last no longer than
 * the tree.
 */
#include "conversion/HtmlTree.h"

#include <array>
#include <initializer_list>

namespace lotrix::marketplace {

namespace {

using KindTable = std::array<TagKind, GUMBO_TAG_LAST + 1>;

// A tag not listed here keeps the zero value, TagKind::Other, and its text runs on inline. A tag
// has one kind: if it were listed twice, the later call would win.
KindTable makeKinds() {
    KindTable kinds{};
    const auto set = [&](TagKind kind, std::initializer_list<GumboTag> tags) {
        for (const GumboTag tag : tags) {
            kinds[tag] = kind;
        }
    };
    set(TagKind::Unseen, {GUMBO_TAG_STYLE, GUMBO_TAG_META, GUMBO_TAG_LINK, GUMBO_TAG_TITLE,
                          GUMBO_TAG_BASE, GUMBO_TAG_TEMPLATE, GUMBO_TAG_HEAD});
    set(TagKind::Embedded, {GUMBO_TAG_IFRAME, GUMBO_TAG_OBJECT, GUMBO_TAG_EMBED, GUMBO_TAG_APPLET,
                            GUMBO_TAG_VIDEO, GUMBO_TAG_AUDIO, GUMBO_TAG_CANVAS, GUMBO_TAG_SVG,
                            GUMBO_TAG_MATH, GUMBO_TAG_INPUT, GUMBO_TAG_SELECT, GUMBO_TAG_TEXTAREA,
                            GUMBO_TAG_BUTTON, GUMBO_TAG_FRAMESET, GUMBO_TAG_FRAME});
    set(TagKind::Script, {GUMBO_TAG_SCRIPT});
    set(TagKind::Noscript, {GUMBO_TAG_NOSCRIPT});
    set(TagKind::Image, {GUMBO_TAG_IMG});
    set(TagKind::LineBreak, {GUMBO_TAG_BR});
    set(TagKind::Rule, {GUMBO_TAG_HR});
    set(TagKind::Link, {GUMBO_TAG_A});
    set(TagKind::Table, {GUMBO_TAG_TABLE});
    set(TagKind::Row, {GUMBO_TAG_TR});
    set(TagKind::List, {GUMBO_TAG_UL, GUMBO_TAG_OL, GUMBO_TAG_MENU, GUMBO_TAG_DIR});
    set(TagKind::ListItem, {GUMBO_TAG_LI});
    set(TagKind::TopHeading, {GUMBO_TAG_H1, GUMBO_TAG_H2});
    set(TagKind::Heading, {GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6});
    set(TagKind::Strike, {GUMBO_TAG_S, GUMBO_TAG_STRIKE, GUMBO_TAG_DEL});
    set(TagKind::Raised, {GUMBO_TAG_SUP, GUMBO_TAG_SUB});
    set(TagKind::Pre, {GUMBO_TAG_PRE});
    set(TagKind::Font, {GUMBO_TAG_FONT});
    set(TagKind::Bold, {GUMBO_TAG_B, GUMBO_TAG_STRONG});
    return kinds;
}

using RoleTable = std::array<std::uint8_t, GUMBO_TAG_LAST + 1>;

// Roles are bits, so a tag may stand in both lists: a table ends with kBlock | kLayout = 3, a
// paragraph with 1 and an image with 2. The `|=` keeps the first role when the second is set.
RoleTable makeRoles() {
    RoleTable roles{};
    const auto set = [&](std::uint8_t role, std::initializer_list<GumboTag> tags) {
        for (const GumboTag tag : tags) {
            roles[tag] |= role;
        }
    };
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
    set(kLayout,
        {GUMBO_TAG_TABLE, GUMBO_TAG_IMG, GUMBO_TAG_UL, GUMBO_TAG_OL, GUMBO_TAG_MENU, GUMBO_TAG_DIR,
         GUMBO_TAG_DL, GUMBO_TAG_HR, GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4,
         GUMBO_TAG_H5, GUMBO_TAG_H6, GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_PRE});
    return roles;
}

} // namespace

// The table is built on the first call and shared by later ones. It has GUMBO_TAG_LAST + 1 places,
// so unknown tags have a place as well.
TagKind kindOf(GumboTag tag) {
    static const KindTable kinds = makeKinds();
    return kinds[tag];
}

bool has(GumboTag tag, TagRole role) {
    static const RoleTable roles = makeRoles();
    return (roles[tag] & role) != 0;
}

// The view points into the parse tree, so copy it to keep it longer. An attribute written without
// a value looks the same as a missing one here; ask gumbo_get_attribute where the difference
// matters, as with "hidden".
std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found != nullptr ? std::string_view(found->value) : std::string_view();
}

// Reads the element member of the node's union and does not check the index: the node must be an
// element and `index` below its children.length.
const GumboNode* childAt(const GumboNode* node, unsigned index) {
    return static_cast<const GumboNode*>(node->v.element.children.data[index]);
}

} // namespace lotrix::marketplace
