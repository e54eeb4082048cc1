#pragma once

#include "form/AuctionForm.h"

#include <array>
#include <span>

// The main window's fixed facts, each written once: the window is built from
// them, and the binding, the colour commands, the snapshot and the page
// generator take their numbers from here.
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

struct ListControl {
    int control;
    int AuctionForm::*field;
    std::span<const char* const> items;
    int ownEntry; // the "własny" entry, or -1
};

inline constexpr int kNoOwnEntry = -1;

inline constexpr ListControl kTransitionLists[] = {
    {1005, &AuctionForm::m_pageEnterCombo, kTransitionItems, kNoOwnEntry},
    {1007, &AuctionForm::m_pageExitCombo, kTransitionItems, kNoOwnEntry},
    {1009, &AuctionForm::m_siteEnterCombo, kTransitionItems, kNoOwnEntry},
    {1011, &AuctionForm::m_siteExitCombo, kTransitionItems, kNoOwnEntry},
};
// The label and the time edit of each transition row, in the order of
// kTransitionLists.
struct TransitionRow {
    const char* label;
    int time;
    std::string AuctionForm::*timeField;
};

inline constexpr TransitionRow kTransitionRows[] = {
    {"Wejście na stronę", 1006, &AuctionForm::m_pageEnterTime},
    {"Wyjście ze strony", 1008, &AuctionForm::m_pageExitTime},
    {"Wejście do witryny", 1010, &AuctionForm::m_siteEnterTime},
    {"Wyjście z witryny", 1012, &AuctionForm::m_siteExitTime},
};

inline constexpr ListControl kBackgroundList{1013, &AuctionForm::m_backgroundCombo,
                                             kBackgroundItems, std::size(kBackgroundItems) - 1};
inline constexpr ListControl kBannerList{1019, &AuctionForm::m_bannerCombo, kBannerItems,
                                         std::size(kBannerItems) - 1};
inline constexpr ListControl kSchemeList{1020, &AuctionForm::m_schemeCombo, kSchemeItems,
                                         std::size(kSchemeItems) - 1};
inline constexpr std::array<ListControl, 7> kLists{
    kTransitionLists[0], kTransitionLists[1], kTransitionLists[2], kTransitionLists[3],
    kBackgroundList,     kBannerList,         kSchemeList};

// A colour button, the text beside it that shows its colour, and the field.
struct ColourRow {
    const char* label;
    int button;
    int text;
    WebColor AuctionForm::*field;
    // What a screen reader says for the button.
    const char* buttonName;
};

// The eight rows of the "Kolory" group in window order, then the colours of
// the main header and of the description text, which sit beside their fields.
inline constexpr ColourRow kColourRows[] = {
    {"Kolor tła:", 1014, 1038, &AuctionForm::m_bgColor, "Kolor: tło strony"},
    {"Link aktywny:", 1015, 1039, &AuctionForm::m_activeLinkColor, "Kolor: link aktywny"},
    {"Link odwiedzony:", 1016, 1040, &AuctionForm::m_visitedLinkColor, "Kolor: link odwiedzony"},
    {"Nagłówek główny:", 1051, 1052, &AuctionForm::m_mainHeaderBgColor,
     "Kolor: tło nagłówka głównego"},
    {"Tekst w tabelach:", 1017, 1041, &AuctionForm::m_tableTextColor, "Kolor: tekst w tabelach"},
    {"Tekst nagłówków:", 1002, 1044, &AuctionForm::m_headerTextColor, "Kolor: tekst nagłówków"},
    {"Obramowanie tabel:", 1018, 1042, &AuctionForm::m_tableBorderColor,
     "Kolor: obramowanie tabel"},
    {"Wypełnienie tabel:", 1045, 1046, &AuctionForm::m_tableFillColor, "Kolor: wypełnienie tabel"},
    {"Kolor:", 1001, 1043, &AuctionForm::m_mainHeaderColor, "Kolor: tekst nagłówka głównego"},
    {"kolor tekstu", 1056, 1050, &AuctionForm::m_descColor, "Kolor: tekst opisu"},
};
inline constexpr std::size_t kColourGroupRows = 8;

// The layout radio buttons with their pictures; the index is m_layout.
struct LayoutButton {
    int control;
    int picture;
    const char* name; // the tooltip and what a screen reader says
};

inline constexpr std::array<LayoutButton, 6> kLayoutButtons{{{1228, 825, "Kolumna po lewej"},
                                                             {1229, 828, "Wiersze"},
                                                             {1230, 827, "Kolumna po prawej"},
                                                             {1227, 847, "Środek"},
                                                             {1232, 848, "Menu rozwijane"},
                                                             {1233, 851, "Własny układ"}}};

