/*
 * Builds the seller's form that the marketplace tests convert. Presets and start texts come first,
 * then the seller's own values over them, and last the description, put together from the same
 * functions the editors use, so its HTML is what they really write.
 */
#include "marketplace/SellerForm.h"

#include "editors/DescriptionInserts.h"
#include "editors/PhotoList.h"
#include "editors/TextPiece.h"
#include "form/SchemePresets.h"
#include "support/RecordingMessageSink.h"

namespace lotrix::test {

namespace {

// The colours and the link address are set for every mode, so callers choose only the mode, the
// text and bold.
std::string piece(int mode, const std::string& text, int bold = 0) {
    TextEditorFields fields;
    fields.m_mode = mode;
    fields.m_inputText = text;
    fields.m_bold = bold;
    fields.m_textColour = "#CC0000";
    fields.m_neonBgColour = "#FFFF99";
    fields.m_linkAddress = "rowery.example.pl";
    return BuildPiece(fields);
}

// Each photo starts from a fresh dialog state, so no address or size carries over from the one
// before.
std::string webPhoto(const char* url, int size) {
    PhotoDialogState state = mainPhotoDialogStartState();
    state.m_photoAddress = url;
    state.m_photoSize = size;
    RecordingMessageSink sink;
    InsertPhoto(state, 0, sink);
    return state.m_photoHtml;
}

} // namespace

AuctionForm sellerForm() {
    AuctionForm form;
    applySchemePreset(form, 3);
    applyStartTexts(form);
    form.m_photoDlg = mainPhotoDialogStartState();
    form.m_sellerId = 4242;
    form.m_mainHeader = "Rower górski <b>Kross</b> – okazja!";
    form.m_descHeader = "Opis & stan";
    form.m_phone = "601 234 567";
    form.m_ggNumber = "1234567";
    form.m_bankAccount = "12 1020 3000 4000 5000 6000 7000";
    form.m_terms = "Płatność w 7 dni";
    form.m_bannerCombo = 3;
    form.m_backgroundCombo = 2;
    form.m_pageEnterCombo = 4;
    form.m_keywords = "rower kross mtb";
    form.m_panelCode = "<table><tr><td>Moje aukcje: kask, pompka</td></tr></table>";
    form.m_rightClickText = "zablokowane";

    RecordingMessageSink sink;
    AddPhotoFile(form.m_photoDlg, "/home/jan/Zdjęcia/rama z bliska.jpg");
    // The added file has to be in the dialog's list before InsertPhoto runs; the HTML is copied
    // out here and joins the description near its end.
    form.m_photoDlg.m_photoSource = 1;
    InsertPhoto(form.m_photoDlg, 0, sink);
    const std::string galleryPhoto = form.m_photoDlg.m_photoHtml;

    std::string& d = form.m_description;
    // Plain assignment drops whatever the presets left in the description; the lines after it only
    // append.
    d = piece(kTextModeNeon, "Wyprzedaż sezonu!");
    d += piece(kTextModeFormatted, "Zażółć gęślą jaźń 🚲", 1);
    d += "Rama 19\", koła 29\" & hamulce tarczowe.";
    d += insertText(Insert::NewLine);
    d += insertText(Insert::NewLine);
    d += "Cena < 2000 zł, stan 5/5.\r\nPrzebieg mały.";
    d += insertText(Insert::Centre);
    d += "Wyposażenie:<ul><li>Amortyzator <b>RockShox</b><ul><li>skok 100 mm</li></ul></li>"
         "<li>Napęd 3×9</li></ul>";
    d += webPhoto(kSellerPhoto1, 0);
    d += piece(kTextModeLink, "Więcej zdjęć roweru");
    d += BuildLinkHtml("http://rowery.example.pl/kross", "Strona producenta");
    d += webPhoto(kSellerPhoto2, 1);
    // The first photo comes a second time, in another size, so a conversion has to recognise a
    // repeated address.
    d += webPhoto(kSellerPhoto1, 1);
    d += galleryPhoto;
    d += "<h3>Uwagi</h3>Rower używany, bez wad.";
    return form;
}

} // namespace lotrix::test
