#pragma once

#include "form/AuctionForm.h"

#include <array>
#include <cstddef>
#include <span>

// What the form's choices mean, apart from any window: the items of its
// lists, their own entries, its colours and the places of the panel. The
// window's rows are checked against these when it builds.
namespace lotrix::choices {

// The items of the drop-down lists, by index; the four transition lists
// share one list.
inline constexpr const char* kTransitionItems[] = {"bez efektu",
                                                   "zmieszaj",
                                                   "czworokąt do środka",
                                                   "czworokąt od środka",
                                                   "okrąg do środka",
                                                   "okrąg od środka",
                                                   "zetrzyj w górę",
                                                   "zetrzyj w dół",
                                                   "zetrzyj w prawo",
                                                   "zetrzyj w lewo",
                                                   "żaluzja pionowa",
                                                   "żaluzja pozioma",
                                                   "szachownica w poprzek",
                                                   "szachownica w dół",
                                                   "rozprosz przypadkowo",
                                                   "zwijanie pionowe",
                                                   "rozwijanie pionowe",
                                                   "zwijanie poziome",
                                                   "rozwijanie poziome",
                                                   "prążki do lewej w dół",
                                                   "prążki do lewej w górę",
                                                   "prążki do prawej w dół",
                                                   "prążki do prawej w górę",
                                                   "losowe pasy poziome",
                                                   "losowe pasy pionowe",
                                                   "losowe"};

inline constexpr const char* kBackgroundItems[] = {"brak obrazu",
                                                   "allegro napis",
                                                   "dodaj do ulubionych",
                                                   "super sprzedawca",
                                                   "gwiazdki allegro",
                                                   "limit / koperta",
                                                   "tylko kup teraz",
                                                   "BCM!",
                                                   "Pewny sprzedawca",
                                                   "Od 1zł!",
                                                   "100% zadowolenia",
                                                   "metalik",
                                                   "szachownica",
                                                   "śruba",
                                                   "urodziny",
                                                   "elektronika",
                                                   "matrix",
                                                   "serca",
                                                   "serce",
                                                   "rozgwiazda",
                                                   "liście",
                                                   "własny"};

inline constexpr const char* kBannerItems[] = {"bez bannera",
                                               "Bez ceny minimalnej",
                                               "Extra prezent! Nie zastanawiaj się.",
                                               "Wybierz najlepszy!",
                                               "100% satysfakcji",
                                               "BDB towar w niskiej cenie",
                                               "Gonisz za okazją?",
                                               "Jedyny taki na Allegro.",
                                               "Każda minuta się liczy!",
                                               "Nie ma ryzyka!",
                                               "Nie kupuj kota w worku!",
                                               "Nie musisz ryzykować!",
                                               "Nie przepłacaj!",
                                               "Obsługa!",
                                               "Tygryski lubią mój towar.",
                                               "Zawsze OK!",
                                               "Strzel w dziesiątkę!",
                                               "własny"};

inline constexpr const char* kSchemeItems[] = {
    "arktyczny", "brązowy",      "fioletowy", "fort knox",  "gold rush",    "greener",
    "kremowy",   "kremowy2",     "niebieski", "niebieski2", "pomarańczowy", "pomarańczowy2",
    "różowy",    "szaro-czarny", "zielony",   "własny"};

inline constexpr int kNoOwnEntry = -1;

// A list of the form: the member holding its selected index, its items and
// its "własny" entry, or kNoOwnEntry.
struct ChoiceList {
    int AuctionForm::*field;
    std::span<const char* const> items;
    int ownEntry;
};

// A transition: its list and the time it takes.
struct Transition {
    ChoiceList list;
    std::string AuctionForm::*timeField;
};

inline constexpr Transition kPageEnter{
    {&AuctionForm::m_pageEnterCombo, kTransitionItems, kNoOwnEntry}, &AuctionForm::m_pageEnterTime};
inline constexpr Transition kPageExit{
    {&AuctionForm::m_pageExitCombo, kTransitionItems, kNoOwnEntry}, &AuctionForm::m_pageExitTime};
inline constexpr Transition kSiteEnter{
    {&AuctionForm::m_siteEnterCombo, kTransitionItems, kNoOwnEntry}, &AuctionForm::m_siteEnterTime};
inline constexpr Transition kSiteExit{
    {&AuctionForm::m_siteExitCombo, kTransitionItems, kNoOwnEntry}, &AuctionForm::m_siteExitTime};

inline constexpr Transition kTransitions[] = {kPageEnter, kPageExit, kSiteEnter, kSiteExit};

inline constexpr int kOwnBackgroundEntry = static_cast<int>(std::size(kBackgroundItems)) - 1;
inline constexpr int kOwnBannerEntry = static_cast<int>(std::size(kBannerItems)) - 1;
inline constexpr int kOwnSchemeEntry = static_cast<int>(std::size(kSchemeItems)) - 1;

inline constexpr ChoiceList kBackgroundList{&AuctionForm::m_backgroundCombo, kBackgroundItems,
                                            kOwnBackgroundEntry};
inline constexpr ChoiceList kBannerList{&AuctionForm::m_bannerCombo, kBannerItems, kOwnBannerEntry};
inline constexpr ChoiceList kSchemeList{&AuctionForm::m_schemeCombo, kSchemeItems, kOwnSchemeEntry};

// Every list of the form: the transitions', then the others.
inline constexpr auto kLists = [] {
    std::array<ChoiceList, std::size(kTransitions) + 3> lists{};
    std::size_t n = 0;
    for (const Transition& transition : kTransitions) {
        lists[n++] = transition.list;
    }
    for (const ChoiceList& list : {kBackgroundList, kBannerList, kSchemeList}) {
        lists[n++] = list;
    }
    return lists;
}();

// The colours of the form.
enum class ColourName {
    Background,
    ActiveLink,
    VisitedLink,
    MainHeaderBackground,
    TableText,
    HeaderText,
    TableBorder,
    TableFill,
    MainHeaderText,
    DescriptionText,
};

struct FormColour {
    ColourName name;
    WebColour AuctionForm::*field;
};

// In window order: the colours of the "Kolory" group, then those of the main
// header and of the description text.
inline constexpr FormColour kColours[] = {
    {ColourName::Background, &AuctionForm::m_bgColour},
    {ColourName::ActiveLink, &AuctionForm::m_activeLinkColour},
    {ColourName::VisitedLink, &AuctionForm::m_visitedLinkColour},
    {ColourName::MainHeaderBackground, &AuctionForm::m_mainHeaderBgColour},
    {ColourName::TableText, &AuctionForm::m_tableTextColour},
    {ColourName::HeaderText, &AuctionForm::m_headerTextColour},
    {ColourName::TableBorder, &AuctionForm::m_tableBorderColour},
    {ColourName::TableFill, &AuctionForm::m_tableFillColour},
    {ColourName::MainHeaderText, &AuctionForm::m_mainHeaderColour},
    {ColourName::DescriptionText, &AuctionForm::m_descColour},
};

// A colour found at compile time: a name without its member does not build.
consteval FormColour colour(ColourName name) {
    for (const FormColour& entry : kColours) {
        if (entry.name == name) {
            return entry;
        }
    }
    throw "a colour without its member";
}

// The places the panel of running auctions can take (m_panelPlace); in
// place 2 it becomes part of the description.
inline constexpr int kPanelPlaceCount = 4;

} // namespace lotrix::choices