struct Tooltip {
    int control;
    const char* text;
};

inline constexpr const char* kShippingTooltip =
    "W te 4 pola możesz wpisać dowolną treść dotyczącą wysyłki wraz z "
    "cenami.";

// In the order they are registered.
inline constexpr Tooltip kMainTooltips[] = {
    {1003, "Wpisz tekst jaki będzie widniał w nagłówku głównym aukcji. UWAGA: To pole musi "
           "zostać wypełnione."},
    {1004, "Ten tekst będzie widoczny w nagłówku tabeli z opisem sprzedawanego przedmiotu."},
    {1001, "Wybierz kolor tekstu nagłówka głównego."},
    {1005, "Wybierz typ animacji jaki ma być zastosowany przy wejściu na stronę aukcji."},
    {1006, "Czas zajścia animacji wejścia na stronę aukcji."},
    {1007, "Wybierz typ animacji jaki ma być zastosowany przy opuszczaniu strony aukcji."},
    {1008, "Czas zajścia animacji przy opuszczaniu strony aukcji."},
    {1009, "Wybierz typ animacji jaki ma być zastosowany przy wejściu do witryny (wejściu do "
           "linku)."},
    {1010, "Czas zajścia animacji przy wejściu do witryny."},
    {1011, "Wybierz typ animacji jaki ma być zastosowany przy wyjściu z witryny."},
    {1012, "Czas zajścia animacji przy wyjściu z witryny."},
    {1019, "Wybierz banner wyświetlany na samym początku strony aukcji."},
    {1023, kShippingTooltip},
    {1024, kShippingTooltip},
    {1026, kShippingTooltip},
    {1027, kShippingTooltip},
    {1053, "Opcja do szybkiego kontaktu poprzez email."},
    {1048, "Twój numer telefonu."},
    {1049, "Numer użytkownika w komunikatorze \"Gadu-Gadu\""},
    {1025, "Twój numer konta w banku."},
    {1020, "Wybierz gotowy schemat kolorów strony."},
    {1054, "Zapisz swoje ustawienia schematu do pliku."},
    {1055, "Pobierz swoje ustawienia schematu z pliku."},
    {1014, "Wybierz kolor tła strony aukcji."},
    {1013, "Wybierz obrazek na tło strony aukcji."},
    {1015, "Wybierz kolor aktywnego linku."},
    {1016, "Wybierz kolor odwiedzonego linku."},
    {1051, "Wybierz kolor tła w nagłówku głównym."},
    {1017, "Wybierz kolor tekstu w tabelach."},
    {1002, "Wybierz kolor tekstu w nagłówkach wszystkich tabel z wyjątkiem nagłówka głównego."},
    {1018, "Wybierz kolor obramowania i nagłówków tabel z wyjątkiem nagłówka głównego."},
    {1045, "Wybierz kolor wypełnienia tabel na stronie aukcji."},
    {1032, "Wyrównaj tekst do prawej strony."},
    {1033, "Wyrównaj tekst do lewej strony."},
    {1034, "Wyśrodkuj tekst."},
    {1035, "Wyjustuj tekst."},
    {1036, "Dodaj nową linijkę w opisie. Nie używaj w tym celu klawisza ENTER!"},
    {1056, "Wybierz kolor tekstu opisu wystawionego przedmiotu."},
    {1030, "Zapisz powyższe dane do pliku."},
    {1031, "Pobierz powyższe dane z pliku."},
    {1021, "Wstaw galerię zdjęć do projektu."},
    {1225, "Zaznacz jeżeli chcesz aby niektóre elementy strony były cieniowane."},
    {1047, "Dodaj do opisu zdjęcie."},
    {1037, "Dodaj do opisu link do strony."},
    {1, "Wygenerowany kod wklej do opisu na stronie Allegro w miejscu opis przedmiotu."},
    {1226, "Uruchom zaawansowany edytor tekstu."},
    {1246, "Zablokuj prawy przycisk myszki. Ta opcja zabezpiecza Twoje zdjęcia."},
    {1248, "Dodaj słowa kluczowe. Tych słów nie widać na stronie, ale pomagają w odnalezieniu "
           "Twojej aukcji."},
    {1249, "Uruchom podgląd strony aukcji"},
    {1250, "Zapisz wszystko: kopia w formacie zapis.dk"},
    {1251, "Wczytaj wszystko: kopia w formacie zapis.dk"},
};

} // namespace lotrix::controls
