/*
 * Checks the functions that turn a TextEditorFields record into HTML. BuildPiece renders the
 * current text and formatting in formatted, neon or link mode, and AddPiece appends the same
 * rendering to m_generatedCode and clears m_inputText, so repeated calls grow the code piece by
 * piece. The remaining tests cover what happens around those two: resetting the record on opening,
 * appending the gallery marker, refusing to save empty code, and the font list. Messages meant for
 * the user land in a RecordingMessageSink, whose list is compared after the calls.
 */
#include "editors/TextPiece.h"

#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

using test::RecordedMessage;
using test::RecordingMessageSink;

// Sets only the text and the mode. Everything else keeps the record's start values, so the 12pt,
// Arial and left alignment expected below come from TextEditorFields itself and change with its
// defaults.
TextEditorFields withText(const std::string& text, int mode = kTextModeFormatted) {
    TextEditorFields fields;
    fields.m_inputText = text;
    fields.m_mode = mode;
    return fields;
}

TEST(BuildPiece, StartValuesInFormattedMode) {
    EXPECT_EQ(BuildPiece(withText("Ala")),
              "<p align=\"left\"><font style=\"font-size: 12pt;\" face=\"Arial\">Ala</font></p>");
}

TEST(BuildPiece, FaceColourSizeAndAlignment) {
    TextEditorFields fields = withText("Ala");
    fields.m_fontName = "Tahoma";
    fields.m_textColour = "#FF99CC";
    // The point size is one more than the index: 99 gives 100pt.
    fields.m_sizeIndex = 99;
    fields.m_align = 3;
    EXPECT_EQ(BuildPiece(fields), "<p align=\"justify\"><font color=\"#FF99CC\" style=\"font-size: "
                                  "100pt;\" face=\"Tahoma\">Ala</font></p>");
    // An empty font name falls back to Arial instead of producing an empty face attribute.
    fields.m_fontName.clear();
    EXPECT_NE(BuildPiece(fields).find(" face=\"Arial\">"), std::string::npos);
}

// Each expected string runs up to the closing quote of the style attribute, so an extra or missing
// suffix fails the search. With no flag set the size keeps its semicolon, as in "12pt;", while a
// styled piece ends without one. Modes 0 and 1 agree on bold with underline. In mode 2 the flags
// affect each other: underline is written when it stands alone but not beside bold, and italic
// brings text-decoration:none with it.
TEST(BuildPiece, StyleSuffixOfEachMode) {
    const struct {
        int mode;
        int bold;
        int italic;
        int underline;
        const char* style;
    } cases[] = {
        {0, 1, 0, 1, "font-size: 12pt; font-weight: 700; text-decoration: underline\""},
        {1, 1, 0, 1, "font-size: 12pt; font-weight: 700; text-decoration: underline\""},
        {2, 1, 0, 1, "font-size: 12pt; font-weight: 700\""},
        {0, 0, 1, 0, "font-size: 12pt; font-style: italic\""},
        {2, 0, 1, 0,
         "font-size: 12pt; font-style: italic; font-style: italic; text-decoration:none\""},
        {2, 0, 0, 0, "font-size: 12pt;\""},
        {2, 0, 0, 1, "font-size: 12pt; text-decoration: underline\""},
        {2, 1, 1, 0,
         "font-size: 12pt; font-weight: 700; font-style: italic; text-decoration:none\""},
        {1, 0, 0, 0, "font-size: 12pt;\""},
    };
    for (const auto& c : cases) {
        TextEditorFields fields = withText("x", c.mode);
        fields.m_bold = c.bold;
        fields.m_italic = c.italic;
        fields.m_underline = c.underline;
        // The flags and the whole piece go into the failure message because the loop would
        // otherwise not tell which row failed.
        EXPECT_NE(BuildPiece(fields).find(c.style), std::string::npos)
            << "mode " << c.mode << " b" << c.bold << " i" << c.italic << " u" << c.underline
            << ": " << BuildPiece(fields);
    }
}

