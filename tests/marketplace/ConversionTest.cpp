/*
 * Runs auction descriptions through convertForMarketplace and compares the sections, photo lists,
 * left-out entries and warnings that come back with exact expected values. In the table-driven
 * tests descriptionForm wraps a piece of HTML in an AuctionForm, the converter turns the form into
 * a MarketplaceDescription, and shown flattens that to one line of text a section. Pieces that the
 * program's editors would insert are built with the editors' own functions, so a change in their
 * markup shows up here as well. checkDescription then judges a result by the site's rules, while
 * conversionFindings and leftOutSummary word what was dropped. Those Polish texts are compared as
 * they stand, so their wording, order and counts are part of what is tested.
 */
#include "conversion/ConversionFindings.h"
#include "conversion/MarketplaceConverter.h"
#include "conversion/NestingBound.h"
#include "description/ImageUrl.h"
#include "description/MarketplaceChecker.h"
#include "editors/DescriptionInserts.h"
#include "editors/GalleryMarker.h"
#include "editors/PhotoList.h"
#include "editors/TextPiece.h"
#include "support/RecordingMessageSink.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace lotrix::marketplace {
namespace {

// The sections as "TEXT content | IMAGE url | FILE path", one line a section.
std::string shown(const MarketplaceDescription& description) {
    // A photo followed by text in one section gives "IMAGE url | TEXT <p>Po</p>" and a line end.
    // Every section ends its own line, so two sections of one item can't be mistaken for one
    // section of two. A description without sections gives an empty string.
    std::string text;
    for (const Section& section : description.sections) {
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const Item& item = section.items[i];
            text += i == 0 ? "" : " | ";
            // The type is looked at first, so localFile matters only for items that are not text:
            // set, the value is a path on the disk, otherwise a web address.
            text += item.type == Item::Type::Text ? "TEXT " : item.localFile ? "FILE " : "IMAGE ";
            text += item.value;
        }
        text += '\n';
    }
    return text;
}

// A form with nothing but the description, its gallery already placed.
AuctionForm descriptionForm(const std::string& description) {
    AuctionForm form;
    // Switched on, this adds the "Zadaj pytanie sprzedającemu" entry to the left-out pieces, which
    // would change the counts that leftOutSummary is compared with.
    form.m_askSeller = 0;
    // With the value 1 and no gallery marker in the text, the gallery adds nothing to
    // photosToUpload. Tests that want the gallery put kDescriptionGalleryMarker into the
    // description themselves.
    form.m_insertGallery = 1;
    form.m_description = description;
    return form;
}

// The colour and the link address are filled in for every mode, and BuildPiece gets them along
// with the mode. The expected texts hold neither, so a colour or an address that leaks into a
// converted piece fails the comparison.
TextEditorFields editorFields(int mode, const std::string& text) {
    TextEditorFields fields;
    fields.m_mode = mode;
    fields.m_inputText = text;
    fields.m_textColour = "#FF0000";
    fields.m_linkAddress = "www.example.pl";
    return fields;
}

// The background colour and the behaviour have no counterpart in the expected result: of a neon
// piece only a bold paragraph with its text is left.
std::string neon(const std::string& text) {
    TextEditorFields fields = editorFields(kTextModeNeon, text);
    fields.m_neonBgColour = "#000000";
    fields.m_behavior = 2;
    return BuildPiece(fields);
}

// Bold is the one style that the tests vary, because it is the one that survives. Italics and the
// alignment are set in both cases to show that they leave no trace: with bold 0 the result is a
// plain "<p>Stan dobry</p>".
std::string formatted(const std::string& text, int bold) {
    TextEditorFields fields = editorFields(kTextModeFormatted, text);
    fields.m_bold = bold;
    fields.m_italic = 1;
    fields.m_align = 2;
    return BuildPiece(fields);
}

std::string editorLink(const std::string& text) {
    return BuildPiece(editorFields(kTextModeLink, text));
}

// The order matters: addLineBreak works on the fields as they stand, so the second line has to be
// appended after it for the break to lie between the two texts. The converter must then give two
// paragraphs.
std::string twoLines() {
    TextEditorFields fields = editorFields(kTextModeFormatted, "Linia pierwsza");
    addLineBreak(fields);
    fields.m_inputText += "Linia druga";
    return BuildPiece(fields);
}

std::string webPhoto(const std::string& url, int size) {
    PhotoDialogState state = mainPhotoDialogStartState();
    state.m_photoAddress = url;
    state.m_photoSize = size;
    test::RecordingMessageSink sink;
    // EXPECT_TRUE and not ASSERT_TRUE, since a fatal assertion of GoogleTest returns without a
    // value and can't be used in a function that returns a string. After a failed insertion the
    // helper goes on and returns whatever m_photoHtml holds, so the table comparison is likely to
    // fail too.
    EXPECT_TRUE(InsertPhoto(state, 0, sink));
    return state.m_photoHtml;
}

// One row of a table: the name only labels a failure, the description is the HTML given to the
// converter, and expected is written in the format of shown, with a line end after each section.
struct ConversionCase {
    const char* name;
    std::string description;
    std::string expected;
};

TEST(Conversion, WhatTheEditorsProduce) {
    const std::string photo = "https://img.example.pl/rower.jpg";
    // A plain http address on purpose: beside the https one above it shows that both schemes are
    // kept as they are.
    const std::string photo2 = "http://img.example.pl/kolo.jpg";
    // A section holds at most two items here, and a photo pairs with what follows it, not with
    // what came before. "Przed", photo, "Po" gives a section of the first text alone and then one
    // of photo and text; three photos and a text give two photos, then photo and text. Line breaks
    // in a row make one paragraph border, so three of them between A and B leave no empty
    // paragraph. The helpers run while the table is built, so a photo that fails to insert is
    // reported before the first conversion.
    const std::vector<ConversionCase> cases = {
        {"neon", neon("Promocja!"), "TEXT <p><b>Promocja!</b></p>\n"},
        {"coloured bold font", formatted("Stan idealny", 1), "TEXT <p><b>Stan idealny</b></p>\n"},
        {"coloured font", formatted("Stan dobry", 0), "TEXT <p>Stan dobry</p>\n"},
        {"line break of the editor", twoLines(), "TEXT <p>Linia pierwsza</p><p>Linia druga</p>\n"},
        {"editor link keeps its text", editorLink("Zobacz \"to\""), "TEXT <p>Zobacz \"to\"</p>\n"},
        {"link dialog", "Tekst " + BuildLinkHtml("http://sklep.example.pl", "mój sklep") + ".",
         "TEXT <p>Tekst mój sklep.</p>\n"},
        {"run of line breaks",
         "A" + insertText(Insert::NewLine) + insertText(Insert::NewLine) +
             insertText(Insert::NewLine) + "B",
         "TEXT <p>A</p><p>B</p>\n"},
        {"alignment buttons",
         insertText(Insert::Centre) + "Środek" + insertText(Insert::AlignLeft) + "Lewo" +
             insertText(Insert::AlignRight) + insertText(Insert::Justify) + "Justuj",
         "TEXT <p>Środek</p><p>Lewo</p><p>Justuj</p>\n"},
        {"blanks and line ends collapse", "  Jeden\r\n  dwa\t trzy  ",
         "TEXT <p>Jeden dwa trzy</p>\n"},
        {"web photo between texts", "Przed" + webPhoto(photo, 0) + "Po",
         "TEXT <p>Przed</p>\nIMAGE " + photo + " | TEXT <p>Po</p>\n"},
        {"two photos in a row, the second linked", webPhoto(photo, 0) + webPhoto(photo2, 1),
         "IMAGE " + photo + " | IMAGE " + photo2 + "\n"},
        {"photo at the end", "Tekst" + webPhoto(photo, 0),
         "TEXT <p>Tekst</p>\nIMAGE " + photo + "\n"},
        {"three photos", webPhoto(photo, 0) + webPhoto(photo2, 0) + webPhoto(photo, 1) + "Opis",
         "IMAGE " + photo + " | IMAGE " + photo2 + "\nIMAGE " + photo + " | TEXT <p>Opis</p>\n"},
        {"gallery marker of the check box", "Tekst" + std::string(kDescriptionGalleryMarker),
         "TEXT <p>Tekst</p>\n"},
        {"gallery marker of the editor", std::string(kEditorGalleryMarker) + "Tekst",
         "TEXT <p>Tekst</p>\n"},
        {"nested lists flatten",
         "<ul><li>Rama<ul><li>aluminium</li><li>19\"</li></ul>lakier</li><li>Koła</li></ul>",
         "TEXT <ul><li>Rama</li><li>aluminium</li><li>19\"</li><li>lakier</li><li>Koła</li>"
         "</ul>\n"},
        {"ordered list with bold and lines",
         "<ol><li><b>Jeden</b> raz</li><li>Dwa<br>linie</li><li></li></ol>",
         "TEXT <ol><li><b>Jeden</b> raz</li><li><p>Dwa</p><p>linie</p></li></ol>\n"},
        {"ampersand and angle brackets", "Cena < 100 zł & dostawa > 0 &amp; &lt;b&gt;",
         "TEXT <p>Cena &lt; 100 zł &amp; dostawa &gt; 0 &amp; &lt;b&gt;</p>\n"},
        {"emoji and Polish letters", "Zażółć gęślą jaźń 🚲 ŁÓDŹ",
         "TEXT <p>Zażółć gęślą jaźń 🚲 ŁÓDŹ</p>\n"},
        {"headings", "<h1>Duży</h1><h2>Średni</h2><h3>Dane</h3><h6>Mały</h6>",
         "TEXT <h1>Duży</h1><h2>Średni</h2><p><b>Dane</b></p><p><b>Mały</b></p>\n"},
        {"strong and styled spans",
         "<strong>Mocny</strong> <span style=\"FONT-WEIGHT: bold\">gruby</span> "
         "<i>pochyły</i> <u>podkreślony</u>",
         "TEXT <p><b>Mocny gruby</b> pochyły podkreślony</p>\n"},
        {"scripts, styles, meta and comments",
         "<style>p{color:red}</style><meta name=\"x\"><!-- uwaga --><script>alert(1)</script>"
         "Tekst",
         "TEXT <p>Tekst</p>\n"},
        {"non-breaking space stays", "1&nbsp;kg", "TEXT <p>1\u00A0kg</p>\n"},
        {"words run together as a browser shows them", "Rower<b>Kross</b>",
         "TEXT <p>Rower<b>Kross</b></p>\n"},
    };
    for (const ConversionCase& c : cases) {
        const MarketplaceDescription result = convertForMarketplace(descriptionForm(c.description));
        EXPECT_EQ(shown(result), c.expected) << c.name << "\n" << c.description;
        // Only errors fail the case. Warnings are let through, as a result can follow the site's
        // rules and still hold something the seller should look at.
        for (const Finding& finding : checkDescription(result)) {
            EXPECT_NE(finding.level, Finding::Level::Error)
                << c.name << ": " << findingLine(finding);
        }
    }
}

