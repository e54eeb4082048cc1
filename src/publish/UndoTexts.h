/*
 * Holds the Polish wording for keeping and restoring an offer's description, mostly as templates
 * whose %s arguments must be passed in order.
 */
#pragma once

// What the seller reads when a publication is undone.
namespace lotrix::publish::texts {

inline constexpr const char* kOfferNotKept =
    "Nie udało się zachować obecnego opisu oferty, więc nic nie zostało wysłane.";
inline constexpr const char* kOfferKept = "Poprzedni opis oferty zachowano w %s.";
// The literals join into one template with two arguments, the offer first.
inline constexpr const char* kNoOfferCopy =
    "Nie ma zachowanego opisu oferty %s (%s); przywrócić można tylko opis sprzed wysłania z tego "
    "programu.";
inline constexpr const char* kOfferCopyBroken = "Zachowany opis oferty w %s jest uszkodzony.";
inline constexpr const char* kRestored = "Przywrócono poprzedni opis oferty %s.";

} // namespace lotrix::publish::texts
