#pragma once

namespace lotrix::marketplace::texts {

// A stored description the JSON reader refuses: the byte, the key where it
// stopped and why.
inline constexpr const char* kNotJsonAtKey =
    "Plik nie jest poprawnym JSON-em (bajt %s, klucz „%s”: %s)";

// A stored description refused for its size; %s are the number of its
// sections, the program's bound and the site's.
inline constexpr const char* kTooManyStoredSections =
    "Sekcji w opisie: %s, to ponad %s, a serwis przyjmuje najwyżej %s: opisu nie wczytano i nic "
    "w pliku nie zmieniono.";
// Blocks that would expand a description past the bound; %s are the bound
// and the site's.
inline constexpr const char* kTooManyExpandedSections =
    "Bloki dają ponad %s sekcji, a serwis przyjmuje najwyżej %s: od tej sekcji dalszej części "
    "opisu nie wstawiono.";

} // namespace lotrix::marketplace::texts
