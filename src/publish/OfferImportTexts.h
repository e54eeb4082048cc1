#pragma once

// What bringing the seller's offers in as projects says.
namespace lotrix::publish::texts {

inline constexpr const char* kOfferHasProject =
    "oferta %s ma już ten projekt, więc pozostał bez zmian (--replace go zastępuje)";
inline constexpr const char* kNoFolder = "Nie ma katalogu %s.";

} // namespace lotrix::publish::texts