// The conversion of each case of a table, with no error of the site's rules.
void expectConversions(const std::vector<ConversionCase>& cases) {
    // The assertions sit in this helper, so a failure is reported with the same source line for
    // every table. The case name and the description in the message are what tells the cases
    // apart. Nothing here is fatal: one wrong case doesn't hide those after it.
    for (const ConversionCase& c : cases) {
        const MarketplaceDescription result = convertForMarketplace(descriptionForm(c.description));
        EXPECT_EQ(shown(result), c.expected) << c.name << "\n" << c.description;
        for (const Finding& finding : checkDescription(result)) {
            EXPECT_NE(finding.level, Finding::Level::Error)
                << c.name << ": " << findingLine(finding);
        }
    }
}

// Text is left out only where a browser shows nothing of it.
TEST(Conversion, SizesAreJudgedWithTheirUnit) {
    // Sizes have to be worked out in pixels before they are judged. One point is about 1.33 px and
    // shows; half a point is about 0.67 px and hides; 40% of a 2px parent is 0.8 px and hides,
    // though 40% alone says nothing. A size or a visibility set again on a child brings the
    // child's text back, so a hidden parent can't simply be skipped with all it holds. A size that
    // can't be used, such as -3px or calc(1px), counts as not given, and the text stays.
    expectConversions({
        {"em above 1", "<p style=\"font-size:1.5em\">Duży tekst</p>", "TEXT <p>Duży tekst</p>\n"},
        {"em and rem below 1",
         "<span style=\"font-size:0.9em\">mały</span> <span style=\"FONT-SIZE: "
         "1.2REM\">średni</span>",
         "TEXT <p>mały średni</p>\n"},
        {"one point of the editor", "<font style=\"font-size: 1pt\" color=#FFFFFF>rower bmx</font>",
         "TEXT <p>rower bmx</p>\n"},
        {"percent", "<span style=\"font-size:50%\">połowa</span>", "TEXT <p>połowa</p>\n"},
        {"keyword", "<span style=\"font-size: xx-small\">drobny</span>", "TEXT <p>drobny</p>\n"},
        {"font element", "<font size=\"1\">mały</font><font size=\"-5\">najmniejszy</font>",
         "TEXT <p>małynajmniejszy</p>\n"},
        {"zero pixels", "A <span style=\"font-size:0px\">ukryte</span> B", "TEXT <p>A B</p>\n"},
        {"half a pixel", "A <span style=\"font-size:0.5px\">ukryte</span> B", "TEXT <p>A B</p>\n"},
        {"a hundredth of an em", "A <span style=\"font-size:0.01em\">ukryte</span> B",
         "TEXT <p>A B</p>\n"},
        {"half a point", "A <span style=\"font-size:0.5pt\">ukryte</span> B", "TEXT <p>A B</p>\n"},
        {"relative to a tiny parent",
         "A <span style=\"font-size:2px\"><span style=\"font-size:40%\">ukryte</span></span> B",
         "TEXT <p>A B</p>\n"},
        {"a child sized again shows",
         "<div style=\"font-size:0\"><span style=\"font-size:12px\">widać</span></div>",
         "TEXT <p>widać</p>\n"},
        {"negative and unknown sizes are ignored",
         "<span style=\"font-size:-3px\">a</span> <span style=\"font-size:calc(1px)\">b</span>",
         "TEXT <p>a b</p>\n"},
        {"display none", "A <span style=\"display: none !important\">ukryte</span> B",
         "TEXT <p>A B</p>\n"},
        {"hidden attribute", "A <p hidden>ukryte</p> B", "TEXT <p>A</p><p>B</p>\n"},
        {"visibility hidden, a child visible again",
         "<div style=\"visibility:hidden\">ukryte <b style=\"visibility:visible\">widać</b></div>",
         "TEXT <p><b>widać</b></p>\n"},
        {"the last declaration wins", "<span style=\"display:none; display:inline\">widać</span>",
         "TEXT <p>widać</p>\n"},
        {"white on white stays", "<font color=\"#FFFFFF\" style=\"background:#fff\">biały</font>",
         "TEXT <p>biały</p>\n"},
    });
}

