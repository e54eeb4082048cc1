#pragma once

// A stored description refused for its size; %s are the number of its
// sections, the program's bound and the site's.
namespace lotrix::marketplace::texts {

inline constexpr const char* kTooManyStoredSections =
    "Sekcji w opisie: %s, to ponad %s, a serwis przyjmuje najwyżej %s: opisu nie wczytano i nic "
    "w pliku nie zmieniono.";
inline constexpr const char* kTooManyExpandedSections =
    "Bloki dają ponad %s sekcji, a serwis przyjmuje najwyżej %s: dalszych bloków nie wstawiono.";

} // namespace lotrix::marketplace::texts
