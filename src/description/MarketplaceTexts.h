/*
 * Holds the wording that the marketplace code shows to its user, kept in one place as constants.
 * Two kinds of marks stand for values to fill in: %s, taken in order of appearance, and numbered
 * ones such as %1. The two are not interchangeable, so a changed text must keep its kind of mark,
 * their number and, for %s, their order. Some texts are fragments that are joined to others or put
 * inside them, which explains their lower case, trailing spaces and grammatical forms.
 */
#pragma once

// Every Polish text of the marketplace description: what was left out and
// why, the findings of the check, the notes on photos to upload.
namespace lotrix::marketplace::texts {

// Left out of the description, and where each thing goes on the site.
inline constexpr const char* kPhone = "Numer telefonu";
// Fits the same reason as the phone number, since kContactReason speaks of contact data in
// general.
inline constexpr const char* kMessenger = "Numer Gadu-Gadu";
// Adjacent literals are joined with nothing between them, so the space before a closing quote is
// needed: without it "zakładce" and "„O sprzedającym”" would run together.
inline constexpr const char* kContactReason =
    "Allegro nie pozwala na dane kontaktowe w opisie; kupujący widzą je w zakładce "
    "„O sprzedającym” i piszą przez „Zadaj pytanie”.";
// The Polish quotation marks are ordinary characters to C++ and need no escape; a straight quote
// would end the literal.
inline constexpr const char* kAskSeller = "„Zadaj pytanie sprzedającemu”";
inline constexpr const char* kAskSellerReason =
    "Allegro samo pokazuje przycisk „Zadaj pytanie” przy każdej ofercie.";
inline constexpr const char* kBankAccount = "Numer konta";
inline constexpr const char* kBankAccountReason =
    "Płatności obsługuje Allegro; formy płatności ustawisz w cenniku dostaw i płatności oferty.";
inline constexpr const char* kShipping = "Koszty wysyłki";
// The quoted tab name is the site's label, which a seller looks for on the screen, so it has to
// stay as the site writes it.
inline constexpr const char* kShippingReason =
    "Dostawę i jej koszt wybierasz w cenniku dostaw oferty (zakładka „Dostawa i płatność”).";
inline constexpr const char* kTerms = "Regulamin";
inline constexpr const char* kTermsReason =
    "Zwroty, reklamacje i gwarancję ustawisz w warunkach oferty (zakładki „Zwroty” i "
    "„Reklamacje”).";
inline constexpr const char* kBanner = "Banner";
inline constexpr const char* kBackground = "Obraz tła";
inline constexpr const char* kColours = "Kolory strony";
inline constexpr const char* kTransitions = "Efekty przejścia";
inline constexpr const char* kPopOutMenus = "Wysuwane menu";
// Worded for several things at once: background graphics, colours, scripts and effects are all
// named in it.
inline constexpr const char* kLookReason =
    "Opis na Allegro ma jednolity wygląd strony: bez grafiki w tle, kolorów, skryptów i efektów.";
inline constexpr const char* kRightClick = "Blokada prawego przycisku myszy";
inline constexpr const char* kScriptReason = "Allegro nie pozwala na skrypty w opisie.";
inline constexpr const char* kKeywords = "Słowa kluczowe";
// Gives both halves of the answer: hidden text is forbidden, and the words belong in the offer's
// title and parameters.
inline constexpr const char* kKeywordsReason =
    "Ukryty tekst jest zabroniony; słowa, po których kupujący znajdą ofertę, wpisz w tytule i "
    "parametrach oferty.";
inline constexpr const char* kPanel = "Panel trwających aukcji";
inline constexpr const char* kPanelReason =
    "Allegro samo pokazuje inne oferty sprzedającego pod opisem.";
inline constexpr const char* kHiddenText = "Ukryty tekst";
// Ends with a space because the link's address is joined to it.
inline constexpr const char* kLinkPrefix = "Adres linku ";
inline constexpr const char* kLinkReason =
    "Linki są w opisie zabronione; został tylko tekst linku.";
inline constexpr const char* kScript = "Skrypt w opisie";
inline constexpr const char* kEmbedded = "Osadzony element (ramka, obiekt, formularz)";
inline constexpr const char* kEmbeddedReason = "Opis na Allegro składa się tylko z tekstu i zdjęć.";
inline constexpr const char* kTable = "Układ tabeli";
// Describes what became of the table, rows as a list and layout cells as paragraphs, so it has to
// change together with that conversion.
inline constexpr const char* kTableReason =
    "Opis na Allegro nie ma tabel; wiersze przeszły do listy, a komórki układu do akapitów.";

// Where a left-out piece or a warning stands.
inline constexpr const char* kPlaceForm = "formularz";
inline constexpr const char* kPlaceMainHeader = "nagłówek główny";
inline constexpr const char* kPlaceDescHeader = "nagłówek tabeli z opisem";
// With 12 filled in it reads "opis, wiersz 12".
inline constexpr const char* kPlaceDescription = "opis, wiersz %s";

// Warnings of the conversion.
inline constexpr const char* kStartText =
    "Nagłówek ma wciąż tekst startowy programu („%s”); wpisz własny.";
// The noun has a fixed form, which agrees with numbers such as 5 or 20 but not with 2 or 22; keep
// that in mind when choosing the number of levels.
inline constexpr const char* kDeepNesting =
    "Znaczniki zagnieżdżone głębiej niż %s poziomów zostały spłaszczone; tekst został.";
// Between the cells of a table row that is not a name and its value.
inline constexpr const char* kCellSeparator = " – ";

// Photos to upload first.
inline constexpr const char* kDescriptionPhotoNote =
    "Zdjęcie z dysku w opisie: zostanie wysłane do Allegro przy publikacji.";
inline constexpr const char* kListPhotoNote = "Zdjęcie z listy galerii: dodaj je do zdjęć oferty.";
inline constexpr const char* kGalleryNote =
    "Galeria: Allegro pokazuje zdjęcia oferty samo, nad opisem; dodaj je przy wystawianiu.";
// Names the same two conditions as kImageUrl, a http or https scheme and a server name; the two
// texts should change together.
inline constexpr const char* kUnusableImageNote =
    "Zdjęcie bez adresu http(s) z nazwą serwera: Allegro go nie pobierze; dodaj je do zdjęć "
    "oferty.";

// The dialog and the reading page of an export.
inline constexpr const char* kExportTitle = "Opis dla Allegro";
// Equal to kLayoutImage today but a constant of its own, so either text can change without the
// other.
inline constexpr const char* kImagePlaceholder = "Zdjęcie";
inline constexpr const char* kFindingsGroup = "Uwagi";
// Says there are no remarks at all, so it fits just an empty list of findings, not one that holds
// warnings alone.
inline constexpr const char* kNoFindings = "Allegro przyjmie ten opis bez uwag.";
inline constexpr const char* kLeftOutGroup = "Pominięte w opisie";
inline constexpr const char* kPhotosGroup = "Zdjęcia do wgrania najpierw";
inline constexpr const char* kPhotoWithoutPath = "(zdjęcie spoza listy)";
inline constexpr const char* kCopy = "Kopiuj";
inline constexpr const char* kCopySection = "Kopiuj sekcję";
// The ellipsis marks, by the usual convention of menus, a command that asks for something more
// before it acts.
inline constexpr const char* kSave = "Zapisz…";
inline constexpr const char* kClose = "Zamknij";
inline constexpr const char* kPublish = "Wyślij do oferty…";
inline constexpr const char* kSaveCaption = "Zapisz opis dla Allegro";
// The pattern in the parentheses is read by a file dialog and decides which files it lists; the
// words before it can be changed freely.
inline constexpr const char* kSaveFilter = "Opis dla Allegro (*.json)";
// Filled by the dialog with the counts of sections, photos and bytes and the
// byte limit.
inline constexpr const char* kSummary = "Sekcje: %1, zdjęcia: %2, bajty: %3 z %4.";
// The same with what was left out ("pominięto: 3 zdjęcia, 2 linki") as %5.
inline constexpr const char* kSummaryWithLeftOut = "Sekcje: %1, zdjęcia: %2, bajty: %3 z %4; %5.";
// Starts the fragment that goes into %5 of the summary, hence the lower case and the space at the
// end: "pominięto: " and "2 linki" give "pominięto: 2 linki".
inline constexpr const char* kLeftOutCount = "pominięto: ";
// The counted kinds of left-out pieces: one, two to four, five and more.
struct CountedNoun {
    // For exactly 1; in Polish 21 does not take this form.
    const char* one;
    // Polish also uses this form for 22 to 24, 32 to 34 and so on, but not for 12 to 14: "22
    // linki", "12 linków".
    const char* few;
    // The form for the remaining numbers, 0 among them: "0 linków", "5 linków", "21 linków".
    const char* many;
};
inline constexpr CountedNoun kPhotoNoun = {"zdjęcie", "zdjęcia", "zdjęć"};
inline constexpr CountedNoun kLinkNoun = {"link", "linki", "linków"};
inline constexpr CountedNoun kTableNoun = {"tabela", "tabele", "tabel"};
inline constexpr CountedNoun kHiddenTextNoun = {"ukryty tekst", "ukryte teksty",
                                                "ukrytych tekstów"};
inline constexpr CountedNoun kScriptNoun = {"skrypt", "skrypty", "skryptów"};
inline constexpr CountedNoun kEmbeddedNoun = {"osadzony element", "osadzone elementy",
                                              "osadzonych elementów"};
// The last two forms are the same word in Polish; both are filled in so that any count finds its
// form.
inline constexpr CountedNoun kFormPartNoun = {"część formularza", "części formularza",
                                              "części formularza"};

// The section editor.
inline constexpr const char* kFollowsForm = "Opis tworzony z formularza";
inline constexpr const char* kEdited = "Opis edytowany";
inline constexpr const char* kRecreate = "Utwórz ponownie z formularza";
// Promises that Ctrl+Z brings the sections back, which holds just as long as the replacement can
// be undone.
inline constexpr const char* kRecreateQuestion =
    "Zastąpić edytowany opis opisem utworzonym z formularza? Zmiany w sekcjach zostaną "
    "utracone (Ctrl+Z je przywróci).";
inline constexpr const char* kAddSection = "Dodaj sekcję";
inline constexpr const char* kMoveUp = "W górę";
inline constexpr const char* kMoveDown = "W dół";
inline constexpr const char* kDuplicate = "Duplikuj";
inline constexpr const char* kRemove = "Usuń";
inline constexpr const char* kLayoutLabel = "Układ:";
inline constexpr const char* kLayoutText = "Tekst";
inline constexpr const char* kLayoutImage = "Zdjęcie";
// The order of the words is the order of the two items: here the photo comes first, in
// kLayoutTextImage the text. A layout with two texts is not offered, in line with kTwoTexts.
inline constexpr const char* kLayoutImageText = "Zdjęcie i tekst";
inline constexpr const char* kLayoutTextImage = "Tekst i zdjęcie";
inline constexpr const char* kLayoutImageImage = "Dwa zdjęcia";
// What is named at %1 follows "na:", which asks for the accusative; "tekst" and "zdjęcie" look the
// same in it as in their basic form.
inline constexpr const char* kLayoutQuestion =
    "W nowym układzie nie ma miejsca na: %1. Zmienić układ i usunąć to z sekcji?";
inline constexpr const char* kChangeLayout = "Zmień układ";
inline constexpr const char* kCancel = "Anuluj";
inline constexpr const char* kDroppedText = "tekst";
inline constexpr const char* kDroppedPhoto = "zdjęcie";
inline constexpr const char* kHeading1 = "Nagłówek 1";
inline constexpr const char* kHeading2 = "Nagłówek 2";
inline constexpr const char* kParagraph = "Akapit";
inline constexpr const char* kBulletList = "Lista punktowana";
inline constexpr const char* kNumberedList = "Lista numerowana";
inline constexpr const char* kBold = "Pogrubienie";
inline constexpr const char* kPhotoFromDisk = "Z dysku…";
// Shows https as the example, though an http address is accepted too, as kImageUrl says.
inline constexpr const char* kPhotoAddress = "Adres zdjęcia (https://…)";
inline constexpr const char* kPhotoCaption = "Zdjęcie do opisu";
// The patterns are separated by spaces inside one pair of parentheses; a further kind of photo
// file has to be added there to be listed.
inline constexpr const char* kPhotoFilter = "Zdjęcia (*.jpg *.jpeg *.png *.webp)";
inline constexpr const char* kNoPhotoChosen = "Wybierz zdjęcie z dysku albo wpisz jego adres.";
inline constexpr const char* kPhotoLoading = "Wczytywanie zdjęcia…";
// Filled with the reason.
inline constexpr const char* kPhotoNotShown = "Nie można pokazać zdjęcia: %1";
// A reason for kPhotoNotShown, hence no capital and no full stop. The limit is written out in the
// text, so it must be changed by hand along with the limit itself.
inline constexpr const char* kPhotoTooLarge = "plik ma ponad 20 MB";
inline constexpr const char* kToUpload = "do wysłania";
inline constexpr const char* kEmptyEditor = "Opis nie ma sekcji: dodaj pierwszą.";
inline constexpr const char* kCopyAll = "Kopiuj całość";
inline constexpr const char* kExport = "Eksportuj…";
// Filled with the count and the limit.
inline constexpr const char* kSectionCounter = "Sekcje: %1/%2";
// With 3 photos and a limit of 10 it reads "Zdjęcia: 3/10"; the plain numbers spare it the counted
// forms of the noun.
inline constexpr const char* kPhotoCounter = "Zdjęcia: %1/%2";
inline constexpr const char* kByteCounter = "Bajty: %1/%2";
// The time of 2 s is part of the wording and does not follow a changed time limit by itself.
inline constexpr const char* kConversionGaveUp =
    "Tworzenie opisu z formularza trwało ponad 2 s i zostało przerwane; pokazany jest ostatni "
    "gotowy opis. Uprość opis w formularzu albo edytuj sekcje tutaj.";
// Status line reports.
inline constexpr const char* kCopiedAll = "Opis dla Allegro skopiowany do schowka.";
// Filled with the section's number.
inline constexpr const char* kCopiedSection = "Sekcja %1 skopiowana do schowka.";
inline constexpr const char* kNothingToCopy = "Nie ma sekcji do skopiowania.";
// Filled with the two files.
inline constexpr const char* kExported = "Opis dla Allegro zapisany: %1 i %2.";
inline constexpr const char* kNotExported = "Opisu dla Allegro nie zapisano.";
// Filled with what a paste left out.
inline constexpr const char* kPasteLeftOut = "Wklejono tekst; pominięto: %1.";
// A fragment for kPasteLeftOut, filled before it is put there: 3 gives "Wklejono tekst; pominięto:
// zdjęcia (3)." The number in parentheses lets the noun stay the same for any count.
inline constexpr const char* kPastePhotos = "zdjęcia (%1)";

// Findings.
inline constexpr const char* kLevelError = "BŁĄD";
// A finding's place in words, sections and photos counted from 1 as the
// editor lists them; filled with the number, then the item.
inline constexpr const char* kPlaceSection = "Sekcja %s";
// The second mark takes an item's name that may itself be built first: kPlaceNumbered with
// "zdjęcie" and 2, then section 3, gives "Sekcja 3, zdjęcie 2".
inline constexpr const char* kPlaceItem = "Sekcja %s, %s";
inline constexpr const char* kPlaceText = "tekst";
inline constexpr const char* kPlacePhoto = "zdjęcie";
inline constexpr const char* kPlaceNumbered = "%s %s"; // "zdjęcie 2" of two photos
// The reader's paths count from 0, so the entry at images[0] is "Zdjęcie oferty 1".
inline constexpr const char* kPlaceImage = "Zdjęcie oferty %s";
inline constexpr const char* kPlaceWholeDescription = "Opis";
inline constexpr const char* kLevelWarning = "OSTRZEŻENIE";
inline constexpr const char* kLevelLeftOut = "POMINIĘTE";

// Filled with the byte's number, from 1, and what is wrong there.
inline constexpr const char* kNotJson = "Plik nie jest poprawnym JSON-em (bajt %s: %s)";
// The number counts from the start of the file, including a byte-order mark.
inline constexpr const char* kNotUtf8 = "Plik nie jest tekstem UTF-8 (bajt %s)";
// Also given for a file that holds nothing but spaces, tabs and line ends.
inline constexpr const char* kEmptyFile = "Plik jest pusty.";
inline constexpr const char* kDuplicateKey = "Pole „%s” występuje w obiekcie więcej niż raz.";
// The doubled backslash makes the message show the escape as it is written in JSON. A real NUL
// here would end the text at that point.
inline constexpr const char* kNulCharacter = "Znak \\u0000 w tekście jest niedozwolony.";
inline constexpr const char* kNotObject = "Oczekiwano obiektu JSON.";
inline constexpr const char* kNoSections = "Brak listy sekcji „sections”.";
// Also reported for a section that has no "items" at all.
inline constexpr const char* kNotArray = "Oczekiwano listy JSON.";
// Also reported at the path of a field that an item's type requires and that is missing.
inline constexpr const char* kNotString = "Oczekiwano tekstu.";
// The field's name is joined straight after it, so the space at the end is needed. Two such
// pointers cannot be added, so one side must be a std::string first.
inline constexpr const char* kUnknownField = "Nieznane pole: ";
inline constexpr const char* kUnknownType = "Nieznany rodzaj elementu (dozwolone TEXT i IMAGE).";
// A counted word's forms: for 1, for 2 to 4 (but not 12 to 14), for the rest.
struct CountedWord {
    const char* one;
    const char* few;
    const char* many;
};
inline constexpr CountedWord kSectionWords = {"sekcja", "sekcje", "sekcji"};
// The accusative, for the excess after "usuń": one section too many gives "usuń 1 sekcję", where
// kSectionWords would give "1 sekcja".
inline constexpr CountedWord kSectionWordsToRemove = {"sekcję", "sekcje", "sekcji"};
inline constexpr CountedWord kImageWords = {"zdjęcie", "zdjęcia", "zdjęć"};
// The accusative of this noun equals its basic form, so the words are shared; the separate name
// keeps the two uses apart, as for sections.
inline constexpr CountedWord kImageWordsToRemove = kImageWords;
inline constexpr CountedWord kByteWords = {"bajt", "bajty", "bajtów"};
// Filled with the counted sections, the limit and the counted excess.
inline constexpr const char* kTooManySections =
    "Opis ma %s, Allegro przyjmuje najwyżej %s: połącz albo usuń %s.";
inline constexpr const char* kNoSection = "Opis nie ma żadnej sekcji: dodaj co najmniej jedną.";
inline constexpr const char* kItemCount = "Sekcja musi mieć jeden albo dwa elementy.";
inline constexpr const char* kTwoTexts = "Sekcja nie może mieć dwóch tekstów obok siebie.";
// Filled with the counted bytes, the limit, the counted excess and the
// largest sections, each as kSectionSize.
inline constexpr const char* kTooLong =
    "Opis ma %s, Allegro przyjmuje najwyżej %s: skróć go o %s; najdłuższe sekcje: %s.";
// One entry of the list that fills the last mark of kTooLong, so the entries are built and joined
// before that text is filled.
inline constexpr const char* kSectionSize = "%s (%s)";
inline constexpr const char* kEmptyText = "Pusty tekst.";
// The angle brackets are part of the text, so it is filled with the bare name: "div" gives
// "<div>". The same holds for the tag messages below.
inline constexpr const char* kTagNotAllowed = "Niedozwolony znacznik <%s>.";
inline constexpr const char* kTagUpperCase = "Znacznik <%s> musi być pisany małymi literami.";
inline constexpr const char* kTagAttributes = "Znacznik <%s> nie może mieć atrybutów.";
inline constexpr const char* kTagPlace = "Znacznik <%s> nie może stać w tym miejscu.";
inline constexpr const char* kTagUnclosed = "Znacznik <%s> nie jest zamknięty.";
inline constexpr const char* kTagStrayEnd = "Zamknięcie </%s> bez otwarcia.";
inline constexpr const char* kBareText = "Tekst poza akapitem, nagłówkiem lub listą.";
inline constexpr const char* kComment = "Komentarze HTML są niedozwolone.";
// Meant to be read as plain text. Put into HTML without escaping, it would lose its point and read
// "Znak & trzeba zapisać jako &."
inline constexpr const char* kBareAmpersand = "Znak & trzeba zapisać jako &amp;.";
inline constexpr const char* kBareLess = "Znak < trzeba zapisać jako &lt;.";
inline constexpr const char* kBareGreater = "Znak > trzeba zapisać jako &gt;.";
// Filled with the name alone, without & and the semicolon: "copy" gives "&copy;". The allowed
// entities are listed in the text, so the list must follow the check.
inline constexpr const char* kEntity =
    "Niedozwolona encja &%s; (dozwolone &amp; &lt; &gt; &quot; &apos; &nbsp; i numeryczne).";
inline constexpr const char* kImageUrl =
    "Adres zdjęcia musi zaczynać się od http:// albo https:// i mieć nazwę serwera.";
inline constexpr const char* kImageIp = "Adres zdjęcia nie może używać adresu IP.";
// Given as soon as both fields stand in a photo, even if the value of one of them is not a string.
inline constexpr const char* kImageBothSources =
    "Zdjęcie ma albo adres „url”, albo plik „file”, nie oba.";
inline constexpr const char* kImageFileNotAbsolute =
    "Plik zdjęcia „file” musi być pełną ścieżką (od katalogu głównego albo litery dysku).";
inline constexpr const char* kImageNotInGallery =
    "Zdjęcia z opisu nie ma na liście zdjęć oferty „images”.";
// Filled with the counted photos, the limit and the counted excess: for 12 photos and a limit of
// 10 it says "12 zdjęć", "10" and "2 zdjęcia".
inline constexpr const char* kTooManyImages =
    "Oferta ma %s, Allegro przyjmuje najwyżej %s: usuń %s.";
// The first number is the one exceeded, the second the limit of an ordinary account; swapped, the
// text would still read well but could say something untrue.
inline constexpr const char* kManyImages =
    "Ponad %s zdjęć przyjmą tylko niektóre konta; zwykłe konto ma limit %s.";
inline constexpr const char* kNoImages =
    "Oferta musi mieć co najmniej jedno zdjęcie; dodaj je na Allegro przy wystawianiu.";
inline constexpr const char* kWebAddress =
    "Adres strony w opisie: linki poza Allegro są zabronione.";
inline constexpr const char* kEmailAddress =
    "Adres e-mail w opisie: dane kontaktowe są zabronione.";
inline constexpr const char* kPhoneNumber =
    "Numer telefonu w opisie: dane kontaktowe są zabronione.";
inline constexpr const char* kContactPrompt =
    "Zachęta do kontaktu lub zakupu poza Allegro; Allegro może za to zablokować ofertę.";
// One text for five subjects, delivery, payment, returns, warranty and EAN, so it does not tell
// which phrase was found.
inline constexpr const char* kConditionsPhrase =
    "Wysyłka, płatność, zwroty, gwarancja i EAN mają na Allegro własne pola oferty.";

} // namespace lotrix::marketplace::texts