// The shape of a row decides its form. A short name and a value become an item with a bold name
// and a colon, three cells are joined by dashes, a header row becomes a bold paragraph, and cells
// holding running text are a layout and stay paragraphs. The cases lie close to the borders
// between these forms, so a changed rule for one of them tends to show in a neighbouring case.
TEST(Conversion, TableRowsBecomeListItems) {
    // The colon is added only where it is missing: "Kolor" and "Rozmiar:" both end in one. Several
    // short values in a cell become a list under the name, but a single one stays on the name's
    // line, and inside an outer list they are lines of one item. A column empty in every row is a
    // spacer and is skipped. An empty cell in a column that has a header keeps its place, so 43,
    // nothing and 10 cm give "43 –  – 10 cm" with two dashes, and the width isn't read as the
    // length.
    expectConversions({
        {"name and value",
         "<table><tr><td>Kolor</td><td>czarny</td></tr><tr><td>Rozmiar:</td><td>XL</td></tr>"
         "</table>",
         "TEXT <ul><li><b>Kolor:</b> czarny</li><li><b>Rozmiar:</b> XL</li></ul>\n"},
        {"three cells and a header row",
         "<table><tr><th>Część</th><th>Stan</th><th>Uwagi</th></tr>"
         "<tr><td>Rama</td><td>dobry</td><td><b>bez</b> rys</td></tr></table>",
         "TEXT <p><b>Część – Stan – Uwagi</b></p><ul><li>Rama – dobry – <b>bez</b> rys</li>"
         "</ul>\n"},
        {"header in thead", "<table><thead><tr><td>A</td><td>B</td></tr></thead></table>",
         "TEXT <p><b>A – B</b></p>\n"},
        {"lines of a cell keep their lines",
         "<table><tr><td>Stan</td><td>Używany przez jeden sezon,<br>bez rys i pęknięć.</td>"
         "</tr></table>",
         "TEXT <ul><li><p><b>Stan:</b> Używany przez jeden sezon,</p><p>bez rys i pęknięć.</p>"
         "</li></ul>\n"},
        {"paragraphs of short values are a list of values",
         "<table><tr><td>Waga</td><td>2 kg</td></tr>"
         "<tr><td>Złącza</td><td><p>2 × USB</p><p>HDMI</p></td></tr>"
         "<tr><td>Kolor</td><td>czarny</td></tr></table>",
         "TEXT <ul><li><b>Waga:</b> 2 kg</li></ul><p><b>Złącza:</b></p>"
         "<ul><li>2 × USB</li><li>HDMI</li></ul><ul><li><b>Kolor:</b> czarny</li></ul>\n"},
        {"line breaks and divs of short values",
         "<table><tr><td>Wymiary</td><td>10 cm<br>20 cm<div><b>30</b> cm</div></td></tr></table>",
         "TEXT <p><b>Wymiary:</b></p><ul><li>10 cm</li><li>20 cm</li><li><b>30</b> cm</li></ul>\n"},
        {"a list in the value cell",
         "<table><tr><td>Zalety</td><td><ul><li>lekki</li><li>składany, z hamulcem i "
         "koszykiem na zakupy.</li></ul></td></tr></table>",
         "TEXT <p><b>Zalety:</b></p><ul><li>lekki</li><li>składany, z hamulcem i koszykiem na "
         "zakupy.</li></ul>\n"},
        {"a list of one value is the value",
         "<table><tr><td>Zalety</td><td><ul><li>lekki</li></ul></td></tr></table>",
         "TEXT <ul><li><b>Zalety:</b> lekki</li></ul>\n"},
        {"values stay lines of an item inside a list",
         "<ul><li>Dane<table><tr><td>Złącza</td><td>USB<br>HDMI</td></tr></table></li></ul>",
         "TEXT <ul><li>Dane</li><li><p><b>Złącza:</b> USB</p><p>HDMI</p></li></ul>\n"},
        {"a name of two words on two lines",
         "<table><tr><td>Waga<br>netto</td><td>2 kg</td></tr></table>",
         "TEXT <ul><li><b>Waga netto:</b> 2 kg</li></ul>\n"},
        {"two columns of text are two blocks",
         "<table><tr><td><p>Rower kupiony w 2015 roku.</p><p>Serwisowany co rok.</p></td>"
         "<td><p>Odbiór w Krakowie albo wysyłka kurierem.</p></td></tr></table>",
         "TEXT <p>Rower kupiony w 2015 roku.</p><p>Serwisowany co rok.</p>"
         "<p>Odbiór w Krakowie albo wysyłka kurierem.</p>\n"},
        {"a long first column is no name",
         "<table><tr><td>Sprzedaję rower po synu, który wyrósł z niego po dwóch sezonach jazdy "
         "po lesie</td><td>Stan bardzo dobry</td></tr></table>",
         "TEXT <p>Sprzedaję rower po synu, który wyrósł z niego po dwóch sezonach jazdy po "
         "lesie</p><p>Stan bardzo dobry</p>\n"},
        {"lines of a row of three cells",
         "<table><tr><td>Rama</td><td>stal<br>czarna</td><td><b>19\"</b></td></tr></table>",
         "TEXT <ul><li><p>Rama – stal</p><p>czarna – <b>19\"</b></p></li></ul>\n"},
        {"lines of a header row", "<table><tr><th>Model<br>2016</th><th>Cena</th></tr></table>",
         "TEXT <p><b>Model</b></p><p><b>2016 – Cena</b></p>\n"},
        {"a block span in a cell",
         "<table><tr><td>Kolor</td><td>biały<span style=\"display:block\">szary</span></td>"
         "</tr></table>",
         "TEXT <p><b>Kolor:</b></p><ul><li>biały</li><li>szary</li></ul>\n"},
        {"a name spanning a spacer column",
         "<table><tr><td>Kolor</td><td></td><td>czarny</td></tr>"
         "<tr><td colspan=\"2\">Waga</td><td>2 kg</td></tr></table>",
         "TEXT <ul><li><b>Kolor:</b> czarny</li><li><b>Waga:</b> 2 kg</li></ul>\n"},
        {"a note spanning the row",
         "<table><tr><td></td><td>Kolor</td><td>czarny</td></tr>"
         "<tr><td colspan=\"3\">Wysyłka w 24 h</td></tr></table>",
         "TEXT <ul><li><b>Kolor:</b> czarny</li></ul><p>Wysyłka w 24 h</p>\n"},
        {"bold names of the columns under a title",
         "<table><tr><th colspan=\"2\">Dane</th></tr><tr><td><b>Cecha</b></td><td><b>Wartość</b>"
         "</td></tr><tr><td>Kolor</td><td>czarny</td></tr></table>",
         "TEXT <p><b>Dane</b></p><p><b>Cecha – Wartość</b></p><ul><li><b>Kolor:</b> czarny</li>"
         "</ul>\n"},
        {"a list beside a spacer column",
         "<table><tr><td>Programy</td><td></td><td><ul><li>Bawełna</li><li>Wełna</li></ul></td>"
         "</tr></table>",
         "TEXT <p><b>Programy:</b></p><ul><li>Bawełna</li><li>Wełna</li></ul>\n"},
        {"a value spanning two columns of three",
         "<table><tr><th>Element</th><th>Stan</th><th>Uwagi</th></tr>"
         "<tr><td>Obudowa</td><td colspan=\"2\">rysa</td></tr></table>",
         "TEXT <p><b>Element – Stan – Uwagi</b></p><ul><li>Obudowa – rysa</li></ul>\n"},
        {"a header spanning two columns",
         "<table><tr><th colspan=\"2\">Dane techniczne</th></tr>"
         "<tr><td>Kolor</td><td>czarny</td></tr></table>",
         "TEXT <p><b>Dane techniczne</b></p><ul><li><b>Kolor:</b> czarny</li></ul>\n"},
        {"an empty cell keeps its column",
         "<table><tr><th>Rozmiar</th><th>Długość</th><th>Szerokość</th></tr>"
         "<tr><td>43</td><td></td><td>10 cm</td></tr></table>",
         "TEXT <p><b>Rozmiar – Długość – Szerokość</b></p><ul><li>43 –  – 10 cm</li></ul>\n"},
        {"a value without its name",
         "<table><tr><td>Złącza</td><td>USB</td></tr><tr><td></td><td>HDMI</td></tr></table>",
         "TEXT <ul><li><b>Złącza:</b> USB</li><li>HDMI</li></ul>\n"},
        {"a name without its value",
         "<table><tr><td>Waga</td><td>2 kg</td></tr><tr><td>Kolor</td><td></td></tr></table>",
         "TEXT <ul><li><b>Waga:</b> 2 kg</li><li>Kolor</li></ul>\n"},
        {"empty spacer columns are skipped",
         "<table><tr><td></td><td>Kolor</td><td> </td><td>czarny</td></tr></table>",
         "TEXT <ul><li><b>Kolor:</b> czarny</li></ul>\n"},
        {"a layout cell stays paragraphs",
         "<table><tr><td>Opis roweru<br>w dobrym stanie</td></tr></table>",
         "TEXT <p>Opis roweru</p><p>w dobrym stanie</p>\n"},
        {"a row holding a list beside a photo is a layout",
         "<table><tr><td><img src=\"https://s.example.pl/w.jpg\"></td><td><ul><li>lekki</li>"
         "<li>tani</li></ul></td></tr></table>",
         "IMAGE https://s.example.pl/w.jpg | TEXT <ul><li>lekki</li><li>tani</li></ul>\n"},
        {"text around the table", "Przed<table><tr><td>A</td><td>B</td></tr></table>Po",
         "TEXT <p>Przed</p><ul><li><b>A:</b> B</li></ul><p>Po</p>\n"},
        {"a table inside a list item adds items",
         "<ul><li>Dane<table><tr><td>A</td><td>B</td></tr></table></li><li>Dalej</li></ul>",
         "TEXT <ul><li>Dane</li><li><b>A:</b> B</li><li>Dalej</li></ul>\n"},
    });
}