TEST(BuildPiece, NeonAttributes) {
    TextEditorFields fields = withText("Promocja", kTextModeNeon);
    fields.m_direction = 1;
    fields.m_behavior = 1;
    fields.m_align = 2; // not used by a neon
    EXPECT_EQ(BuildPiece(fields),
              "<font face=\"Arial\"  style=\"font-size: 12pt;\"><marquee scrollamount=\"9\" "
              "scrolldelay=\"70\" direction=\"right\" behavior=\"slide\"><b><i>Promocja</i></b>"
              "</marquee></font>");

    // Direction 0 leaves the direction attribute out altogether, and the colour attributes appear
    // only now that both colours are filled. The b and i tags are there in both halves although
    // m_bold and m_italic were not set, so they belong to the neon markup.
    fields.m_direction = 0;
    fields.m_behavior = 2;
    fields.m_neonBgColour = "#000000";
    fields.m_textColour = "#FFFFFF";
    fields.m_scrollAmount = 3;
    fields.m_scrollDelay = 150;
    EXPECT_EQ(BuildPiece(fields),
              "<font face=\"Arial\"  color=\"#FFFFFF\" style=\"font-size: 12pt;\"><marquee "
              "scrollamount=\"3\" scrolldelay=\"150\" bgcolor=\"#000000\" "
              "behavior=\"alternate\"><b><i>Promocja</i></b></marquee></font>");
}

TEST(BuildPiece, LinkEscapesQuotesInTheTitleOnly) {
    TextEditorFields fields = withText("Mój \"super\" sklep", kTextModeLink);
    fields.m_linkAddress = "x.pl/?q=\"a\"";
    fields.m_align = 2;
    fields.m_textColour = "#0000FF";
    EXPECT_EQ(BuildPiece(fields),
              "<p align=\"center\"><a href=\"http://x.pl/?q=\"a\"\"><span style=\"font-size: "
              "12pt;\"><font color=\"#0000FF\" face=\"Arial\">Mój &quot;super&quot; "
              "sklep</font></span></a></p>");
    // The same text in formatted mode keeps its plain quotes, which shows that the escaping
    // belongs to link mode and not to the text itself.
    fields.m_mode = kTextModeFormatted;
    EXPECT_NE(BuildPiece(fields).find(">Mój \"super\" sklep<"), std::string::npos);
}

TEST(AddPiece, ConcatenatesPiecesAndRefusesEmptyText) {
    TextEditorFields fields;
    RecordingMessageSink sink;
    std::string expected;
    for (const char* text : {"a", "b", "c"}) {
        fields.m_inputText = text;
        // The piece has to be built before AddPiece runs, because AddPiece empties m_inputText and
        // a later BuildPiece would render no text.
        expected += BuildPiece(fields);
        ASSERT_TRUE(AddPiece(fields, sink));
        EXPECT_TRUE(fields.m_inputText.empty());
    }
    EXPECT_EQ(fields.m_generatedCode, expected);

    // The third successful call left m_inputText empty, so this one is refused and the code stays
    // as it was. The single recorded message also proves that the three successful calls reported
    // nothing.
    EXPECT_FALSE(AddPiece(fields, sink));
    EXPECT_EQ(fields.m_generatedCode, expected);
    EXPECT_EQ(sink.messages,
              (std::vector<RecordedMessage>{{"Informacja", "Proszę wpisać tekst."}}));
}

TEST(AddPiece, LineBreakJoinsTheNextPiece) {
    TextEditorFields fields = withText("Ala");
    // The break goes into m_inputText, not into the generated code, so the text added next stays
    // inside the same font element.
    addLineBreak(fields);
    fields.m_inputText += "kot";
    RecordingMessageSink sink;
    ASSERT_TRUE(AddPiece(fields, sink));
    EXPECT_NE(fields.m_generatedCode.find(">Ala<br>kot</font>"), std::string::npos);
}

