#include "editors/TextPiece.h"

#include "editors/GalleryMarker.h"
#include "form/MessageSink.h"
#include "text/EscapeQuotes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace lotrix {

namespace {

// An index off the list is pulled to the nearest end instead of reading outside the array: -1
// picks the first value, 7 the last.
const char* pick(const std::array<const char*, 4>& values, int index) {
    return values[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

// kStandardFont is a label for the list, not a font a browser knows, so it is written as plain
// Arial.
std::string faceAttribute(const std::string& fontName) {
    if (fontName.empty() || fontName == kStandardFont) {
        return " face=\"Arial\"";
    }
    return " face=\"" + fontName + "\"";
}

// The leading blank belongs to the result, so callers can append it straight after a tag name;
// with no colour the whole attribute is left out.
std::string colourAttribute(const WebColour& colour) {
    return colour.empty() ? std::string() : " color=\"" + colour + "\"";
}

bool noStyle(const TextEditorFields& f) {
    return f.m_bold == 0 && f.m_italic == 0 && f.m_underline == 0;
}

// Each declaration starts with ";" because the suffix directly follows the "pt" of the font size.
// Bold and underline together give "; font-weight: 700; text-decoration: underline".
std::string styleSuffix(const TextEditorFields& f) {
    std::string suffix;
    if (f.m_bold == 1) {
        suffix = "; font-weight: 700";
    }
    if (f.m_italic == 1) {
        suffix += "; font-style: italic";
    }
    if (f.m_underline == 1) {
        suffix += "; text-decoration: underline";
    }
    if (noStyle(f)) {
        suffix = ";";
    }
    return suffix;
}

// A link keeps the browser's underline unless it is switched off, so the
// link mode reworks the common suffix rather than starting afresh.
std::string linkStyleSuffix(const TextEditorFields& f) {
    std::string suffix = styleSuffix(f);
    if (f.m_bold == 1) {
        // Assigning rather than appending drops the common suffix, so with bold set the rest is
        // built anew. Bold and italic without underline end as "; font-weight: 700; font-style:
        // italic; text-decoration:none".
        suffix = "; font-weight: 700";
    }
    if (f.m_italic == 1) {
        suffix += "; font-style: italic";
    }
    if (f.m_underline == 0) {
        suffix += "; text-decoration:none";
    }
    if (noStyle(f)) {
        suffix = ";";
    }
    return suffix;
}

std::string formattedPiece(const TextEditorFields& f, const std::string& face,
                           const std::string& colour, const std::string& size) {
    static constexpr std::array<const char*, 4> words = {"left", "right", "center", "justify"};
    // Starting from a std::string makes the following "+" join text; two plain character pointers
    // cannot be added. The input goes in as typed, so a "<br>" from addLineBreak works as markup.
    return std::string("<p align=\"") + pick(words, f.m_align) + "\"><font" + colour +
           " style=\"font-size: " + size + "pt" + styleSuffix(f) + "\"" + face + ">" +
           f.m_inputText + "</font></p>";
}

std::string neonPiece(const TextEditorFields& f, const std::string& face, const std::string& colour,
                      const std::string& size) {
    std::string background;
    if (!f.m_neonBgColour.empty()) {
        background = " bgcolor=\"" + f.m_neonBgColour + "\"";
    }
    // Only the values that differ from the marquee's own defaults are written; without these
    // attributes it scrolls to the left and starts over.
    const std::string direction = f.m_direction == 1 ? " direction=\"right\"" : "";
    std::string behaviour;
    if (f.m_behavior == 1) {
        behaviour = " behavior=\"slide\"";
    } else if (f.m_behavior == 2) {
        behaviour = " behavior=\"alternate\"";
    }
    return "<font" + face + " " + colour + " style=\"font-size: " + size + "pt" + styleSuffix(f) +
           "\"><marquee scrollamount=\"" + std::to_string(f.m_scrollAmount) + "\" scrolldelay=\"" +
           std::to_string(f.m_scrollDelay) + "\"" + background + direction + behaviour + "><b><i>" +
           f.m_inputText + "</i></b></marquee></font>";
}

std::string linkPiece(const TextEditorFields& f, const std::string& face, const std::string& colour,
                      const std::string& size) {
    static constexpr std::array<const char*, 4> attributes = {
        " align=\"left\"", " align=\"right\"", " align=\"center\"", " align=\"justify\""};
    return std::string("<p") + pick(attributes, f.m_align) + "><a href=\"" +
           linkAddressWithScheme(f.m_linkAddress) + "\"><span style=\"font-size: " + size + "pt" +
           linkStyleSuffix(f) + "\"><font" + colour + face + ">" + EscapeQuotes(f.m_inputText) +
           "</font></span></a></p>";
}

} // namespace

std::string linkAddressWithScheme(const std::string& address) {
    // A scheme is a letter, then letters, digits, "+", "-" or "."; it ends
    // in "://", or in ":" alone for the schemes without a host.
    const std::size_t colon = address.find(':');
    const auto isSchemeChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    };
    // The test for colon > 0 guards address[0] and rules out an empty scheme. An address without a
    // colon skips the block and gets the prefix.
    if (colon != std::string::npos && colon > 0 &&
        std::isalpha(static_cast<unsigned char>(address[0])) != 0 &&
        std::all_of(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(colon),
                    isSchemeChar)) {
        // The lower-case copy serves the comparison only, so "MAILTO:" is recognised yet returned
        // as typed.
        std::string scheme = address.substr(0, colon);
        std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        });
        static const char* const hostless[] = {"mailto", "tel", "gg", "sms", "news"};
        if (address.compare(colon, 3, "://") == 0 ||
            std::find(std::begin(hostless), std::end(hostless), scheme) != std::end(hostless)) {
            return address;
        }
    }
    return "http://" + address;
}

