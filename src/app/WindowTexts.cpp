/*
 * Holds the fixed Polish texts of the main window as constant tables and hands them out as spans,
 * without copying. In the list tables the position is the meaning: an entry's index is the index
 * of the item in its drop-down list, so inserting or reordering entries changes what an index
 * stands for. The tooltip table is keyed by control number instead. The arrays are static and the
 * texts are literals, so the spans and their pointers stay valid for the whole run, and there is
 * nothing to free.
 */
#include "app/WindowTexts.h"

namespace lotrix {

namespace {

// Indexes run from 0, "bez efektu" (no effect), to 25, "losowe" (random). The two entries before
// the last are random too, but limited to horizontal or vertical bars. The header has no constant
// for any of these positions, so code that treats one of them specially has to know its number.
const char* const kTransitions[] = {"bez efektu",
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

// Index 0 means no picture and the last, 21, is the user's own one, which the header names
// kOwnBackgroundEntry. Nothing ties that constant to this table: a picture added before "własny"
// moves it to 22, and the constant must be raised by hand in the same change.
const char* const kBackgrounds[] = {"brak obrazu",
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
                                    "metalic",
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

// Built like the backgrounds: 0 is no banner and 17 is the user's own, named kOwnBannerEntry in
// the header. An entry added or removed before the last one must change that constant too.
const char* const kBanners[] = {"bez bannera",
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
                                "Nie muszisz ryzykować!",
                                "Nie przepłacaj!",
                                "Obsługa!",
                                "Tygryski lubią mój towar.",
                                "Zawsze OK!",
                                "Strzel w dziesiątke!",
                                "własny"};

// Sixteen schemes, read row by row: "arktyczny" is 0, "niebieski" 8 and "własny" 15. Unlike the
// two tables above, this one has no "none" entry at 0, and its own entry has no constant in the
// header.
const char* const kSchemes[] = {"arktyczny", "brązowy",      "fioletowy",    "fort knox",
                                "gold rush", "greener",      "kremowy",      "kremowy2",
                                "niebieski", "niebieski2",   "pomarańczowy", "pomarańczowy2",
                                "różowy",    "szaro-czarny", "zielony",      "własny"};

// One text for the four shipping fields, 1023, 1024, 1026 and 1027. The numbers are not a run:
// 1025, between them, is the bank account and has its own tooltip.
const char* const kShipping = "W te 4 pola możesz wpisać dowolna treść dotyczacą wysyłki wraz z "
                              "cenami.";

// The rows are not sorted by number (1003 and 1004 come before 1001), so a search has to go
// through them one by one. Each control number occurs once; a second row for the same control
// would leave two texts competing for it. The numbers lie between 1001 and 1251 except for 1, the
// generated code. The texts hold Polish letters beyond ASCII, so they must be decoded in the
// encoding they are compiled in, not as Latin-1.
const Tooltip kTooltips[] = {
    {1003, "Wpisz tekst jaki będzie widniał w nagłówku głónwym aukcji. UWAGA: To pole musie "
           "zostac wypełnione."},
    {1004, "Ten tekst będzie widoczny w nagłówku tabeli z opisem sprzedawanego przedmiotu."},
    {1001, "Wybierz kolor textu nagłówka głównego."},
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
    {1023, kShipping},
    {1024, kShipping},
    {1026, kShipping},
    {1027, kShipping},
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
    {1002, "Wybierz kolor tekstu w nagłókach wszystkich tabel z wyjątkiem nagłówka głównego."},
    {1018, "Wybierz kolor obramowania i nagłóków tabel z wyjątkiem nagłówka głównego."},
    {1045, "Wybierz kolor wypełnienia tabel na stronie aukcji."},
    {1032, "Wyrównaj tekst do prawej strony."},
    {1033, "Wyrównaj tekst do lewej storny."},
    {1034, "Wyśrodkuj tekst."},
    {1035, "Wyjustuj tekst."},
    {1036, "Dodaj nową linijke w opisie. Nie używaj w tym celu klawisz ENTER!"},
    {1056, "Wybierz kolor tekstu opisu wystawionego przedmioru."},
    {1030, "Zapisz powyższe dane do pliku."},
    {1031, "Pobierz powyższe dane z pliku."},
    {1021, "Wstaw galerię zdjęć do projektu."},
    {1225, "Zaznacz jeżeli chcesz aby niektóre elementy strony były cieniowane."},
    {1047, "Dodaj do opisu zdjęcie."},
    {1037, "Dodaj do opisu link do strony."},
    {1, "Wygenerowany kod wklej do opisu na stronie Allegro w miejscu opis przedmiotu."},
    {1226, "Uruchom zaawansowany edytor teksu."},
    {1246, "Zablokuj prawy przycisk myszki. Ta opcja zabezpiecza Twoje zdjęcia."},
    {1248, "Dodaj słowa kluczowe. Tych słów nie widać na stronie, ale pomagają w odnalezieniu "
           "Twojej aukcji."},
    {1249, "Uruchom podgląd strony aukcji"},
    {1250, "Zapisz do pliku tymczasowego wszystkie możliwe dane i opcje."},
    {1251, "Odczytaj z pliku tymczasowego wszystkie możliwe dane i opcje."},
};

} // namespace

// The span takes its length from the array, so a new entry reaches the callers without a count to
// update. Callers must keep an index below size(), as the span's operator[] does not promise a
// check.
std::span<const char* const> transitionItems() {
    return kTransitions;
}
std::span<const char* const> backgroundItems() {
    return kBackgrounds;
}
std::span<const char* const> bannerItems() {
    return kBanners;
}
std::span<const char* const> schemeItems() {
    return kSchemes;
}
// Gives the rows in table order, so moving a row also changes when its tooltip is registered.
std::span<const Tooltip> mainTooltips() {
    return kTooltips;
}

} // namespace lotrix
