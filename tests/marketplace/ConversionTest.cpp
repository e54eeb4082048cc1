#include "editors/DescriptionInserts.h"
#include "editors/GalleryMarker.h"
#include "editors/PhotoList.h"
#include "editors/TextPiece.h"
#include "marketplace/ImageUrl.h"
#include "marketplace/MarketplaceChecker.h"
#include "marketplace/MarketplaceConverter.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix::marketplace {
namespace {

// The sections as "TEXT content | IMAGE url", one line a section.
std::string shown(const MarketplaceDescription& description) {
    std::string text;
    for (const Section& section : description.sections) {
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const Item& item = section.items[i];
            text += i == 0 ? "" : " | ";
            text += item.type == Item::Type::Text ? "TEXT " : "IMAGE ";
            text += item.value;
        }
        text += '\n';
    }
    return text;
}

// A form with nothing but the description, its gallery already placed.
AuctionForm descriptionForm(const std::string& description) {
    AuctionForm form;
    form.m_askSeller = 0;
    form.m_insertGallery = 1;
    form.m_description = description;
    return form;
}

TextEditorFields editorFields(int mode, const std::string& text) {
    TextEditorFields fields;
    fields.m_mode = mode;
    fields.m_inputText = text;
    fields.m_textColor = "#FF0000";
    fields.m_linkAddress = "www.example.pl";
    return fields;
}

std::string neon(const std::string& text) {
    TextEditorFields fields = editorFields(kTextModeNeon, text);
    fields.m_neonBgColor = "#000000";
    fields.m_behavior = 2;
    return BuildPiece(fields);
}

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
    EXPECT_TRUE(InsertPhoto(state, 0, sink));
    return state.m_photoHtml;
}

struct ConversionCase {
    const char* name;
    std::string description;
    std::string expected;
};

TEST(Conversion, WhatTheEditorsProduce) {
    const std::string photo = "https://img.example.pl/rower.jpg";
    const std::string photo2 = "http://img.example.pl/kolo.jpg";
    const std::vector<ConversionCase> cases = {
        {"neon", neon("Promocja!"), "TEXT <p><b>Promocja!</b></p>\n"},
        {"coloured bold font", formatted("Stan idealny", 1), "TEXT <p><b>Stan idealny</b></p>\n"},
        {"coloured font", formatted("Stan dobry", 0), "TEXT <p>Stan dobry</p>\n"},
        {"line break of the editor", twoLines(), "TEXT <p>Linia pierwsza</p><p>Linia druga</p>\n"},
        {"editor link keeps its text", editorLink("Zobacz \"to\""), "TEXT <p>Zobacz \"to\"</p>\n"},
        {"link dialog", "Tekst " + BuildLinkHtml("http://sklep.example.pl", "mój sklep") + ".",
         "TEXT <p>Tekst mój sklep.</p>\n"},
        {"run of line breaks",
         "A" + insertButtonText(1036) + insertButtonText(1036) + insertButtonText(1036) + "B",
         "TEXT <p>A</p><p>B</p>\n"},
        {"alignment buttons",
         insertButtonText(1034) + "Środek" + insertButtonText(1033) + "Lewo" +
             insertButtonText(1032) + insertButtonText(1035) + "Justuj",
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
        for (const Finding& finding : checkDescription(result)) {
            EXPECT_NE(finding.level, Finding::Level::Error)
                << c.name << ": " << findingLine(finding);
        }
    }
}

TEST(Conversion, NothingToShowIsNoSection) {
    const MarketplaceDescription result =
        convertForMarketplace(descriptionForm("<br><p></p><script>x()</script>"));
    EXPECT_TRUE(result.sections.empty());
    ASSERT_FALSE(checkDescription(result).empty());
    EXPECT_EQ(checkDescription(result)[0].path, "sections");
}

TEST(Conversion, HeadersComeFirst) {
    AuctionForm form = descriptionForm("Opis");
    form.m_mainHeader = "Rower <b>górski</b>  <br>tani";
    form.m_descHeader = "Stan & wygląd";
    EXPECT_EQ(shown(convertForMarketplace(form)),
              "TEXT <h1>Rower górski tani</h1><h2>Stan &amp; wygląd</h2><p>Opis</p>\n");
    form.m_descHeader.clear();
    form.m_description = "<img src=\"https://a.example.pl/x.jpg\">";
    EXPECT_EQ(shown(convertForMarketplace(form)),
              "TEXT <h1>Rower górski tani</h1>\nIMAGE https://a.example.pl/x.jpg\n");
}

TEST(Conversion, ImagesAreTheGalleryInOrderOnce) {
    const std::string a = "https://a.example.pl/1.jpg";
    const std::string b = "https://a.example.pl/2.jpg";
    const MarketplaceDescription result = convertForMarketplace(
        descriptionForm(webPhoto(a, 0) + "x" + webPhoto(b, 0) + "y" + webPhoto(a, 1)));
    EXPECT_EQ(result.images, (std::vector<std::string>{a, b}));
}

TEST(Conversion, LocalPhotosAndTheGalleryAreToUploadFirst) {
    AuctionForm form = descriptionForm("");
    test::RecordingMessageSink sink;
    PhotoDialogState& photos = form.m_photoDlg;
    AddPhotoFile(photos, "/home/jan/Zdjęcia/rower 1.jpg");
    AddPhotoFile(photos, "/home/jan/Aukcje/koło #2%.jpg");
    photos.m_photoSource = 1;
    ASSERT_TRUE(InsertPhoto(photos, 1, sink));
    const std::string galleryPhoto = photos.m_photoHtml;

    PhotoDialogState web = mainPhotoDialogStartState();
    web.m_photoAddress = FileUrlFromPath("/tmp/szkic.png");
    ASSERT_TRUE(InsertPhoto(web, 0, sink));

    form.m_description = "Tekst" + galleryPhoto + web.m_photoHtml +
                         "<img src=\"http://192.168.1.5/a.jpg\">" + kDescriptionGalleryMarker;
    const MarketplaceDescription result = convertForMarketplace(form);
    EXPECT_EQ(shown(result), "TEXT <p>Tekst</p>\n");
    EXPECT_TRUE(result.images.empty());
    std::vector<std::string> paths;
    for (const PhotoToUpload& photo : result.photosToUpload) {
        paths.push_back(photo.path);
        EXPECT_FALSE(photo.note.empty());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/home/jan/Aukcje/koło #2%.jpg", "/tmp/szkic.png",
                                               "http://192.168.1.5/a.jpg",
                                               "/home/jan/Zdjęcia/rower 1.jpg"}));

    EXPECT_EQ(pathFromFileUrl("file:///C:/Aukcje/a%20b.jpg"), "C:/Aukcje/a b.jpg");

    // Without the gallery switched on there is no gallery line.
    AuctionForm plain = descriptionForm("Tekst");
    plain.m_insertGallery = 0;
    EXPECT_TRUE(convertForMarketplace(plain).photosToUpload.empty());
    const MarketplaceDescription gallery =
        convertForMarketplace(descriptionForm(std::string("Tekst") + kDescriptionGalleryMarker));
    ASSERT_EQ(gallery.photosToUpload.size(), 1u);
    EXPECT_EQ(gallery.photosToUpload[0].path, "");
}