void resetForOpening(TextEditorFields& fields) {
    // A fresh object supplies the start values, so they are set in one place, the struct's
    // initialisers. A new field that should start afresh needs its own line below.
    const TextEditorFields start;
    fields.m_align = start.m_align;
    fields.m_bold = start.m_bold;
    fields.m_italic = start.m_italic;
    fields.m_underline = start.m_underline;
    fields.m_sizeIndex = start.m_sizeIndex;
    fields.m_fontName = start.m_fontName;
    fields.m_inputText.clear();
    fields.m_scrollDelay = start.m_scrollDelay;
    fields.m_scrollAmount = start.m_scrollAmount;
    fields.m_mode = start.m_mode;
    fields.m_direction = start.m_direction;
    fields.m_behavior = start.m_behavior;
    fields.m_generatedCode.clear();
}

std::string BuildPiece(const TextEditorFields& fields) {
    const std::string face = faceAttribute(fields.m_fontName);
    const std::string colour = colourAttribute(fields.m_textColour);
    // The start index 11 gives "12", which the builders write as 12pt.
    const std::string size = std::to_string(fields.m_sizeIndex + 1);
    switch (fields.m_mode) {
    case kTextModeNeon:
        return neonPiece(fields, face, colour, size);
    case kTextModeLink:
        return linkPiece(fields, face, colour, size);
    // An unknown mode is treated as formatted text, as in the two caption functions below.
    default:
        return formattedPiece(fields, face, colour, size);
    }
}

bool AddPiece(TextEditorFields& fields, MessageSink& messages) {
    if (fields.m_inputText.empty()) {
        messages.show("Informacja", "Proszę wpisać tekst.");
        return false;
    }
    // The piece must be built before the text is cleared, since BuildPiece reads it. Style,
    // colours and mode stay for the next piece.
    fields.m_generatedCode += BuildPiece(fields);
    fields.m_inputText.clear();
    return true;
}

void addLineBreak(TextEditorFields& fields) {
    // Since the break lands in the input, AddPiece accepts a text that consists of nothing else.
    fields.m_inputText += "<br>";
}

bool insertEditorGallery(TextEditorFields& fields) {
    // The flag is read but not changed, so keeping to a single marker is up to the caller.
    if (fields.m_galleryInserted != 1) {
        return false;
    }
    fields.m_generatedCode += kEditorGalleryMarker;
    return true;
}

std::string modeGroupCaption(int mode) {
    switch (mode) {
    case kTextModeNeon:
        return "Wpisz treść neonu:";
    case kTextModeLink:
        return "Wpisz tytuł linku:";
    default:
        return "Wpisz tekst:";
    }
}

std::string modeColourLabel(int mode) {
    switch (mode) {
    case kTextModeNeon:
        return "Kolor neonu";
    case kTextModeLink:
        return "Kolor linku";
    default:
        return "Kolor tekstu";
    }
}

std::vector<std::string> textEditorFonts() {
    std::vector<std::string> fonts = {
        kStandardFont, "Arial Black",      "Arial Narrow",  "Book Antiqua", "Bookman Old Style",
        "Century",     "Cenrury Gothic",   "Comic Sans MS", "Courier",      "Courier New",
        "Garamond",    "Monotype Corsiva", "MS Mincho",     "Small Fonts",  "Symbol",
        "Tahoma",      "Times New Roman",  "Veranda",       "Webdings",     "Wingdings"};
    // A sorted list control compares without regard to case.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // The standard font needs no special place: "(" sorts before any letter, so "Arial
    // (standardowa)" comes ahead of "Arial Black" and ends up first.
    std::sort(fonts.begin(), fonts.end(), [&](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
                // std::tolower is undefined for negative values other than EOF, hence the casts.
                return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
            });
    });
    return fonts;
}

bool canSaveGeneratedCode(const TextEditorFields& fields, MessageSink& messages) {
    // Text still waiting in the input does not count, whereas a gallery marker alone is enough to
    // save.
    if (fields.m_generatedCode.empty()) {
        messages.show("Informacja", "Nie dodałeś żadnego tekstu.");
        return false;
    }
    return true;
}

} // namespace lotrix
