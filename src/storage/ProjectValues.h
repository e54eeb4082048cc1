#pragma once

#include "form/AuctionForm.h"
#include "form/FormChoices.h"
#include "form/PageLayout.h"

#include <iterator>
#include <span>

namespace lotrix {

// One value of the form that a project keeps: its stable key in the project
// file and its member, a text, a flag or the index of a choice.
struct ProjectValue {
    const char* key = nullptr;
    std::string AuctionForm::*text = nullptr;
    int AuctionForm::*flag = nullptr;
    int AuctionForm::*choice = nullptr;
    int choices = 0; // the choice's indices are 0 .. choices-1
    // zapis.dk keeps m_layout and m_panelPlace only when they name a value
    // its line can hold; a list's selection is kept as it is.
    bool emptyWhenOutside = false;
    // Several lines of any length (the terms, the panel code); other texts
    // are one line.
    bool longText = false;
};

namespace projectvalues {

// Items of the drop-down lists, which bound the indices a file may select.
inline constexpr auto kTransitionItems = static_cast<int>(std::size(choices::kTransitionItems));
inline constexpr auto kBackgroundItems = static_cast<int>(std::size(choices::kBackgroundItems));
inline constexpr auto kBannerItems = static_cast<int>(std::size(choices::kBannerItems));
inline constexpr auto kSchemeItems = static_cast<int>(std::size(choices::kSchemeItems));
inline constexpr int kPanelPlaces = choices::kPanelPlaceCount;

constexpr ProjectValue text(const char* key, std::string AuctionForm::*member,
                            bool longText = false) {
    ProjectValue value;
    value.key = key;
    value.text = member;
    value.longText = longText;
    return value;
}

// A colour's value: the member must be one of the form's colours.
consteval ProjectValue colour(const char* key, WebColour AuctionForm::*member) {
    for (const choices::FormColour& formColour : choices::kColours) {
        if (formColour.field == member) {
            return text(key, member);
        }
    }
    throw "a colour the form does not have";
}

constexpr ProjectValue flag(const char* key, int AuctionForm::*member) {
    ProjectValue value;
    value.key = key;
    value.flag = member;
    return value;
}

constexpr ProjectValue choice(const char* key, int AuctionForm::*member, int choices,
                              bool emptyWhenOutside = false) {
    ProjectValue value;
    value.key = key;
    value.choice = member;
    value.choices = choices;
    value.emptyWhenOutside = emptyWhenOutside;
    return value;
}

using F = AuctionForm;

// Every value but the photos and the description, in the order of zapis.dk's
// lines, the first being line 1. A colour takes colour(), which ties it to
// the form's colours.
inline constexpr ProjectValue kProjectValues[] = {
    colour("mainHeaderColour", &F::m_mainHeaderColour),
    text("mainHeader", &F::m_mainHeader),
    text("descriptionHeader", &F::m_descHeader),
    flag("askSeller", &F::m_askSeller),
    text("phone", &F::m_phone),
    text("ggNumber", &F::m_ggNumber),
    text("bankAccount", &F::m_bankAccount),
    text("terms", &F::m_terms, true),
    text("shipping1", &F::m_shipping1),
    text("shipping2", &F::m_shipping2),
    text("shipping3", &F::m_shipping3),
    text("shipping4", &F::m_shipping4),
    colour("descriptionColour", &F::m_descColour),
    flag("galleryInserted", &F::m_insertGallery),
    flag("gradient", &F::m_gradient),
    flag("blockRightClick", &F::m_blockRightClick),
    flag("keywordsOn", &F::m_keywordsOn),
    choice("layout", &F::m_layout, kLayoutCount, true),
    choice("scheme", &F::m_schemeCombo, kSchemeItems),
    choice("background", &F::m_backgroundCombo, kBackgroundItems),
    colour("backgroundColour", &F::m_bgColour),
    colour("activeLinkColour", &F::m_activeLinkColour),
    colour("visitedLinkColour", &F::m_visitedLinkColour),
    colour("mainHeaderBackgroundColour", &F::m_mainHeaderBgColour),
    colour("tableTextColour", &F::m_tableTextColour),
    colour("headerTextColour", &F::m_headerTextColour),
    colour("tableBorderColour", &F::m_tableBorderColour),
    colour("tableFillColour", &F::m_tableFillColour),
    choice("banner", &F::m_bannerCombo, kBannerItems),
    choice("pageEnterEffect", &F::m_pageEnterCombo, kTransitionItems),
    choice("pageExitEffect", &F::m_pageExitCombo, kTransitionItems),
    choice("siteEnterEffect", &F::m_siteEnterCombo, kTransitionItems),
    choice("siteExitEffect", &F::m_siteExitCombo, kTransitionItems),
    text("pageEnterTime", &F::m_pageEnterTime),
    text("pageExitTime", &F::m_pageExitTime),
    text("siteEnterTime", &F::m_siteEnterTime),
    text("siteExitTime", &F::m_siteExitTime),
    flag("highlightLinks", &F::m_highlightLinks),
    flag("panelOn", &F::m_panelOn),
    text("panelCode", &F::m_panelCode, true),
    choice("panelPlace", &F::m_panelPlace, kPanelPlaces, true),
};

} // namespace projectvalues

using projectvalues::kProjectValues;

std::span<const ProjectValue> projectValues();

inline constexpr const char* kPhotosKey = "photos";
inline constexpr const char* kDescriptionKey = "description";

// Copies what a project keeps (the values above, the main photo list with its
// marker, the description) from one form to another; the settings and the
// rest of the data directory stay.
void copyProjectValues(const AuctionForm& from, AuctionForm& to);

} // namespace lotrix
