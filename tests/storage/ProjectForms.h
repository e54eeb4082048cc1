/*
 * Builds the AuctionForm objects that the project storage tests save and load, and compares two of
 * them field by field. A typical round trip starts a form, fills it with recognisable values,
 * saves it, loads it into another form and hands both to the comparison. The filling and the
 * comparing function name the same fields, so a field added to one belongs in the other too, or
 * its loss goes unnoticed.
 */
#pragma once

#include "form/SchemePresets.h"
#include "storage/StartupFiles.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <string>

// The forms both project formats are tested with.
namespace lotrix::test {

// A form as the window has it after its start-up in an empty directory.
inline AuctionForm startedForm(const std::string& appDir) {
    AuctionForm form;
    applySchemePreset(form, 0);
    // The sink dies with this call and its messages with it. A test that cares about messages
    // needs a sink of its own.
    test::RecordingMessageSink sink;
    // From here on the form is tied to appDir: the snapshot tests save and load it without naming
    // the directory again.
    loadStartupFiles(form, appDir, {sink});
    return form;
}

// Passed where a parser takes a callable that reads the keywords, so that such a test needs no
// keyword file.
inline std::string noKeywords() {
    return {};
}

// Every field the snapshot keeps, with a value of its own.
inline void fillEverything(AuctionForm& form) {
    form.m_mainHeaderColour = "#000001";
    // Polish letters, an en dash, a percent sign and markup in one value, so a slip in encoding,
    // percent handling or escaping shows in the comparison.
    form.m_mainHeader = "Łódź – 100% <b>okazja</b>";
    form.m_descHeader = "Opis";
    form.m_askSeller = 0;
    form.m_phone = "601";
    form.m_ggNumber = "42";
    form.m_bankAccount = "12 3456";
    form.m_terms = "Regulamin\nw dwóch liniach";
    form.m_shipping1 = "s1";
    form.m_shipping2 = "s2";
    form.m_shipping3 = "s3";
    form.m_shipping4 = "s4";
    form.m_descColour = "#000002";
    form.m_insertGallery = 1;
    form.m_gradient = 0;
    form.m_blockRightClick = 1;
    form.m_keywordsOn = 1;
    form.m_layout = 4;
    // List indices have to name existing items, because the snapshot parser ignores others: scheme
    // 15 and background 21 are accepted, 16 and 22 are not.
    form.m_schemeCombo = 15;
    form.m_backgroundCombo = 21;
    form.m_bgColour = "#000003";
    form.m_activeLinkColour = "#000004";
    form.m_visitedLinkColour = "#000005";
    form.m_mainHeaderBgColour = "#000006";
    form.m_tableTextColour = "#000007";
    form.m_headerTextColour = "#000008";
    form.m_tableBorderColour = "#000009";
    form.m_tableFillColour = "#00000A";
    form.m_bannerCombo = 17;
    form.m_pageEnterCombo = 1;
    form.m_pageExitCombo = 2;
    form.m_siteEnterCombo = 3;
    form.m_siteExitCombo = 25;
    form.m_pageEnterTime = "0.5";
    form.m_pageExitTime = "1.5";
    form.m_siteEnterTime = "2.5";
    form.m_siteExitTime = "12345";
    form.m_highlightLinks = 1;
    form.m_panelOn = 1;
    form.m_panelCode = "<div>\npanel\n</div>";
    form.m_panelPlace = 3;
    // Each slot gets its own pair, so swapped or shifted entries are caught. Slot 0 holds "1.
    // zdjęcie 0.jpg" and an address ending in "/0#x.jpg"; the leading number is the index plus
    // one.
    for (std::size_t i = 0; i < kPhotoListSize; ++i) {
        form.m_photoDlg.m_photoNames[i] =
            std::to_string(i + 1) + ". zdjęcie " + std::to_string(i) + ".jpg";
        form.m_photoDlg.m_photoUrls[i] =
            "file:///home/a/Moje%20zdj%C4%99cia/" + std::to_string(i) + "#x.jpg";
    }
    // A blank line, leading blanks, a doubled percent sign and a final LF are each something that
    // reading line by line could lose.
    form.m_description = "Linia 1\n\n  wcięta 100%%\nostatnia\n";
}

// EXPECT rather than ASSERT lets one run list all differing fields. m_keywords and
// m_galleryPicturesUsed are not compared here; tests that need them check them separately.
inline void expectSameSnapshotFields(const AuctionForm& a, const AuctionForm& b) {
    EXPECT_EQ(a.m_mainHeaderColour, b.m_mainHeaderColour);
    EXPECT_EQ(a.m_mainHeader, b.m_mainHeader);
    EXPECT_EQ(a.m_descHeader, b.m_descHeader);
    EXPECT_EQ(a.m_askSeller, b.m_askSeller);
    EXPECT_EQ(a.m_phone, b.m_phone);
    EXPECT_EQ(a.m_ggNumber, b.m_ggNumber);
    EXPECT_EQ(a.m_bankAccount, b.m_bankAccount);
    EXPECT_EQ(a.m_terms, b.m_terms);
    EXPECT_EQ(a.m_shipping1, b.m_shipping1);
    EXPECT_EQ(a.m_shipping2, b.m_shipping2);
    EXPECT_EQ(a.m_shipping3, b.m_shipping3);
    EXPECT_EQ(a.m_shipping4, b.m_shipping4);
    EXPECT_EQ(a.m_descColour, b.m_descColour);
    EXPECT_EQ(a.m_insertGallery, b.m_insertGallery);
    EXPECT_EQ(a.m_gradient, b.m_gradient);
    EXPECT_EQ(a.m_blockRightClick, b.m_blockRightClick);
    EXPECT_EQ(a.m_keywordsOn, b.m_keywordsOn);
    EXPECT_EQ(a.m_layout, b.m_layout);
    EXPECT_EQ(a.m_schemeCombo, b.m_schemeCombo);
    EXPECT_EQ(a.m_backgroundCombo, b.m_backgroundCombo);
    EXPECT_EQ(a.m_bgColour, b.m_bgColour);
    EXPECT_EQ(a.m_activeLinkColour, b.m_activeLinkColour);
    EXPECT_EQ(a.m_visitedLinkColour, b.m_visitedLinkColour);
    EXPECT_EQ(a.m_mainHeaderBgColour, b.m_mainHeaderBgColour);
    EXPECT_EQ(a.m_tableTextColour, b.m_tableTextColour);
    EXPECT_EQ(a.m_headerTextColour, b.m_headerTextColour);
    EXPECT_EQ(a.m_tableBorderColour, b.m_tableBorderColour);
    EXPECT_EQ(a.m_tableFillColour, b.m_tableFillColour);
    EXPECT_EQ(a.m_bannerCombo, b.m_bannerCombo);
    EXPECT_EQ(a.m_pageEnterCombo, b.m_pageEnterCombo);
    EXPECT_EQ(a.m_pageExitCombo, b.m_pageExitCombo);
    EXPECT_EQ(a.m_siteEnterCombo, b.m_siteEnterCombo);
    EXPECT_EQ(a.m_siteExitCombo, b.m_siteExitCombo);
    EXPECT_EQ(a.m_pageEnterTime, b.m_pageEnterTime);
    EXPECT_EQ(a.m_pageExitTime, b.m_pageExitTime);
    EXPECT_EQ(a.m_siteEnterTime, b.m_siteEnterTime);
    EXPECT_EQ(a.m_siteExitTime, b.m_siteExitTime);
    EXPECT_EQ(a.m_highlightLinks, b.m_highlightLinks);
    EXPECT_EQ(a.m_panelOn, b.m_panelOn);
    EXPECT_EQ(a.m_panelCode, b.m_panelCode);
    EXPECT_EQ(a.m_panelPlace, b.m_panelPlace);
    EXPECT_EQ(a.m_photoDlg.m_photoNames, b.m_photoDlg.m_photoNames);
    EXPECT_EQ(a.m_photoDlg.m_photoUrls, b.m_photoDlg.m_photoUrls);
    EXPECT_EQ(a.m_description, b.m_description);
}

} // namespace lotrix::test
