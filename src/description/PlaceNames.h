#pragma once

#include "description/MarketplaceDescription.h"

#include <string>
#include <vector>

namespace lotrix::marketplace {

// A finding's path as a seller reads it, counted from 1 as the editor lists
// sections: "sections[5].items[0]" is "Sekcja 6, tekst" (or "zdjęcie", with
// its number when the section holds two of a kind), "images[2]" is
// "Zdjęcie oferty 3", "description" is "Opis"; any other path as it is.
std::string placeInWords(const std::string& path, const std::vector<Section>& sections);

} // namespace lotrix::marketplace