// Taking a piece out must not glue its neighbours together. What a browser would have shown
// between two words, or a hidden or scripted inline piece, leaves one blank; a block leaves a
// paragraph border, even when it is hidden.
TEST(Conversion, DroppedPiecesKeepWordsApart) {
    // A style sheet is the exception that leaves nothing, so "Ro", a style element and "wer" stay
    // one word. Its rules are still read: a class that hides by display, by a zero font size or by
    // a clipped box of no height takes its text out, and the class is matched without regard to
    // case, as "SLOWA" against ".slowa" shows. The reference 6666666666 lies beyond the last
    // Unicode code point, 1114111, and also beyond 32 bits, so it must become U+FFFD and not wrap
    // round to some other character.
    expectConversions({
        {"photo the site cannot fetch between words",
         "Rozmiar:<img src=\"data:image/gif;base64,R0lG\">XL", "TEXT <p>Rozmiar: XL</p>\n"},
        {"photo without an address", "a<img>b", "TEXT <p>a b</p>\n"},
        {"form control", "Ilość<input value=\"1\">sztuk", "TEXT <p>Ilość sztuk</p>\n"},
        {"script", "Zdjęcie<script>document.write('x')</script>obok", "TEXT <p>Zdjęcie obok</p>\n"},
        {"hidden inline element", "Rower<span style=\"display:none\">bmx</span>górski",
         "TEXT <p>Rower górski</p>\n"},
        {"hidden block", "Rower<div style=\"display:none\">bmx</div>górski",
         "TEXT <p>Rower</p><p>górski</p>\n"},
        {"a style sheet is nothing", "Ro<style>p{}</style>wer", "TEXT <p>Rower</p>\n"},
        {"text hidden by a class of a style sheet",
         "<style>/* szablon */ .ukryj { display: none }</style><p>Rower</p><p class=\"ukryj\">bmx "
         "tanio</p>",
         "TEXT <p>Rower</p>\n"},
        {"a class among others, after a tag name",
         "<style>td{color:red} p.k, .slowa{font-size:0px}</style>Rower "
         "<span class=\"duze SLOWA\">bmx</span>górski",
         "TEXT <p>Rower górski</p>\n"},
        {"a class that hides nothing", "<style>.x{color:red}</style><p class=\"x\">Rower</p>",
         "TEXT <p>Rower</p>\n"},
        {"a clipped box of no height",
         "Rower<div style=\"height:0;overflow:hidden\">bmx tanio</div>górski",
         "TEXT <p>Rower</p><p>górski</p>\n"},
        {"a number reference too large", "Cena &#6666666666 zł", "TEXT <p>Cena \uFFFD zł</p>\n"},
        {"a block span parts its words", "Rower<span style=\"display: block\">górski</span>",
         "TEXT <p>Rower</p><p>górski</p>\n"},
        {"cells of a style part their words",
         "<span style=\"display:table-cell\">Rower</span><span style=\"display:table-cell\">"
         "górski</span> <span style=\"display:inline-block\">bmx</span> 26\"",
         "TEXT <p>Rower</p><p>górski</p><p>bmx 26\"</p>\n"},
    });
}

TEST(Conversion, EveryLeftOutPieceIsAFindingWithItsPlace) {
    AuctionForm form = descriptionForm(
        "Opis\n<a href=\"http://sklep.example.pl\">sklep</a> <a href=\"http://sklep.example.pl\">"
        "znowu</a>\n<img src=\"file:///home/jan/a.jpg\"> <img src=\"data:image/png;base64,AA\">"
        "\n<span style=\"font-size:0\">rower bmx <b>tani</b></span><iframe></iframe>"
        "<table><tr><td>A</td><td>B</td></tr></table><script>x()</script>");
    // Set to have a second form entry beside the page colours, which are reported even for a form
    // with nothing but a description.
    form.m_phone = "601 234 567";
    const MarketplaceDescription result = convertForMarketplace(form);
    std::vector<std::string> lines;
    for (const Finding& finding : conversionFindings(result)) {
        lines.push_back(findingLine(finding));
    }
    const std::vector<std::string> expected = {
        std::string(
            "POMINIĘTE: formularz: Numer telefonu: 601 234 567 — Allegro nie pozwala na dane "
            "kontaktowe w opisie; kupujący widzą je w zakładce „O sprzedającym” i piszą przez "
            "„Zadaj "
            "pytanie”."),
        std::string(
            "POMINIĘTE: formularz: Kolory strony — Opis na Allegro ma jednolity wygląd strony: bez "
            "grafiki w tle, kolorów, skryptów i efektów."),
        std::string(
            "POMINIĘTE: opis, wiersz 2: Adres linku http://sklep.example.pl — Linki są w opisie "
            "zabronione; został tylko tekst linku."),
        std::string(
            "POMINIĘTE: opis, wiersz 4: Ukryty tekst „rower bmx tani” — Ukryty tekst jest "
            "zabroniony; słowa, po których kupujący znajdą ofertę, wpisz w tytule i parametrach "
            "oferty."),
        std::string("POMINIĘTE: opis, wiersz 4: Osadzony element (ramka, obiekt, formularz) — Opis "
                    "na Allegro "
                    "składa się tylko z tekstu i zdjęć."),
        std::string("POMINIĘTE: opis, wiersz 4: Układ tabeli — Opis na Allegro nie ma tabel; "
                    "wiersze przeszły "
                    "do listy, a komórki układu do akapitów."),
        std::string("POMINIĘTE: opis, wiersz 4: Skrypt w opisie — Allegro nie pozwala na skrypty w "
                    "opisie."),
        std::string(
            "POMINIĘTE: opis, wiersz 3: data:image/png;base64,AA — Zdjęcie bez adresu http(s) z "
            "nazwą serwera: Allegro go nie pobierze; dodaj je do zdjęć oferty."),
    };
    EXPECT_EQ(lines, expected);
    // The counts follow the entries, not the tags: one link for two anchors, one photo because
    // only the data: one has no place, and two form parts for the phone number and the colours.
    EXPECT_EQ(leftOutSummary(result), "pominięto: 1 zdjęcie, 1 link, 1 tabela, 1 ukryty tekst, "
                                      "1 skrypt, 1 osadzony element, 2 części formularza");
    // With nothing left out the summary is empty, not a bare "pominięto:", so a caller can test
    // for emptiness.
    EXPECT_EQ(leftOutSummary(MarketplaceDescription{}), "");
}

TEST(Conversion, LeftOutCountsTakeTheirPolishForms) {
    // Polish takes three forms: one for 1 alone, one for numbers ending in 2 to 4, and one for the
    // rest. Numbers whose last two digits are 12 to 14 belong to the rest despite their last
    // digit. So 22 and 123 take "zdjęcia", while 12, 14 and 112 take "zdjęć"; looking at the last
    // digit only would get 112 wrong.
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {1, "pominięto: 1 zdjęcie"},    {2, "pominięto: 2 zdjęcia"}, {4, "pominięto: 4 zdjęcia"},
        {5, "pominięto: 5 zdjęć"},      {12, "pominięto: 12 zdjęć"}, {14, "pominięto: 14 zdjęć"},
        {22, "pominięto: 22 zdjęcia"},  {25, "pominięto: 25 zdjęć"}, {112, "pominięto: 112 zdjęć"},
        {123, "pominięto: 123 zdjęcia"}};
    for (const auto& [count, expected] : cases) {
        MarketplaceDescription description;
        // Only the number of entries counts here, so default ones are enough. There are no
        // sections, so none of these photos has a place in the description and all of them are
        // counted as left out.
        description.photosToUpload.resize(count);
        EXPECT_EQ(leftOutSummary(description), expected);
    }
}

