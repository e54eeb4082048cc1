/*
 * Holds the Polish wording for sign-in and publishing, so that the flow code names a constant and
 * carries no text of its own. Some constants are printf-style patterns that Session and SignIn
 * fill through formatted() before showing them. A pattern and its callers change together: the
 * number, order and kind of the placeholders must match the arguments. Other constants go out as
 * they stand, through a say callback, the message sink or the error field of an answer.
 */
#pragma once

#include <string>

// What the seller reads while signing in and publishing.
namespace lotrix::publish::texts {

inline constexpr const char* kCaption = "Allegro";

inline constexpr const char* kNoRegistration =
    "Ta kompilacja programu nie ma rejestracji w Allegro, więc nie może wysyłać opisów do ofert. "
    "Opis można wstawić samodzielnie: w oknie „Opis dla Allegro” wybierz „Kopiuj całość” i wklej "
    "opis w edytorze opisu oferty na stronie Allegro.";
// SignIn::start fills in the site's codePage and says this just before it asks for the code.
inline constexpr const char* kCodeNeeded =
    "Pierwsze logowanie rejestruje ten komputer w Allegro. Wygeneruj jednorazowy kod na stronie "
    "%s (ważny 2 minuty) i podaj go.";
inline constexpr const char* kCodePrompt = "Kod z Allegro: ";
inline constexpr const char* kNoCode = "Nie podano kodu rejestracji.";
// Also said when the site accepted the request but its answer could not be read as client keys.
inline constexpr const char* kRegistrationRefused =
    "Allegro nie przyjęło kodu rejestracji (błędny albo wygasły). Wygeneruj nowy kod i spróbuj "
    "jeszcze raz.";
inline constexpr const char* kRegistered = "Ten komputer jest zarejestrowany w Allegro.";
inline constexpr const char* kApprove = "Otwórz %s i potwierdź kod %s.";
inline constexpr const char* kSignedIn = "Zalogowano w Allegro.";
inline constexpr const char* kDenied = "Logowanie odrzucono na stronie Allegro.";
inline constexpr const char* kExpired = "Kod logowania wygasł. Zaloguj się jeszcze raz.";
inline constexpr const char* kCancelled = "Przerwano.";
// Said when the device code request is answered with 401, which concerns the client keys and not
// the seller's approval.
inline constexpr const char* kClientRefused =
    "Allegro nie przyjęło rejestracji tego komputera. Wyloguj się i zaloguj jeszcze raz.";
// Travels as the error of the 401 that Session makes itself when there is no sign-in, with nothing
// sent.
inline constexpr const char* kNotSignedIn =
    "Nie zalogowano w Allegro. Zaloguj się: lotrix --allegro-login.";
// Unlike kNotSignedIn, this follows a refresh that the site answered with invalid_grant, so there
// was a sign-in before.
inline constexpr const char* kSessionEnded =
    "Logowanie w Allegro wygasło albo zostało cofnięte. Zaloguj się jeszcze raz.";
inline constexpr const char* kSignedOut = "Wylogowano z Allegro.";
inline constexpr const char* kKeysInFile =
    "Brak magazynu haseł systemu: klucze Allegro są przechowywane w pliku %s (tylko dla "
    "właściciela).";
// Names the same three hosts that isLoopbackBase accepts; a change to one needs the other.
inline constexpr const char* kBaseUrlRefused =
    "LOTRIX_ALLEGRO_BASE_URL przyjmuje tylko adres http na 127.0.0.1, localhost albo [::1].";

inline constexpr const char* kDescriptionHasErrors =
    "Opis ma błędy, więc nic nie zostało wysłane. Popraw je i spróbuj jeszcze raz.";
inline constexpr const char* kOfferForbidden = "Oferta %s nie należy do zalogowanego konta.";
inline constexpr const char* kOfferMissing = "Nie ma oferty o numerze %s.";
// The first number is the count the offer would reach, the second the limit.
inline constexpr const char* kTooManyPhotos =
    "Oferta miałaby %d zdjęć, a Allegro przyjmuje najwyżej %d. Usuń część zdjęć oferty albo opisu.";
inline constexpr const char* kCheckingOffer = "Sprawdzanie oferty %s…";
inline constexpr const char* kUploading = "Wysyłanie zdjęcia %d z %d: %s";
inline constexpr const char* kSending = "Wysyłanie opisu…";
inline constexpr const char* kWaiting = "Oczekiwanie na Allegro…";
inline constexpr const char* kPublished = "Allegro przyjęło opis oferty %s.";
inline constexpr const char* kRefused = "Allegro odrzuciło opis.";
inline constexpr const char* kBusy = "Allegro wciąż przetwarza poprzednią zmianę oferty.";
inline constexpr const char* kTooFast = "Allegro prosi o wolniejsze wysyłanie.";
inline constexpr const char* kOperationTimeout =
    "Allegro nie skończyło zmiany oferty w wyznaczonym czasie; sprawdź ofertę na stronie.";
inline constexpr const char* kNoConnection = "Brak połączenia z Allegro: %s";
// Takes the status as a number. After a failed refresh the finished text becomes the reason inside
// kRefreshFailed, so a 503 is named within that longer sentence.
inline constexpr const char* kSiteAnswer = "Allegro odpowiedziało błędem %d.";
inline constexpr const char* kBadAnswer = "Allegro odpowiedziało w nieznany sposób.";
inline constexpr const char* kPhotoUnreadable = "Nie można odczytać zdjęcia %s: %s";
inline constexpr const char* kPhotoSmall =
    "Zdjęcie %s ma dłuższy bok poniżej 500 px; Allegro zaleca większe.";
inline constexpr const char* kUploadRefused = "Allegro nie przyjęło zdjęcia %s.";

std::string brokenKeysFile(const std::string& path);
std::string keysFileNotRemoved(const std::string& path, const std::string& reason);

} // namespace lotrix::publish::texts
