#pragma once

// What the seller reads when the site answers outside the program's bounds
// or a sign-in cannot be kept.
namespace lotrix::publish::texts {

inline constexpr const char* kForeignAddress =
    "Allegro wskazało adres poza swoimi serwerami (%s); nic tam nie zostało wysłane.";
inline constexpr const char* kPauseAsked = "Allegro prosi o przerwę %s s; spróbuj później.";
inline constexpr const char* kAnswerTooLarge =
    "Odpowiedź Allegro jest większa niż 16 MiB, więc została przerwana.";
inline constexpr const char* kAnswerTooSlow =
    "Allegro nie odpowiedziało w wyznaczonym czasie; spróbuj ponownie.";
inline constexpr const char* kRefreshFailed =
    "Nie udało się teraz odnowić logowania w Allegro (%s). Logowanie zostało zachowane; spróbuj "
    "ponownie.";
inline constexpr const char* kKeysNotSaved =
    "Nie udało się zapisać kluczy Allegro, więc logowanie nie zostało zachowane.";

} // namespace lotrix::publish::texts