// Photos can come from two lists, the form's own and the description editor's, and the converter
// has to look up an inserted photo in the right one. The form's list holds one photo and the
// editor's two, so the inserted second photo can only come from the editor's.
TEST(Conversion, PhotosOfBothListsAndTheirAddresses) {
    AuctionForm form = descriptionForm("");
    test::RecordingMessageSink sink;
    AddPhotoFile(form.m_photoDlg, "/home/jan/główne.jpg");
    PhotoDialogState editor = editorPhotoDialogStartState();
    AddPhotoFile(editor, "/home/jan/z edytora.jpg");
    AddPhotoFile(editor, "/home/jan/drugie.jpg");
    // Source 1 takes the photo from the list, and the second argument of InsertPhoto is then its
    // index from 0: index 1 is "drugie.jpg". The tests that insert by address pass 0.
    editor.m_photoSource = 1;
    ASSERT_TRUE(InsertPhoto(editor, 1, sink));
    // The converter sees only the form, so the editor's list has to be handed over with it; the
    // dialog state itself is not passed on.
    form.m_editorPhotoUrls = editor.m_photoUrls;
    form.m_description = "Tekst" + editor.m_photoHtml +
                         "<img src=\"https://img.example.pl/napęd 3×9.jpg\">"
                         "<img src=\"https://żółw.example.pl/a.jpg\">";
    const MarketplaceDescription result = convertForMarketplace(form);
    // Characters outside ASCII are encoded byte by byte from UTF-8: "ę" is C4 99, "×" is C3 97,
    // and the blank becomes %20. Only web photos are listed in images, so the disk photo is not
    // among them.
    EXPECT_EQ(result.images,
              (std::vector<std::string>{"https://img.example.pl/nap%C4%99d%203%C3%979.jpg"}));
    std::vector<std::string> paths;
    // The photos that were added to a list but never inserted, the form's one and the editor's
    // first, must not show up here, as the description has no gallery marker that would call for
    // them.
    for (const PhotoToUpload& photo : result.photosToUpload) {
        paths.push_back(photo.path);
    }
    // A host name outside ASCII cannot be encoded so: that photo is to upload too.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/home/jan/drugie.jpg", "https://żółw.example.pl/a.jpg"}));
    for (const Finding& finding : checkDescription(result)) {
        EXPECT_NE(finding.level, Finding::Level::Error) << findingLine(finding);
    }

    // An address as the site would receive it holds no blank and no letter outside ASCII.
    for (const char* bad : {"https://img.example.pl/napęd.jpg", "https://img.example.pl/a b.jpg",
                            "https://żółw.pl/a.jpg"}) {
        EXPECT_EQ(imageUrlProblem(bad), ImageUrlProblem::NotWebAddress) << bad;
    }
    // The same address that was refused above for its "ę" passes once it is encoded, so encoding
    // has to come before the check.
    EXPECT_EQ(imageUrlProblem(percentEncodedUrl("https://img.example.pl/napęd.jpg")),
              ImageUrlProblem::None);
}

TEST(Conversion, UntouchedStartTextsOfTheHeadersAreWarnings) {
    AuctionForm form = descriptionForm("Opis");
    // Fills the headers with the texts a new form starts with. A seller who leaves them as they
    // are would publish a header that says only "header", which is why the converter warns about
    // them.
    applyStartTexts(form);
    MarketplaceDescription result = convertForMarketplace(form);
    // Fatal, because the next lines index the two warnings. The main header is expected first,
    // then the header of the description table.
    ASSERT_EQ(result.warnings.size(), 2u);
    EXPECT_EQ(result.warnings[0].place, "nagłówek główny");
    EXPECT_NE(result.warnings[0].message.find("„Nagłówek główny”"), std::string::npos);
    EXPECT_EQ(result.warnings[1].place, "nagłówek tabeli z opisem");
    EXPECT_NE(result.warnings[1].message.find("„Nagłówek tabeli z opisem”"), std::string::npos);

    // A header counts as untouched by its text, so changing one ends its warning and leaves the
    // other, which moves to index 0.
    form.m_mainHeader = "Rower górski";
    result = convertForMarketplace(form);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0].place, "nagłówek tabeli z opisem");
}

TEST(Conversion, NothingToShowIsNoSection) {
    // A lone break, an empty paragraph and a script each give no text, and none of them may leave
    // an empty paragraph or section behind.
    const MarketplaceDescription result =
        convertForMarketplace(descriptionForm("<br><p></p><script>x()</script>"));
    EXPECT_TRUE(result.sections.empty());
    // The check is not silent about an empty description: its first finding names the list of
    // sections as a whole, since there is no section with an index to name.
    ASSERT_FALSE(checkDescription(result).empty());
    EXPECT_EQ(checkDescription(result)[0].path, "sections");
}

TEST(Conversion, HeadersComeFirst) {
    AuctionForm form = descriptionForm("Opis");
    // A header is flattened to plain text on one line: the bold tag goes, and the blanks together
    // with the break become a single blank, giving "Rower górski tani".
    form.m_mainHeader = "Rower <b>górski</b>  <br>tani";
    form.m_descHeader = "Stan & wygląd";
    EXPECT_EQ(shown(convertForMarketplace(form)),
              "TEXT <h1>Rower górski tani</h1><h2>Stan &amp; wygląd</h2><p>Opis</p>\n");
    // An empty header must give no empty h2. With the text of the description gone too, the main
    // header stands in a section of its own and the photo starts the next one, as a photo doesn't
    // join the text before it.
    form.m_descHeader.clear();
    form.m_description = "<img src=\"https://a.example.pl/x.jpg\">";
    EXPECT_EQ(shown(convertForMarketplace(form)),
              "TEXT <h1>Rower górski tani</h1>\nIMAGE https://a.example.pl/x.jpg\n");
}

TEST(Conversion, ImagesAreTheGalleryInOrderOnce) {
    const std::string a = "https://a.example.pl/1.jpg";
    const std::string b = "https://a.example.pl/2.jpg";
    // The first address comes back a third time with another photo size. It stays one entry at the
    // place of its first use, so the order is that of first appearance and the size plays no part.
    const MarketplaceDescription result = convertForMarketplace(
        descriptionForm(webPhoto(a, 0) + "x" + webPhoto(b, 0) + "y" + webPhoto(a, 1)));
    EXPECT_EQ(result.images, (std::vector<std::string>{a, b}));
}

TEST(Conversion, LocalPhotosAndTheGalleryAreToUploadFirst) {
    AuctionForm form = descriptionForm("");
    test::RecordingMessageSink sink;
    // A reference and not a copy: photos added through it land in the form, where the converter
    // finds the gallery.
    PhotoDialogState& photos = form.m_photoDlg;
    AddPhotoFile(photos, "/home/jan/Zdjęcia/rower 1.jpg");
    AddPhotoFile(photos, "/home/jan/Aukcje/koło #2%.jpg");
    // As with the editor's dialog, source 1 and index 1 insert the second photo of the list. Its
    // name holds "#" and "%", which have a meaning of their own in an address, so the path must
    // survive the way into the markup and back unchanged.
    photos.m_photoSource = 1;
    ASSERT_TRUE(InsertPhoto(photos, 1, sink));
    const std::string galleryPhoto = photos.m_photoHtml;

    PhotoDialogState web = mainPhotoDialogStartState();
    // A file address typed where a web address is expected. It must end up as a disk photo just
    // like one picked from the list.
    web.m_photoAddress = FileUrlFromPath("/tmp/szkic.png");
    ASSERT_TRUE(InsertPhoto(web, 0, sink));

    // Four sources in one text: a photo from the form's list, a file address, a web photo on a
    // private network address that the site can't reach, and the gallery marker, which calls for
    // the rest of the form's photos.
    form.m_description = "Tekst" + galleryPhoto + web.m_photoHtml +
                         "<img src=\"http://192.168.1.5/a.jpg\">" + kDescriptionGalleryMarker;
    const MarketplaceDescription result = convertForMarketplace(form);
    // The photos of the description stay at their place; the gallery's are only listed.
    EXPECT_EQ(shown(result),
              "TEXT <p>Tekst</p>\nFILE /home/jan/Aukcje/koło #2%.jpg | FILE /tmp/szkic.png\n");
    // Nothing here can be fetched from the web, so the list of web images stays empty, the private
    // address included.
    EXPECT_TRUE(result.images.empty());
    std::vector<std::string> paths;
    for (const PhotoToUpload& photo : result.photosToUpload) {
        paths.push_back(photo.path);
        EXPECT_FALSE(photo.note.empty());
    }
    // Photos of the description come first, in their order, and the gallery's follow. The second
    // list photo is in both and is listed once, at its place in the description, so only the first
    // list photo is left for the end. The private address is listed for upload although shown
    // gives it no item.
    EXPECT_EQ(paths, (std::vector<std::string>{"/home/jan/Aukcje/koło #2%.jpg", "/tmp/szkic.png",
                                               "http://192.168.1.5/a.jpg",
                                               "/home/jan/Zdjęcia/rower 1.jpg"}));

    // In a file address with a drive letter the slash before the drive belongs to the address and
    // not to the path, so "/C:/Aukcje" becomes "C:/Aukcje". Escapes are decoded as well: %20 is a
    // blank.
    EXPECT_EQ(pathFromFileUrl("file:///C:/Aukcje/a%20b.jpg"), "C:/Aukcje/a b.jpg");

    // Without the gallery switched on there is no gallery line.
    AuctionForm plain = descriptionForm("Tekst");
    plain.m_insertGallery = 0;
    EXPECT_TRUE(convertForMarketplace(plain).photosToUpload.empty());
    // The marker without photos in the list still gives one entry. Its empty path stands for the
    // gallery as a whole, so code that reads photosToUpload has to expect an entry without a file.
    const MarketplaceDescription gallery =
        convertForMarketplace(descriptionForm(std::string("Tekst") + kDescriptionGalleryMarker));
    ASSERT_EQ(gallery.photosToUpload.size(), 1u);
    EXPECT_EQ(gallery.photosToUpload[0].path, "");
}