TEST(TextEditor, OpeningResetsFormattingButKeepsColoursAddressAndGallery) {
    TextEditorFields fields = withText("x", kTextModeLink);
    fields.m_bold = fields.m_italic = fields.m_underline = 1;
    fields.m_align = 3;
    fields.m_sizeIndex = 50;
    fields.m_fontName = "Symbol";
    fields.m_scrollDelay = fields.m_scrollAmount = 1;
    fields.m_direction = 1;
    fields.m_behavior = 2;
    fields.m_generatedCode = "<b>";
    fields.m_textColour = "#111111";
    fields.m_neonBgColour = "#222222";
    fields.m_linkAddress = "x.pl";
    fields.m_galleryInserted = 1;
    resetForOpening(fields);

    // A fresh record with only the surviving fields filled serves as the yardstick. Comparing the
    // rendered pieces covers text, bold, italic, underline, alignment and size in one go. The
    // scroll, direction and behaviour values do not show in a formatted piece, hence the direct
    // checks below.
    TextEditorFields expected;
    expected.m_textColour = "#111111";
    expected.m_neonBgColour = "#222222";
    expected.m_linkAddress = "x.pl";
    expected.m_galleryInserted = 1;
    EXPECT_EQ(BuildPiece(fields), BuildPiece(expected));
    EXPECT_EQ(fields.m_fontName, kStandardFont);
    EXPECT_EQ(fields.m_mode, kTextModeFormatted);
    EXPECT_EQ(fields.m_scrollDelay, 70);
    EXPECT_EQ(fields.m_scrollAmount, 9);
    EXPECT_EQ(fields.m_direction, 0);
    EXPECT_EQ(fields.m_behavior, 0);
    EXPECT_TRUE(fields.m_generatedCode.empty());
    EXPECT_EQ(fields.m_textColour, "#111111");
    EXPECT_EQ(fields.m_neonBgColour, "#222222");
    EXPECT_EQ(fields.m_linkAddress, "x.pl");
    EXPECT_EQ(fields.m_galleryInserted, 1);
}

TEST(TextEditor, GalleryMarkerOnlyWhenTicked) {
    TextEditorFields fields;
    fields.m_generatedCode = "a";
    // The return value tells whether the marker was appended. Without the tick the code must stay
    // untouched.
    EXPECT_FALSE(insertEditorGallery(fields));
    EXPECT_EQ(fields.m_generatedCode, "a");
    fields.m_galleryInserted = 1;
    EXPECT_TRUE(insertEditorGallery(fields));
    EXPECT_EQ(fields.m_generatedCode, "a<br><tt><GALERIA></tt><br>");
}

// Only the refused call leaves a message, so one entry after two calls shows that the accepted one
// is silent.
TEST(TextEditor, SaveNeedsGeneratedCode) {
    TextEditorFields fields;
    RecordingMessageSink sink;
    EXPECT_FALSE(canSaveGeneratedCode(fields, sink));
    fields.m_generatedCode = "x";
    EXPECT_TRUE(canSaveGeneratedCode(fields, sink));
    EXPECT_EQ(sink.messages,
              (std::vector<RecordedMessage>{{"Informacja", "Nie dodałeś żadnego tekstu."}}));
}

TEST(TextEditor, FontsAreSortedWithoutRegardToCase) {
    const std::vector<std::string> fonts = textEditorFonts();
    ASSERT_EQ(fonts.size(), 20U);
    EXPECT_EQ(fonts.front(), "Arial (standardowa)");
    EXPECT_EQ(fonts.back(), "Wingdings");
    // Yields the position in the list. An absent name gives 20, the list size, so a missing
    // left-hand name fails its comparison.
    const auto at = [&](const char* name) {
        return std::find(fonts.begin(), fonts.end(), name) - fonts.begin();
    };
    EXPECT_LT(at("Cenrury Gothic"), at("Century"));
    // This pair needs the case-blind order: by byte value the capital S of "MS" would sort before
    // the small o of "Monotype", but with case ignored o comes before s.
    EXPECT_LT(at("Monotype Corsiva"), at("MS Mincho"));
    EXPECT_LT(at("Courier"), at("Courier New"));
}

TEST(BuildPiece, LinkAddsHttpOnlyToAnAddressWithoutAScheme) {
    const std::pair<const char*, const char*> cases[] = {
        {"allegro.pl/moje", "http://allegro.pl/moje"},
        {"https://allegro.pl/oferta/rower-123", "https://allegro.pl/oferta/rower-123"},
        {"http://x.pl", "http://x.pl"},
        {"HTTPS://X.PL", "HTTPS://X.PL"},
        {"mailto:jan@example.pl", "mailto:jan@example.pl"},
        {"ftp://pliki.example.pl/a.zip", "ftp://pliki.example.pl/a.zip"},
        {"localhost:8080/strona", "http://localhost:8080/strona"},
        {"x.pl/?a=b:c", "http://x.pl/?a=b:c"},
        {"", "http://"},
    };
    for (const auto& [typed, href] : cases) {
        TextEditorFields fields = withText("link", kTextModeLink);
        fields.m_linkAddress = typed;
        const std::string piece = BuildPiece(fields);
        EXPECT_NE(piece.find(std::string("<a href=\"") + href + "\">"), std::string::npos)
            << typed << " gives " << piece;
    }
}

} // namespace
} // namespace lotrix
