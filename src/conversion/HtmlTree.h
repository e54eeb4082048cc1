#pragma once

#include <cstdint>
#include <gumbo.h>
#include <string_view>

// What the conversion reads of the parser's tree: each tag's kind and
// roles, an element's attributes and children.
namespace lotrix::marketplace {

// What each tag does to the conversion: the walk dispatches on this.
enum class TagKind : std::uint8_t {
    Other,      // inline: its text runs on
    Unseen,     // never shown: head elements, templates
    Embedded,   // a frame, object, form control: left out
    Script,     // read for the photos it shows, else left out
    Noscript,   // text for browsers without scripts: left out
    Image,      // a photo or a decoration
    LineBreak,  // <br>
    Rule,       // <hr>: a paragraph break
    Link,       // its address left out, its text kept
    Table,      // rows of names and values, or a layout
    Row,        // <tr>
    List,       // <ul>, <ol> and their old kin
    ListItem,   // <li>
    TopHeading, // h1, h2: the site's own headings
    Heading,    // h3 to h6: a bold paragraph
    Strike,     // struck-out text: kept plain, with a warning
    Raised,     // <sup>, <sub>
    Pre,        // preformatted: its line breaks kept
    Font,       // <font size>
    Bold,       // <b>, <strong>
};

TagKind kindOf(GumboTag tag);

// What a tag is beside what it does.
enum TagRole : std::uint8_t {
    kBlock = 1,  // ends a paragraph
    kLayout = 2, // a table cell holding one makes its row part of a layout
};

bool has(GumboTag tag, TagRole role);

// The value of an attribute, empty when the element has none.
std::string_view attribute(const GumboElement& element, const char* name);

const GumboNode* childAt(const GumboNode* node, unsigned index);

// The blanks of HTML's text, which collapse between words.
inline bool isHtmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

} // namespace lotrix::marketplace