TEST(Conversion, PhotosFromTheDiskStayAtTheirPlace) {
    // Unlike ConversionCase this has a folder, the converter's second argument, from which
    // relative paths are resolved. An empty folder means that there is none.
    struct PhotoCase {
        const char* name;
        std::string description;
        std::string photoDir;
        std::string expected;
    };
    // A path keeps its place only if it names a file. "zdjecia/dwa.jpg" with the folder "/dane/"
    // gives "/dane/zdjecia/dwa.jpg", but "dwa.jpg" without a folder is left out, and so is a drive
    // letter alone. The byte C8 starts a two-byte sequence in UTF-8 and a dot follows it, so that
    // name can't be decoded and the photo goes. An address that starts with two slashes is a web
    // address without its scheme, not an absolute path, and gets https.
    const std::vector<PhotoCase> cases = {
        {"file address", "<p>Rama</p><img src=\"file:///home/jan/rama%201.jpg\"><p>Koło</p>", "",
         "TEXT <p>Rama</p>\nFILE /home/jan/rama 1.jpg | TEXT <p>Koło</p>\n"},
        {"Windows file address", "<img src=\"file:///C:/Aukcje/koło.jpg\">", "",
         "FILE C:/Aukcje/koło.jpg\n"},
        {"absolute path", "A<img src=\"/home/jan/a.jpg\">B", "",
         "TEXT <p>A</p>\nFILE /home/jan/a.jpg | TEXT <p>B</p>\n"},
        {"Windows path between words", "Rozmiar:<img src=\"C:\\metka.jpg\">XL", "",
         "TEXT <p>Rozmiar:</p>\nFILE C:\\metka.jpg | TEXT <p>XL</p>\n"},
        {"relative path from the photo folder", "<img src=\"zdjecia/dwa.jpg\">", "/dane/",
         "FILE /dane/zdjecia/dwa.jpg\n"},
        {"a file address of a drive alone", "Opis<img src=file:C:>", "", "TEXT <p>Opis</p>\n"},
        {"a file address of no characters", "Opis<img src=\"file:///a%C8.jpg\">", "",
         "TEXT <p>Opis</p>\n"},
        {"relative path with no folder to start from", "Opis<img src=\"dwa.jpg\">", "",
         "TEXT <p>Opis</p>\n"},
        {"web photo beside a disk photo",
         "<img src=\"https://img.example.pl/a.jpg\"><img src=\"file:///tmp/b.jpg\">", "",
         "IMAGE https://img.example.pl/a.jpg | FILE /tmp/b.jpg\n"},
        {"address without its scheme", "<img src=\"//i.example.pl/a.jpg\">", "",
         "IMAGE https://i.example.pl/a.jpg\n"},
        {"blanks around an address", "<img src=\"  https://i.example.pl/a.jpg \">", "",
         "IMAGE https://i.example.pl/a.jpg\n"},
    };
    for (const PhotoCase& c : cases) {
        const MarketplaceDescription result =
            convertForMarketplace(descriptionForm(c.description), c.photoDir);
        EXPECT_EQ(shown(result), c.expected) << c.name;
        // The window's list of photos to send still holds each disk photo.
        for (const Section& section : result.sections) {
            for (const Item& item : section.items) {
                if (item.localFile) {
                    // The item's value and the path in the upload list must be the same string, as
                    // that is what ties a photo in a section to its entry in the list.
                    EXPECT_TRUE(std::any_of(
                        result.photosToUpload.begin(), result.photosToUpload.end(),
                        [&item](const PhotoToUpload& photo) { return photo.path == item.value; }))
                        << c.name;
                }
            }
        }
    }

    // A photo at its place is no left-out piece: the check says it is sent when published.
    const MarketplaceDescription result =
        convertForMarketplace(descriptionForm("<p>Rama</p><img src=\"file:///home/jan/rama.jpg\">"
                                              "<img src=\"data:image/png;base64,AA\">"));
    std::vector<std::string> lines;
    for (const Finding& finding : checkDescription(result)) {
        lines.push_back(findingLine(finding));
    }
    for (const Finding& finding : conversionFindings(result)) {
        // The form's entries are skipped because the page colours are reported for every form here
        // and say nothing about the photos.
        if (finding.path != "formularz") {
            lines.push_back(findingLine(finding));
        }
    }
    // The text takes section 0, so the disk photo is item 0 of section 1. It gives a warning from
    // the check and no left-out entry, while the data: photo has no file behind it and is reported
    // as left out.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "OSTRZEŻENIE: sections[1].items[0]: Zdjęcie z dysku zostanie wysłane do Allegro "
                  "przy publikacji: /home/jan/rama.jpg",
                  "POMINIĘTE: opis, wiersz 1: data:image/png;base64,AA — Zdjęcie bez adresu "
                  "http(s) z nazwą serwera: Allegro go nie pobierze; dodaj je do zdjęć oferty."}));
    // Two photos are to upload but only one counts as left out, since the disk photo has its place
    // in a section. The summary is therefore not simply the size of photosToUpload.
    EXPECT_EQ(leftOutSummary(result), "pominięto: 1 zdjęcie, 1 część formularza");
    ASSERT_EQ(result.photosToUpload.size(), 2u);
    EXPECT_EQ(result.photosToUpload[0].path, "/home/jan/rama.jpg");
}

