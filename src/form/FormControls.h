/*
 * Describes the window as constant tables, so that a control, the form member it edits and its
 * label or items stay together in one row. The rows hold control numbers from ids::mainWindow and
 * pointers to members of AuctionForm, not values: code that has a form applies the pointer to
 * reach the field, and one table serves whatever form it is given. The drop-down rows are also
 * gathered into kLists, for code that treats the lists alike. Colour rows are found by name
 * through colourRow, while layout rows are found by position, which a compile-time check protects.
 * Nothing here changes at run time, and an error in the lookup or in the layout order stops the
 * build.
 */
#pragma once

#include "form/AuctionForm.h"
#include "form/ControlIds.h"
#include "form/PageLayout.h"

#include <array>
#include <span>

// The main window's fixed facts, each written once: the window is built from
// them, and the binding, the colour commands, the snapshot and the page
// generator take their rows and lists from here.
namespace lotrix::controls {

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

// The position of an item is its number, so the order matters as much as the text: "brak obrazu"
// is 0 and "własny" is 21. An item added before "własny" moves it to 22, and a form that held 21
// would then point at the new item. "własny" has to stay last, because kBackgroundList takes its
// position from the length of this array.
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

// Eighteen items, with "bez bannera" at 0 and "własny" at 17. As with the backgrounds, "własny"
// must stay last for kBannerList to find it, and reordering changes what an index already held in
// a form refers to.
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

// Sixteen items, numbered across the lines and not down the columns: "greener" is 5, "kremowy" is
// 6 and "własny" is 15. Unlike the other two lists with an entry of their own, this one has no
// "none" item at 0; index 0 is a real scheme.
inline constexpr const char* kSchemeItems[] = {
    "arktyczny", "brązowy",      "fioletowy", "fort knox",  "gold rush",    "greener",
    "kremowy",   "kremowy2",     "niebieski", "niebieski2", "pomarańczowy", "pomarańczowy2",
    "różowy",    "szaro-czarny", "zielony",   "własny"};

// Ties a drop-down list to the int member of the form that belongs to it. The items are a span,
// which holds a pointer and a length and owns nothing; that is sound here because the arrays above
// have static storage. Copying a ListControl therefore copies no item texts.
struct ListControl {
    int control;
    int AuctionForm::*field;
    std::span<const char* const> items;
    int ownEntry; // the "własny" entry, or -1
};

// Item indexes start at 0, so -1 can never name an item. It can still equal a field that itself
// holds -1, so a plain comparison of a field with ownEntry means "the own entry is chosen" only
// when the field holds a valid index.
inline constexpr int kNoOwnEntry = -1;

// A transition: its label, its list and the time edit beside it.
struct TransitionRow {
    // The list and the time edit share this one label, since the row has no second text.
    const char* label;
    // The list is nested whole, not spread over the row, so that kLists can copy it out in one
    // step.
    ListControl list;
    // The number of the edit control, not a duration. The duration itself is text in the form,
    // reached through timeField, and its limit of three characters is kept by durationFits.
    int time;
    std::string AuctionForm::*timeField;
};

// The four rows differ in their controls and members but point at the same 26 items, so an edit to
// kTransitionItems changes all four lists. allDurationsFit names the same four time members one by
// one and does not read this table, so a row added here needs its member added there as well.
inline constexpr TransitionRow kTransitionRows[] = {
    {"Wejście na stronę",
     {ids::mainWindow::kPageEnterCombo, &AuctionForm::m_pageEnterCombo, kTransitionItems,
      kNoOwnEntry},
     ids::mainWindow::kPageEnterTime,
     &AuctionForm::m_pageEnterTime},
    {"Wyjście ze strony",
     {ids::mainWindow::kPageExitCombo, &AuctionForm::m_pageExitCombo, kTransitionItems,
      kNoOwnEntry},
     ids::mainWindow::kPageExitTime,
     &AuctionForm::m_pageExitTime},
    {"Wejście do witryny",
     {ids::mainWindow::kSiteEnterCombo, &AuctionForm::m_siteEnterCombo, kTransitionItems,
      kNoOwnEntry},
     ids::mainWindow::kSiteEnterTime,
     &AuctionForm::m_siteEnterTime},
    {"Wyjście z witryny",
     {ids::mainWindow::kSiteExitCombo, &AuctionForm::m_siteExitCombo, kTransitionItems,
      kNoOwnEntry},
     ids::mainWindow::kSiteExitTime,
     &AuctionForm::m_siteExitTime},
};

// The own entry is the last one: 22 items give 22 - 1 = 21. std::size yields an unsigned type, but
// braces accept the conversion to int because the value is a constant that fits.
inline constexpr ListControl kBackgroundList{ids::mainWindow::kBackgroundCombo,
                                             &AuctionForm::m_backgroundCombo, kBackgroundItems,
                                             std::size(kBackgroundItems) - 1};
// Here 18 items give 17 as the own entry.
inline constexpr ListControl kBannerList{ids::mainWindow::kBannerCombo, &AuctionForm::m_bannerCombo,
                                         kBannerItems, std::size(kBannerItems) - 1};
// Here 16 items give 15 as the own entry.
inline constexpr ListControl kSchemeList{ids::mainWindow::kSchemeCombo, &AuctionForm::m_schemeCombo,
                                         kSchemeItems, std::size(kSchemeItems) - 1};

// Every drop-down list of the window: the transitions', then the others.
inline constexpr auto kLists = [] {
    // The 3 stands for the lists named in the second loop and has to change with them. With four
    // transition rows the array has 4 + 3 = 7 places. A size too small fails the build, as writing
    // past the end is not allowed in a constant expression; a size too large builds, but leaves a
    // last entry with control 0, a null member pointer and no items.
    std::array<ListControl, std::size(kTransitionRows) + 3> lists{};
    // One counter runs through both loops: the transitions fill places 0 to 3, and the others go
    // on from 4 to 6.
    std::size_t n = 0;
    for (const TransitionRow& row : kTransitionRows) {
        // Only the list part is taken; the label and the time edit are reachable through
        // kTransitionRows alone.
        lists[n++] = row.list;
    }
    // The braces make a temporary list of copies, which lives until the loop ends. That is enough,
    // since each entry is copied again into the result.
    for (const ListControl& list : {kBackgroundList, kBannerList, kSchemeList}) {
        lists[n++] = list;
    }
    // The array is returned by value into a constexpr variable, so the whole lambda runs at
    // compile time and kLists needs no set-up before its first use.
    return lists;
}();

// The colours of the form, each with its button and the text beside it.
enum class ColourName {
    // The names are keys for colourRow, which compares them and does not use them as indexes. The
    // order here may therefore differ from that of kColourRows, but a name used in a lookup must
    // have a row there.
    Background,
    ActiveLink,
    VisitedLink,
    // The fill behind the main header, kept in m_mainHeaderBgColour; MainHeaderText is a separate
    // colour in m_mainHeaderColour. The control names differ only by "Bg" too, so the two are easy
    // to swap.
    MainHeaderBackground,
    TableText,
    // By its tooltip this covers the headers of all tables except the main header, which has its
    // own text colour.
    HeaderText,
    // By its tooltip this one colour serves both the borders and the table headers, again without
    // the main header.
    TableBorder,
    TableFill,
    MainHeaderText,
    DescriptionText,
};

// Where a colour row sits: in the "Kolory" group, or beside the field it
// colours.
enum class ColourPlace { ColourGroup, BesideField };

// Pairs a colour's two controls with the WebColour member they belong to. The row is complete in
// itself: neither the place in the table nor one control number can be worked out from the other.
struct ColourRow {
    ColourName name;
    ColourPlace place;
    // The visible label may be short because of where it stands: "Kolor:" makes sense only beside
    // the main header's field. buttonName repeats the subject in full, for a user who cannot see
    // that place.
    const char* label;
    // The numbers of button and text follow no common offset: the background has 1014 and 1038,
    // the table fill 1045 and 1046. Both must be given.
    int button;
    int text;
    // A pointer to member, so the row needs a form before it yields a colour, as in
    // form.*row.field.
    WebColour AuctionForm::*field;
    // What a screen reader says for the button.
    const char* buttonName;
};

// In window order: the rows of the "Kolory" group, then the colours of the
// main header and of the description text.
inline constexpr ColourRow kColourRows[] = {
    {ColourName::Background, ColourPlace::ColourGroup,
     "Kolor tła:", ids::mainWindow::kBackgroundColourButton, ids::mainWindow::kBackgroundColourText,
     &AuctionForm::m_bgColour, "Kolor: tło strony"},
    {ColourName::ActiveLink, ColourPlace::ColourGroup, "Link aktywny:",
     ids::mainWindow::kActiveLinkColourButton, ids::mainWindow::kActiveLinkColourText,
     &AuctionForm::m_activeLinkColour, "Kolor: link aktywny"},
    {ColourName::VisitedLink, ColourPlace::ColourGroup, "Link odwiedzony:",
     ids::mainWindow::kVisitedLinkColourButton, ids::mainWindow::kVisitedLinkColourText,
     &AuctionForm::m_visitedLinkColour, "Kolor: link odwiedzony"},
    {ColourName::MainHeaderBackground, ColourPlace::ColourGroup, "Nagłówek główny:",
     ids::mainWindow::kMainHeaderBgColourButton, ids::mainWindow::kMainHeaderBgColourText,
     &AuctionForm::m_mainHeaderBgColour, "Kolor: tło nagłówka głównego"},
    {ColourName::TableText, ColourPlace::ColourGroup, "Tekst w tabelach:",
     ids::mainWindow::kTableTextColourButton, ids::mainWindow::kTableTextColourText,
     &AuctionForm::m_tableTextColour, "Kolor: tekst w tabelach"},
    {ColourName::HeaderText, ColourPlace::ColourGroup, "Tekst nagłówków:",
     ids::mainWindow::kHeaderTextColourButton, ids::mainWindow::kHeaderTextColourText,
     &AuctionForm::m_headerTextColour, "Kolor: tekst nagłówków"},
    {ColourName::TableBorder, ColourPlace::ColourGroup, "Obramowanie tabel:",
     ids::mainWindow::kTableBorderColourButton, ids::mainWindow::kTableBorderColourText,
     &AuctionForm::m_tableBorderColour, "Kolor: obramowanie tabel"},
    {ColourName::TableFill, ColourPlace::ColourGroup, "Wypełnienie tabel:",
     ids::mainWindow::kTableFillColourButton, ids::mainWindow::kTableFillColourText,
     &AuctionForm::m_tableFillColour, "Kolor: wypełnienie tabel"},
    {ColourName::MainHeaderText, ColourPlace::BesideField,
     "Kolor:", ids::mainWindow::kMainHeaderColourButton, ids::mainWindow::kMainHeaderColourText,
     &AuctionForm::m_mainHeaderColour, "Kolor: tekst nagłówka głównego"},
    {ColourName::DescriptionText, ColourPlace::BesideField, "kolor tekstu",
     ids::mainWindow::kDescColourButton, ids::mainWindow::kDescColourText,
     &AuctionForm::m_descColour, "Kolor: tekst opisu"},
};

// The row of a colour, found at compile time: a name without a row does not
// build.
consteval const ColourRow& colourRow(ColourName name) {
    // A linear search costs nothing at run time, as consteval forces the call to be evaluated by
    // the compiler. For the same reason the name must be a constant; one known only at run time
    // has to be looked up by walking kColourRows.
    for (const ColourRow& row : kColourRows) {
        if (row.name == name) {
            // The reference stays valid for the whole run, because it points into the static table
            // and not at a copy. If a name had two rows, the first would be returned and the
            // second never found.
            return row;
        }
    }
    // This is never thrown at run time. Reaching a throw makes the call no constant expression, so
    // the compiler rejects the caller that asked for a name without a row.
    throw "colour without a row";
}

// The layout radio buttons with their pictures, in the order of m_layout.
struct LayoutButton {
    // Repeats the row's position as a named value, which is what lets layoutButtonsInLayoutOrder
    // check the table.
    PageLayout layout;
    // Control numbers do not follow the layout order: Centred is layout 3 but has 1227, below the
    // 1228 of LeftColumn, which is layout 0. Take the layout from the row, not from arithmetic on
    // the control number.
    int control;
    // A number from ids::pictures, which is a separate numbering from that of the controls.
    int picture;
    const char* name; // the tooltip and what a screen reader says
};

// Position equals layout number, so kLayoutButtons[3] is the Centred row. A form without a chosen
// layout holds kNoLayout, -1, which must be ruled out before it is used as an index.
inline constexpr LayoutButton kLayoutButtons[] = {
    {PageLayout::LeftColumn, ids::mainWindow::kLeftColumnLayoutRadio,
     ids::pictures::kLeftColumnLayout, "Kolumna po lewej"},
    {PageLayout::Rows, ids::mainWindow::kRowsLayoutRadio, ids::pictures::kRowsLayout, "Wiersze"},
    {PageLayout::RightColumn, ids::mainWindow::kRightColumnLayoutRadio,
     ids::pictures::kRightColumnLayout, "Kolumna po prawej"},
    {PageLayout::Centred, ids::mainWindow::kCentreLayoutRadio, ids::pictures::kCentreLayout,
     "Środek"},
    {PageLayout::PopOutMenus, ids::mainWindow::kPopOutMenuLayoutRadio,
     ids::pictures::kPopOutMenuLayout, "Menu rozwijane"},
    {PageLayout::Custom, ids::mainWindow::kCustomLayoutRadio, ids::pictures::kCustomLayout,
     "Własny układ"},
};

// Checks both order and completeness, so that a layout number can serve as an index into the
// table.
constexpr bool layoutButtonsInLayoutOrder() {
    int index = 0;
    for (const LayoutButton& button : kLayoutButtons) {
        // The row's layout is compared with its position, and the counter moves on afterwards. A
        // swapped or repeated row fails at once: if Rows, 1, stood a second time at position 2,
        // the comparison would be 1 against 2.
        if (static_cast<int>(button.layout) != index++) {
            return false;
        }
    }
    // The loop alone would accept a table cut short at the end. Without the Custom row it would
    // finish with index 5, and 5 is not the kLayoutCount of 6, so the check still fails.
    return index == kLayoutCount;
}
// A new layout added after Custom without moving kLayoutCount would not be noticed here, since the
// count is taken from Custom; hence the rule that Custom comes last.
static_assert(layoutButtonsInLayoutOrder(), "one layout button for each layout, in its order");

// A control and its hint. The text is a plain pointer without ownership, so it should point at a
// literal or another constant that lives as long as the program.
struct Tooltip {
    int control;
    const char* text;
};

// Adjacent literals are joined into one string, so the space that ends the first piece is what
// separates "wraz z" from "cenami". The four shipping fields share this text, and its "4" has to
// agree with their number.
inline constexpr const char* kShippingTooltip =
    "W te 4 pola możesz wpisać dowolną treść dotyczącą wysyłki wraz z "
    "cenami.";

// In the order they are registered.
inline constexpr Tooltip kMainTooltips[] = {
    {ids::mainWindow::kMainHeaderEdit,
     "Wpisz tekst jaki będzie widniał w nagłówku głównym aukcji. UWAGA: To pole musi "
     "zostać wypełnione."},
    {ids::mainWindow::kDescHeaderEdit,
     "Ten tekst będzie widoczny w nagłówku tabeli z opisem sprzedawanego przedmiotu."},
    {ids::mainWindow::kMainHeaderColourButton, "Wybierz kolor tekstu nagłówka głównego."},
    {ids::mainWindow::kPageEnterCombo,
     "Wybierz typ animacji jaki ma być zastosowany przy wejściu na stronę aukcji."},
    {ids::mainWindow::kPageEnterTime, "Czas zajścia animacji wejścia na stronę aukcji."},
    {ids::mainWindow::kPageExitCombo,
     "Wybierz typ animacji jaki ma być zastosowany przy opuszczaniu strony aukcji."},
    {ids::mainWindow::kPageExitTime, "Czas zajścia animacji przy opuszczaniu strony aukcji."},
    {ids::mainWindow::kSiteEnterCombo,
     "Wybierz typ animacji jaki ma być zastosowany przy wejściu do witryny (wejściu do "
     "linku)."},
    {ids::mainWindow::kSiteEnterTime, "Czas zajścia animacji przy wejściu do witryny."},
    {ids::mainWindow::kSiteExitCombo,
     "Wybierz typ animacji jaki ma być zastosowany przy wyjściu z witryny."},
    {ids::mainWindow::kSiteExitTime, "Czas zajścia animacji przy wyjściu z witryny."},
    {ids::mainWindow::kBannerCombo, "Wybierz banner wyświetlany na samym początku strony aukcji."},
    {ids::mainWindow::kShipping1Edit, kShippingTooltip},
    {ids::mainWindow::kShipping2Edit, kShippingTooltip},
    {ids::mainWindow::kShipping3Edit, kShippingTooltip},
    {ids::mainWindow::kShipping4Edit, kShippingTooltip},
    {ids::mainWindow::kAskSellerCheck, "Opcja do szybkiego kontaktu poprzez email."},
    {ids::mainWindow::kPhoneEdit, "Twój numer telefonu."},
    {ids::mainWindow::kGaduGaduEdit, "Numer użytkownika w komunikatorze \"Gadu-Gadu\""},
    {ids::mainWindow::kBankAccountEdit, "Twój numer konta w banku."},
    {ids::mainWindow::kSchemeCombo, "Wybierz gotowy schemat kolorów strony."},
    {ids::mainWindow::kSaveSchemeButton, "Zapisz swoje ustawienia schematu do pliku."},
    {ids::mainWindow::kImportSchemeButton, "Pobierz swoje ustawienia schematu z pliku."},
    {ids::mainWindow::kBackgroundColourButton, "Wybierz kolor tła strony aukcji."},
    {ids::mainWindow::kBackgroundCombo, "Wybierz obrazek na tło strony aukcji."},
    {ids::mainWindow::kActiveLinkColourButton, "Wybierz kolor aktywnego linku."},
    {ids::mainWindow::kVisitedLinkColourButton, "Wybierz kolor odwiedzonego linku."},
    {ids::mainWindow::kMainHeaderBgColourButton, "Wybierz kolor tła w nagłówku głównym."},
    {ids::mainWindow::kTableTextColourButton, "Wybierz kolor tekstu w tabelach."},
    {ids::mainWindow::kHeaderTextColourButton,
     "Wybierz kolor tekstu w nagłówkach wszystkich tabel z wyjątkiem nagłówka głównego."},
    {ids::mainWindow::kTableBorderColourButton,
     "Wybierz kolor obramowania i nagłówków tabel z wyjątkiem nagłówka głównego."},
    {ids::mainWindow::kTableFillColourButton, "Wybierz kolor wypełnienia tabel na stronie aukcji."},
    {ids::mainWindow::kAlignRightButton, "Wyrównaj tekst do prawej strony."},
    {ids::mainWindow::kAlignLeftButton, "Wyrównaj tekst do lewej strony."},
    {ids::mainWindow::kCentreButton, "Wyśrodkuj tekst."},
    {ids::mainWindow::kJustifyButton, "Wyjustuj tekst."},
    {ids::mainWindow::kNewLineButton,
     "Dodaj nową linijkę w opisie. Nie używaj w tym celu klawisza ENTER!"},
    {ids::mainWindow::kDescColourButton, "Wybierz kolor tekstu opisu wystawionego przedmiotu."},
    {ids::mainWindow::kSaveSellerDataButton, "Zapisz powyższe dane do pliku."},
    {ids::mainWindow::kImportSellerDataButton, "Pobierz powyższe dane z pliku."},
    {ids::mainWindow::kGalleryCheck, "Wstaw galerię zdjęć do projektu."},
    {ids::mainWindow::kGradientCheck,
     "Zaznacz jeżeli chcesz aby niektóre elementy strony były cieniowane."},
    {ids::mainWindow::kAddPhotoButton, "Dodaj do opisu zdjęcie."},
    {ids::mainWindow::kAddLinkButton, "Dodaj do opisu link do strony."},
    {ids::mainWindow::kCreatePage,
     "Tworzy klasyczną stronę aukcji i kopiuje jej kod do schowka: do własnej strony, sklepu "
     "albo serwisu, który przyjmuje HTML. Allegro go nie przyjmuje: tam wystaw opis z okna "
     "„Opis dla Allegro”."},
    {ids::mainWindow::kTextEditorButton, "Uruchom zaawansowany edytor tekstu."},
    {ids::mainWindow::kBlockRightClickCheck,
     "Zablokuj prawy przycisk myszki. Ta opcja zabezpiecza Twoje zdjęcia."},
    {ids::mainWindow::kKeywordsCheck,
     "Dodaj słowa kluczowe. Tych słów nie widać na stronie, ale pomagają w odnalezieniu "
     "Twojej aukcji."},
    {ids::mainWindow::kPreviewButton, "Uruchom podgląd strony aukcji"},
    {ids::mainWindow::kSaveAllButton, "Zapisz wszystko: kopia w formacie zapis.dk"},
    {ids::mainWindow::kLoadAllButton, "Wczytaj wszystko: kopia w formacie zapis.dk"},
};

} // namespace lotrix::controls
