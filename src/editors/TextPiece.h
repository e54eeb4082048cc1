#pragma once

#include "form/AuctionForm.h"

#include <string>
#include <vector>

namespace lotrix {

class MessageSink;

inline constexpr int kTextModeFormatted = 0;
inline constexpr int kTextModeNeon = 1;
inline constexpr int kTextModeLink = 2;

inline constexpr const char* kStandardFont = "Arial (standardowa)";
inline constexpr int kFontSizeCount = 100;

// The address a link of the text editor points to: one typed with a
// scheme ("https://", "mailto:", ...) as typed, any other after "http://".
std::string linkAddressWithScheme(const std::string& address);

// The text editor's fields. The formatting ones are reset at every opening;
// the two colours, the link address and the gallery flag are kept.
struct TextEditorFields {
    int m_align = 0;
    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    int m_sizeIndex = 11; // size in points is the index + 1
    std::string m_fontName = kStandardFont;
    std::string m_inputText;
    int m_scrollDelay = 70;
    int m_scrollAmount = 9;
    int m_mode = kTextModeFormatted;
    int m_direction = 0;
    int m_behavior = 0;
    WebColour m_textColour;
    WebColour m_neonBgColour;
    std::string m_linkAddress;
    std::string m_colourLabel;
    std::string m_generatedCode;
    int m_galleryInserted = 0;
};

// Sets every field that starts afresh at each opening to its start value.
void resetForOpening(TextEditorFields& fields);

// The HTML piece of the current text in the current mode.
std::string BuildPiece(const TextEditorFields& fields);

// "Dodaj": appends the piece to the generated code and empties the text;
// an empty text is refused with a message and changes nothing.
bool AddPiece(TextEditorFields& fields, MessageSink& messages);

// "nowa linijka": the line break becomes part of the next piece.
void addLineBreak(TextEditorFields& fields);

// "wstaw galerię": appends the marker once per run; false when the flag is
// not set.
bool insertEditorGallery(TextEditorFields& fields);

// Captions that follow the mode: the text group and the colour label.
std::string modeGroupCaption(int mode);
std::string modeColourLabel(int mode);

// The font list in the order a sorted drop-down list shows it.
std::vector<std::string> textEditorFonts();

// "Zapisz i zamknij": false (with a message) while nothing was added.
bool canSaveGeneratedCode(const TextEditorFields& fields, MessageSink& messages);

} // namespace lotrix