TEST(Conversion, WhatTheSiteTakesElsewhereIsListedWithAReason) {
    AuctionForm form = descriptionForm("Opis " + BuildLinkHtml("http://sklep.example.pl", "sklep"));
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
    form.m_description += form.m_panelCode;
    const MarketplaceDescription result = convertForMarketplace(form);
    EXPECT_EQ(shown(result), "TEXT <p>Opis sklep</p>\n");

    std::string all;
    for (const LeftOut& entry : result.leftOut) {
        EXPECT_FALSE(entry.reason.empty()) << entry.what;
        all += entry.what + "\n";
    }
    for (const char* expected :
         {"601 234 567", "1234567", "Zadaj pytanie sprzedającemu", "12 1020", "Kurier - 15 zł",
          "Regulamin", "Banner", "tła", "Kolory", "przejścia", "menu", "prawego przycisku",
          "Słowa kluczowe", "Panel", "http://sklep.example.pl"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    }
}

TEST(Conversion, LongTextIsSplitAtBlocksOnlyWhenNeeded) {
    std::string description;
    for (int i = 0; i < 3000; ++i) {
        description += "Akapit numer " + std::to_string(i) + "<br>";
    }
    const MarketplaceDescription result = convertForMarketplace(descriptionForm(description));
    ASSERT_GT(result.sections.size(), 1u);
    std::string joined;
    for (const Section& section : result.sections) {
        ASSERT_EQ(section.items.size(), 1u);
        EXPECT_LE(section.items[0].value.size(), kMaxDescriptionBytes);
        EXPECT_TRUE(section.items[0].value.ends_with("</p>"));
        joined += section.items[0].value;
    }
    EXPECT_NE(joined.find("<p>Akapit numer 2999</p>"), std::string::npos);
    // The whole still breaks the limit, and the check says so.
    const std::vector<Finding> findings = checkDescription(result);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].path, "description");

    const MarketplaceDescription small =
        convertForMarketplace(descriptionForm("Jeden<br>Dwa<br>Trzy"));
    EXPECT_EQ(small.sections.size(), 1u);
}

TEST(Conversion, DeepNestingDoesNotOverflow) {
    std::string description;
    for (int i = 0; i < 20000; ++i) {
        description += "<span>";
    }
    description += "głęboko";
    EXPECT_EQ(shown(convertForMarketplace(descriptionForm(description))), "TEXT <p>głęboko</p>\n");
}

} // namespace
} // namespace lotrix::marketplace