TEST(Conversion, DecorativePicturesAreLeftOutAndNamed) {
    struct DecorationCase {
        const char* name;
        std::string description;
        std::string expected;
        // Compared with the what texts of the Decoration entries only, in their order; an empty
        // list says that the picture must be kept as a photo.
        std::vector<std::string> leftOut; // what of each left-out picture
    };
    // A picture is decorative by its size or by its name. The size can come from attributes, from
    // a style, or from the table cell if the picture is alone in it: a link and a break around the
    // bullet don't count, and it gets the cell's 8 × 8 px. With text beside it the cell's width
    // says nothing about the picture, so that photo stays. One low side is enough, as 468 × 60
    // shows, while a percentage gives no pixels and decides nothing. Without a known size the name
    // alone decides, and the entry then shows no size.
    const std::vector<DecorationCase> cases = {
        {"spacer between words",
         "Rower<img src=\"https://s.example.pl/spacer.gif\" width=\"10\" height=\"1\">górski",
         "TEXT <p>Rower górski</p>\n",
         {"Ozdobny obrazek spacer.gif (10 × 1 px)"}},
        {"a 1×1 counter",
         "<p>Opis</p><img src=\"http://licznik.example.pl/c.php?id=7\" width=1 height=1>",
         "TEXT <p>Opis</p>\n",
         {"Ozdobny obrazek c.php (1 × 1 px)"}},
        {"bullets before lines stay out of the sections",
         "<img src=\"https://s.example.pl/img/bullet.gif\"> Rama stalowa<br>"
         "<img src=\"https://s.example.pl/img/bullet.gif\"> Koła 26 cali",
         "TEXT <p>Rama stalowa</p><p>Koła 26 cali</p>\n",
         {"Ozdobny obrazek bullet.gif"}},
        {"the other offers button",
         "<p>Zobacz</p><img src=\"https://s.example.pl/inne_aukcje.png\">",
         "TEXT <p>Zobacz</p>\n",
         {"Ozdobny obrazek inne_aukcje.png"}},
        {"a banner of one low side",
         "<img src=\"https://s.example.pl/top.jpg\" width=\"468\" height=\"60px\"><p>Opis</p>",
         "TEXT <p>Opis</p>\n",
         {"Ozdobny obrazek top.jpg (468 × 60 px)"}},
        {"sizes set by a style",
         "<p>Opis<img src=\"https://s.example.pl/kreska.gif\" style=\"width:10px;height:1px\">"
         "</p>",
         "TEXT <p>Opis</p>\n",
         {"Ozdobny obrazek kreska.gif (10 × 1 px)"}},
        {"a bullet alone in a small cell",
         "<table><tr><td width=\"8\" style=\"height:8px\"><a href=\"#\"><img "
         "src=\"https://s.example.pl/kropka.gif\"></a><br></td><td>Rama stalowa</td></tr></table>",
         "TEXT <p>Rama stalowa</p>\n",
         {"Ozdobny obrazek kropka.gif (8 × 8 px)"}},
        {"a photo beside text takes no size of its cell",
         "<table><tr><td width=\"40\"><img src=\"https://s.example.pl/rama.jpg\">Rama</td>"
         "</tr></table>",
         "IMAGE https://s.example.pl/rama.jpg | TEXT <p>Rama</p>\n",
         {}},
        {"backgrounds of a table and a cell",
         "<table background=\"https://s.example.pl/tlo.jpg\"><tr><td style=\"background: #fff "
         "URL( 'https://s.example.pl/Gora.gif' ) repeat-x\">Opis</td></tr></table>",
         "TEXT <p>Opis</p>\n",
         {"Obrazek tła tlo.jpg", "Obrazek tła Gora.gif"}},
        {"a photo of the item with its sizes",
         "<img src=\"https://s.example.pl/rower.jpg\" width=\"600\" height=\"450\">",
         "IMAGE https://s.example.pl/rower.jpg\n",
         {}},
        {"a photo scaled by percent",
         "<img src=\"https://s.example.pl/rama.jpg\" width=\"50%\">",
         "IMAGE https://s.example.pl/rama.jpg\n",
         {}},
    };
    for (const DecorationCase& c : cases) {
        const MarketplaceDescription result = convertForMarketplace(descriptionForm(c.description));
        EXPECT_EQ(shown(result), c.expected) << c.name;
        std::vector<std::string> leftOut;
        for (const LeftOut& entry : result.leftOut) {
            // Other kinds of entries, such as the page colours of the form, are in the same list
            // and would spoil the comparison.
            if (entry.kind == LeftOut::Kind::Decoration) {
                leftOut.push_back(entry.what);
                EXPECT_EQ(entry.place, "opis, wiersz 1") << c.name;
                EXPECT_FALSE(entry.reason.empty()) << c.name;
            }
        }
        EXPECT_EQ(leftOut, c.leftOut) << c.name;
        // Left-out decorations must not slip back in through the list of web images, which is kept
        // apart from the sections.
        for (const std::string& image : result.images) {
            EXPECT_EQ(image.find("spacer"), std::string::npos) << c.name;
        }
    }
    // Two different addresses, each 5 × 5 px, count as two and need the plural "2 ozdobne
    // obrazki"; the form part is the page colours.
    const MarketplaceDescription two = convertForMarketplace(
        descriptionForm("<img src=\"https://s.example.pl/a.gif\" width=\"5\" height=\"5\">"
                        "<img src=\"https://s.example.pl/b.gif\" width=\"5\" height=\"5\">Opis"));
    EXPECT_EQ(leftOutSummary(two), "pominięto: 2 ozdobne obrazki, 1 część formularza");
}

TEST(Conversion, MarkupTheDescriptionCannotHoldKeepsItsText) {
    // Digits above and below the line have characters of their own, so m with a raised 3 becomes
    // "m³"; a raised "n" is written "x^n", as "xn" would read as something else. A short single
    // paragraph after two photos is a caption: the first photo then stands alone so that the
    // second can pair with its text. With two paragraphs after them the photos pair with each
    // other and the text gets its own section. A first row is a header only if all its cells are
    // bold; a bold name beside a plain value is an ordinary row.
    expectConversions({
        {"a first row of bold cells is a header",
         "<table><tr><td><b>Parametr</b></td><td><strong>Wartość</strong></td></tr>"
         "<tr><td>Waga</td><td>2 kg</td></tr></table>",
         "TEXT <p><b>Parametr – Wartość</b></p><ul><li><b>Waga:</b> 2 kg</li></ul>\n"},
        {"bold names alone make no header",
         "<table><tr><td><b>Waga</b></td><td>2 kg</td></tr></table>",
         "TEXT <ul><li><b>Waga:</b> 2 kg</li></ul>\n"},
        {"superscript digits", "<p>0,5 m<sup>3</sup>, 2 cm<sup>2</sup></p>",
         "TEXT <p>0,5 m³, 2 cm²</p>\n"},
        {"subscript digits", "<p>CO<sub>2</sub></p>", "TEXT <p>CO₂</p>\n"},
        {"a superscript without its character", "<p>x<sup>n</sup></p>", "TEXT <p>x^n</p>\n"},
        {"preformatted lines", "<pre>Kolor: grafit\nRozmiar: 42</pre>",
         "TEXT <p>Kolor: grafit</p><p>Rozmiar: 42</p>\n"},
        {"a caption stays beside its photo",
         "<img src=\"https://a.example.pl/1.jpg\"><img src=\"https://a.example.pl/2.jpg\">"
         "<p>Rama z bliska</p>",
         "IMAGE https://a.example.pl/1.jpg\nIMAGE https://a.example.pl/2.jpg | TEXT <p>Rama z "
         "bliska</p>\n"},
        {"a long text after two photos is no caption",
         "<img src=\"https://a.example.pl/1.jpg\"><img src=\"https://a.example.pl/2.jpg\">"
         "<p>Opis</p><p>Dalej</p>",
         "IMAGE https://a.example.pl/1.jpg | IMAGE https://a.example.pl/2.jpg\nTEXT "
         "<p>Opis</p><p>Dalej</p>\n"},
        {"a struck-out price keeps its text", "<p>Cena <s>1200 zł</s> 899 zł</p>",
         "TEXT <p>Cena 1200 zł 899 zł</p>\n"},
        {"noscript text", "<p>Opis</p><noscript>Włącz skrypty</noscript>", "TEXT <p>Opis</p>\n"},
    });

    // Gives the findings of a piece of HTML without the form's entries, so that each comparison
    // below holds only what the markup itself caused.
    const auto findings = [](const std::string& html) {
        std::vector<std::string> lines;
        for (const Finding& finding :
             conversionFindings(convertForMarketplace(descriptionForm(html)))) {
            if (finding.path != "formularz") {
                lines.push_back(findingLine(finding));
            }
        }
        return lines;
    };
    EXPECT_EQ(
        findings("<style>.x{visibility:hidden}</style><p>Opis</p><p class=\"x\">rower bmx</p>"),
        (std::vector<std::string>{
            "POMINIĘTE: opis, wiersz 1: Ukryty tekst „rower bmx” — Ukryty tekst jest "
            "zabroniony; słowa, po których kupujący znajdą ofertę, wpisz w tytule i "
            "parametrach oferty."}));
    // A warning and not a left-out entry, because the text is still there. Only the line through
    // it is lost, and with it the sign that the price no longer holds.
    EXPECT_EQ(findings("<p>Cena <strike>1200 zł</strike> 899 zł</p>"),
              (std::vector<std::string>{
                  "OSTRZEŻENIE: opis, wiersz 1: Przekreślony tekst („1200 zł”) jest w opisie "
                  "zwykłym tekstem: kupujący może wziąć starą cenę za obecną; napisz na przykład "
                  "„wcześniej 1200 zł”."}));
    EXPECT_EQ(findings("<p>Opis</p>\n<noscript><p>Włącz obsługę skryptów</p></noscript>"),
              (std::vector<std::string>{
                  "POMINIĘTE: opis, wiersz 2: Tekst dla przeglądarek bez skryptów „Włącz obsługę "
                  "skryptów” — Opis na Allegro nie ma skryptów, więc i tekstu, który je "
                  "zastępuje."}));
    // The hidden text is longer than a finding quotes, and the block holds a photo too, so this
    // covers both the shortening and the separate entry for the photo.
    const std::vector<std::string> hidden =
        findings("<p>Opis</p><div style=\"display:none\">rower rowery górskie kross giant merida "
                 "trek scott cube specialized tanio<img src=\"https://s.example.pl/r.jpg\"></div>");
    ASSERT_EQ(hidden.size(), 2u);
    // The quote is cut between words and closed with an ellipsis: 55 characters are kept, and the
    // next word would have made it 67.
    EXPECT_EQ(hidden[0],
              "POMINIĘTE: opis, wiersz 1: Ukryty tekst „rower rowery górskie kross giant merida "
              "trek scott cube…” — Ukryty tekst jest zabroniony; słowa, po których "
              "kupujący znajdą ofertę, wpisz w tytule i parametrach oferty.");
    // A photo inside hidden text goes with that text and not to the upload list, and it needs an
    // entry of its own, as the quoted words don't mention it.
    EXPECT_EQ(hidden[1],
              "POMINIĘTE: opis, wiersz 1: Zdjęcie w ukrytym tekście https://s.example.pl/r.jpg — "
              "Ukryty tekst jest zabroniony; słowa, po których kupujący znajdą ofertę, wpisz w "
              "tytule i parametrach oferty.");
}

