#pragma once

#include "form/PageLayout.h"
#include "form/PhotoDialogState.h"

#include <cstdint>
#include <string>

namespace lotrix {

// A colour as text: "#" and six hex digits from the palette or a scheme,
// or whatever the user typed as an own colour.
using WebColour = std::string;

// Everything the seller types or chooses and the values the secondary
// dialogs and settings keep for the page generator. A plain value: fill it
// in code and hand it to the generator, which only reads it.
struct AuctionForm {
    // Bound to controls of the main window, in declaration order.
    std::string m_pageEnterTime;
    std::string m_pageExitTime;
    std::string m_siteEnterTime;
    std::string m_siteExitTime;
    WebColour m_bgColour;
    WebColour m_activeLinkColour;
    WebColour m_visitedLinkColour;
    WebColour m_tableBorderColour;
    WebColour m_tableTextColour;
    WebColour m_headerTextColour;
    WebColour m_mainHeaderColour;
    std::string m_mainHeader;
    std::string m_descHeader;
    WebColour m_tableFillColour;
    std::string m_description;
    std::string m_phone;
    std::string m_ggNumber;
    std::string m_bankAccount;
    std::string m_terms;
    std::string m_shipping1;
    std::string m_shipping2;
    std::string m_shipping3;
    std::string m_shipping4;
    int m_insertGallery = 0;
    WebColour m_descColour;
    WebColour m_mainHeaderBgColour;
    int m_askSeller = 1;
    int m_gradient = 1;
    int m_blockRightClick = 0;
    int m_highlightLinks = 0;
    int m_panelOn = 0;
    int m_keywordsOn = 0;
    int m_layout = static_cast<int>(PageLayout::LeftColumn);

    // Selected item of each drop-down list.
    int m_pageEnterCombo = 0;
    int m_pageExitCombo = 0;
    int m_siteEnterCombo = 0;
    int m_siteExitCombo = 0;
    int m_backgroundCombo = 0;
    int m_bannerCombo = 0;
    int m_schemeCombo = 0;

    // Held for the generator by secondary dialogs and settings.
    std::string m_rightClickText;
    std::string m_keywords;
    std::string m_panelCode;
    int m_panelPlace = 0;
    int m_leftSeller = 0;
    int m_leftContact = 0;
    int m_leftAccount = 0;
    int m_leftTerms = 0;
    int m_leftShipping = 0;
    int m_rightSeller = 0;
    int m_rightContact = 0;
    int m_rightAccount = 0;
    int m_rightTerms = 0;
    int m_rightShipping = 0;
    std::int32_t m_sellerId = 0;
    std::string m_objectsUrl;
    std::string m_bannerUrl;
    std::string m_backgroundUrl;
    std::string m_browserPath;
    std::string m_appDir;

    // The main window's photo dialog; its m_galleryPicturesUsed is read by
    // the page assembly.
    PhotoDialogState m_photoDlg;
    // The addresses of the text editor's own photo list, for the preview.
    std::array<std::string, kPhotoListSize> m_editorPhotoUrls;
};

// The start values that the window sets after loading the settings files
// (durations, shipping lines, the two headers).
void applyStartTexts(AuctionForm& form);

} // namespace lotrix
