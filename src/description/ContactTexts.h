#pragma once

// What the check says of contact data in the description beside phones,
// e-mail and web addresses.
namespace lotrix::marketplace::texts {

inline constexpr const char* kMessengerNumber =
    "Numer Gadu-Gadu w opisie: dane kontaktowe są zabronione.";
inline constexpr const char* kSkypeName = "Skype w opisie: dane kontaktowe są zabronione.";

} // namespace lotrix::marketplace::texts
