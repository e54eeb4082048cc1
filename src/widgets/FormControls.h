#pragma once

#include "form/AuctionForm.h"
#include "form/FormChoices.h"
#include "form/PageLayout.h"
#include "resources/PictureNumbers.h"
#include "widgets/ControlIds.h"

#include <array>
#include <cstddef>

// The main window's rows, each written once: its lists, colours and layout
// buttons with their controls, labels, pictures and tooltips. The window is
// built from them, the binding and the colour commands take their rows from
// here, and each row is checked against what the form means.
namespace lotrix::controls {

using choices::ColourName;

// A drop-down list of the window and the form's list it shows.
struct ListControl {
    int control;
    choices::ChoiceList choice;
};

// A transition: its label, its list and the time edit beside it.
struct TransitionRow {
    const char* label;
    ListControl list;
    int time;
    std::string AuctionForm::*timeField;
};

constexpr TransitionRow transitionRow(const char* label, int list, int time,
                                      const choices::Transition& transition) {
    return {label, {list, transition.list}, time, transition.timeField};
}

inline constexpr TransitionRow kTransitionRows[] = {
    transitionRow("Wejście na stronę", ids::mainWindow::kPageEnterCombo,
                  ids::mainWindow::kPageEnterTime, choices::kPageEnter),
    transitionRow("Wyjście ze strony", ids::mainWindow::kPageExitCombo,
                  ids::mainWindow::kPageExitTime, choices::kPageExit),
    transitionRow("Wejście do witryny", ids::mainWindow::kSiteEnterCombo,
                  ids::mainWindow::kSiteEnterTime, choices::kSiteEnter),
    transitionRow("Wyjście z witryny", ids::mainWindow::kSiteExitCombo,
                  ids::mainWindow::kSiteExitTime, choices::kSiteExit),
};

inline constexpr ListControl kBackgroundList{ids::mainWindow::kBackgroundCombo,
                                             choices::kBackgroundList};
inline constexpr ListControl kBannerList{ids::mainWindow::kBannerCombo, choices::kBannerList};
inline constexpr ListControl kSchemeList{ids::mainWindow::kSchemeCombo, choices::kSchemeList};

// Every drop-down list of the window: the transitions', then the others.
inline constexpr auto kLists = [] {
    std::array<ListControl, std::size(kTransitionRows) + 3> lists{};
    std::size_t n = 0;
    for (const TransitionRow& row : kTransitionRows) {
        lists[n++] = row.list;
    }
    for (const ListControl& list : {kBackgroundList, kBannerList, kSchemeList}) {
        lists[n++] = list;
    }
    return lists;
}();

// One control for each list of the form, in the form's order.
consteval bool listsShowTheFormsLists() {
    if (kLists.size() != choices::kLists.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        if (kLists[i].choice.field != choices::kLists[i].field) {
            return false;
        }
    }
    for (std::size_t i = 0; i < std::size(kTransitionRows); ++i) {
        if (kTransitionRows[i].timeField != choices::kTransitions[i].timeField) {
            return false;
        }
    }
    return true;
}
static_assert(listsShowTheFormsLists(), "one list control for each list of the form, in its order");

// Where a colour row sits: in the "Kolory" group, or beside the field it
// colours.
enum class ColourPlace { ColourGroup, BesideField };

struct ColourRow {
    choices::FormColour colour;
    ColourPlace place;
    const char* label;
    int button;
    int text;
    // What a screen reader says for the button.
    const char* buttonName;
};

// In window order: the rows of the "Kolory" group, then the colours of the
// main header and of the description text.
inline constexpr ColourRow kColourRows[] = {
    {choices::colour(ColourName::Background), ColourPlace::ColourGroup,
     "Kolor tła:", ids::mainWindow::kBackgroundColourButton, ids::mainWindow::kBackgroundColourText,
     "Kolor: tło strony"},
    {choices::colour(ColourName::ActiveLink), ColourPlace::ColourGroup,
     "Link aktywny:", ids::mainWindow::kActiveLinkColourButton,
     ids::mainWindow::kActiveLinkColourText, "Kolor: link aktywny"},
    {choices::colour(ColourName::VisitedLink), ColourPlace::ColourGroup,
     "Link odwiedzony:", ids::mainWindow::kVisitedLinkColourButton,
     ids::mainWindow::kVisitedLinkColourText, "Kolor: link odwiedzony"},
    {choices::colour(ColourName::MainHeaderBackground), ColourPlace::ColourGroup,
     "Nagłówek główny:", ids::mainWindow::kMainHeaderBgColourButton,
     ids::mainWindow::kMainHeaderBgColourText, "Kolor: tło nagłówka głównego"},
    {choices::colour(ColourName::TableText), ColourPlace::ColourGroup,
     "Tekst w tabelach:", ids::mainWindow::kTableTextColourButton,
     ids::mainWindow::kTableTextColourText, "Kolor: tekst w tabelach"},
    {choices::colour(ColourName::HeaderText), ColourPlace::ColourGroup,
     "Tekst nagłówków:", ids::mainWindow::kHeaderTextColourButton,
     ids::mainWindow::kHeaderTextColourText, "Kolor: tekst nagłówków"},
    {choices::colour(ColourName::TableBorder), ColourPlace::ColourGroup,
     "Obramowanie tabel:", ids::mainWindow::kTableBorderColourButton,
     ids::mainWindow::kTableBorderColourText, "Kolor: obramowanie tabel"},
    {choices::colour(ColourName::TableFill), ColourPlace::ColourGroup,
     "Wypełnienie tabel:", ids::mainWindow::kTableFillColourButton,
     ids::mainWindow::kTableFillColourText, "Kolor: wypełnienie tabel"},
    {choices::colour(ColourName::MainHeaderText), ColourPlace::BesideField,
     "Kolor:", ids::mainWindow::kMainHeaderColourButton, ids::mainWindow::kMainHeaderColourText,
     "Kolor: tekst nagłówka głównego"},
    {choices::colour(ColourName::DescriptionText), ColourPlace::BesideField, "kolor tekstu",
     ids::mainWindow::kDescColourButton, ids::mainWindow::kDescColourText, "Kolor: tekst opisu"},
};

// One row for each colour of the form, in its order.
consteval bool colourRowsShowTheFormsColours() {
    if (std::size(kColourRows) != std::size(choices::kColours)) {
        return false;
    }
    for (std::size_t i = 0; i < std::size(kColourRows); ++i) {
        if (kColourRows[i].colour.name != choices::kColours[i].name) {
            return false;
        }
    }
    return true;
}
static_assert(colourRowsShowTheFormsColours(), "one row for each colour of the form, in its order");

// The row of a colour, found at compile time: a name without a row does not
// build.
consteval const ColourRow& colourRow(ColourName name) {
    for (const ColourRow& row : kColourRows) {
        if (row.colour.name == name) {
            return row;
        }
    }
    throw "colour without a row";
}

// The layout radio buttons with their pictures, in the order of m_layout.
struct LayoutButton {
    PageLayout layout;
    int control;
    int picture;
    const char* name; // the tooltip and what a screen reader says
};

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

constexpr bool layoutButtonsInLayoutOrder() {
    int index = 0;
    for (const LayoutButton& button : kLayoutButtons) {
        if (static_cast<int>(button.layout) != index++) {
            return false;
        }
    }
    return index == kLayoutCount;
}
static_assert(layoutButtonsInLayoutOrder(), "one layout button for each layout, in its order");

struct Tooltip {
    int control;
    const char* text;
};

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