TEST(Conversion, WhatTheSiteTakesElsewhereIsListedWithAReason) {
    AuctionForm form = descriptionForm("Opis " + BuildLinkHtml("http://sklep.example.pl", "sklep"));
    // From here each field switches on one feature of the auction page that the site has no place
    // for in a description. A field that the converter overlooks would vanish without a word to
    // the seller, so every one set here should have a matching fragment in the list further down.
    form.m_phone = "601 234 567";
    form.m_ggNumber = "1234567";
    form.m_askSeller = 1;
    form.m_bankAccount = "12 1020";
    form.m_shipping1 = "Kurier - 15 zł";
    form.m_terms = "Płatność w 7 dni";
    form.m_bannerCombo = 2;
    form.m_backgroundCombo = 5;
    form.m_siteExitCombo = 3;
    form.m_layout = 4;
    form.m_blockRightClick = 1;
    form.m_keywordsOn = 1;
    form.m_panelOn = 1;
    form.m_panelPlace = 2;
    form.m_panelCode = "<b>Inne aukcje</b>";
    // The panel's code is part of the description as well as of its own field. The converter has
    // to recognise it in the text and take it out, or "Inne aukcje" would show up as an ordinary
    // bold text.
    form.m_description += form.m_panelCode;
    const MarketplaceDescription result = convertForMarketplace(form);
    EXPECT_EQ(shown(result), "TEXT <p>Opis sklep</p>\n");

    // The entries are joined so that each fragment can be looked for anywhere; the order is tested
    // elsewhere. The line end between them keeps a fragment from matching across two entries.
    std::string all;
    for (const LeftOut& entry : result.leftOut) {
        EXPECT_FALSE(entry.reason.empty()) << entry.what;
        all += entry.what + "\n";
    }
    for (const char* expected :
         {"601 234 567", "1234567", "Zadaj pytanie sprzedającemu", "12 1020", "Kurier - 15 zł",
          "Regulamin", "Banner", "tła", "Kolory", "przejścia", "menu", "prawego przycisku",
          "Słowa kluczowe", "Panel", "http://sklep.example.pl"}) {
        // The whole list is printed on a failure, since a missing fragment is often an entry
        // worded differently. The fragments don't cover for each other: "1234567" is not found in
        // "601 234 567", which has blanks between its digits.
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    }
}

TEST(Conversion, LongTextIsSplitAtBlocksOnlyWhenNeeded) {
    std::string description;
    // Each line becomes a paragraph of 20 characters plus the digits of its number, for example
    // "<p>Akapit numer 7</p>" with 21. All 3000 together make 70890 bytes, which has to be more
    // than kMaxDescriptionBytes for a split to happen.
    for (int i = 0; i < 3000; ++i) {
        description += "Akapit numer " + std::to_string(i) + "<br>";
    }
    const MarketplaceDescription result = convertForMarketplace(descriptionForm(description));
    ASSERT_GT(result.sections.size(), 1u);
    std::string joined;
    for (const Section& section : result.sections) {
        // Fatal, as the next lines read item 0. A split text gives sections of one item each, not
        // two texts side by side.
        ASSERT_EQ(section.items.size(), 1u);
        EXPECT_LE(section.items[0].value.size(), kMaxDescriptionBytes);
        // A cut inside a paragraph would leave an open tag at the end of one section and a stray
        // one in the next, so every part has to end with a whole block.
        EXPECT_TRUE(section.items[0].value.ends_with("</p>"));
        joined += section.items[0].value;
    }
    // The last paragraph must have survived, so nothing is cut off at the end to fit the limit.
    EXPECT_NE(joined.find("<p>Akapit numer 2999</p>"), std::string::npos);
    // The whole still breaks the limit, and the check says so.
    const std::vector<Finding> findings = checkDescription(result);
    ASSERT_FALSE(findings.empty());
    // The limit holds for all sections together as well as for one text, and the split helps only
    // with the latter. The finding therefore names the description and not a section.
    EXPECT_EQ(findings[0].path, "description");

    // The other side of the rule: three short paragraphs fit into one text and must not be spread
    // over sections.
    const MarketplaceDescription small =
        convertForMarketplace(descriptionForm("Jeden<br>Dwa<br>Trzy"));
    EXPECT_EQ(small.sections.size(), 1u);
}

TEST(Conversion, DeepNestingIsFlattenedWithAWarning) {
    std::string description;
    // None of the spans is closed, so each one opens a level inside the last. Code that walks the
    // elements by calling itself would go 20000 calls deep if the nesting weren't bounded first.
    for (int i = 0; i < 20000; ++i) {
        description += "<span>";
    }
    description += "głęboko";
    const MarketplaceDescription result = convertForMarketplace(descriptionForm(description));
    EXPECT_EQ(shown(result), "TEXT <p>głęboko</p>\n");
    // One warning for the whole description, however many tags were taken out. The text itself is
    // kept in full.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0].place, "opis, wiersz 1");
    EXPECT_NE(result.warnings[0].message.find("200"), std::string::npos);

    // What a seller writes, however long, is no nesting.
    std::string list = "<ul>";
    // The end tags are left out on purpose: HTML closes a list item, a row, a cell or a paragraph
    // when the next one starts. Counting start tags alone would see 1000 levels where there are
    // only a few.
    std::string table = "<table>";
    std::string paragraphs;
    for (int i = 0; i < 1000; ++i) {
        list += "<li>punkt";
        table += "<tr><td>a<td>b";
        paragraphs += "<p>akapit";
    }
    for (const std::string& flat : {list, table, paragraphs}) {
        // No value means that nothing had to be changed, here with the default bound. The message
        // shows only the first 40 characters, as the whole string would flood the output.
        EXPECT_FALSE(boundNesting(flat).has_value()) << flat.substr(0, 40);
    }
}

// An empty expected value stands for HTML that is within the bound and comes back unchanged;
// otherwise it is the full text after the tags were taken out.
struct BoundCase {
    const char* name;
    std::string html;
    std::optional<std::string> expected;
};

TEST(Conversion, NestingBoundTakesOutOnlyTheTagsTooDeep) {
    // With a bound of 2, div and b fill the levels and i would be the third, so its start tag and
    // its end tag are each replaced by a blank: "<div><b> a </b></div>". Where an end tag closes
    // an element further out, the removed ones inside it end with it: after i and s have become
    // two blanks, "</u>" is kept and "y" is back on a level that fits. Text in scripts, comments
    // and quoted attributes looks like tags but opens no level.
    const std::vector<BoundCase> cases = {
        {"within the bound", "<div><div>a</div></div>", std::nullopt},
        {"one level too deep", "<div><b><i>a</i></b></div>", "<div><b> a </b></div>"},
        {"closed levels open again", "<b><b></b></b><i><i>x</i></i>", std::nullopt},
        {"void elements add nothing", "<b><br><img src=x><hr>a</b>", std::nullopt},
        {"raw text is no markup", "<b><script><i><i><i></script>a</b>", std::nullopt},
        {"quoted attributes hide their brackets", "<b title=\"<i><i>\"><u>a</u></b>", std::nullopt},
        {"comments hide tags", "<b><!-- <i><i><i> --><u>a</u></b>", std::nullopt},
        {"an unclosed comment hides the rest", "<b><u><!-- <i><i>", std::nullopt},
        {"an end tag of a taken-out element goes too", "<b><u><i>x</i>y</u></b>",
         "<b><u> x y</u></b>"},
        {"an end tag further down ends them", "<b><u><i><s>x</u>y", "<b><u>  x</u>y"},
        {"list items without end tags", "<ul><li>a<li>b<li>c</ul>", std::nullopt},
    };
    for (const BoundCase& c : cases) {
        // The bound of 2 is passed explicitly to keep the cases short enough to follow by hand;
        // the test above uses the default.
        EXPECT_EQ(boundNesting(c.html, 2), c.expected) << c.name;
    }
}

} // namespace
} // namespace lotrix::marketplace
