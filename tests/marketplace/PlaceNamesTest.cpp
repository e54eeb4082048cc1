/*
 * Checks that placeInWords turns the path of a place in a description into Polish words, looking
 * up the sections to tell a photo from a text.
 */
#include "description/PlaceNames.h"

#include <gtest/gtest.h>

namespace lotrix::marketplace {
namespace {

struct PlaceCase {
    const char* path;
    const char* words;
};

// The editor's list counts sections from 1; so do the words.
TEST(PlaceNames, PathsReadAsTheListCounts) {
    // An item's wording depends on its neighbours: a photo beside a text is just "zdjęcie", while
    // the second of two photos is "zdjęcie 2".
    const std::vector<Section> sections = {
        {{Item::text("<p>a</p>")}},
        {{Item::image("https://a.allegroimg.com/x.jpg"), Item::text("<p>b</p>")}},
        {{Item::image("https://a.allegroimg.com/y.jpg"),
          Item::image("https://a.allegroimg.com/z.jpg")}},
    };
    // Section 7 isn't in the list, so its item gets a bare number without a kind. A path that
    // can't be read comes back unchanged, but a good section index survives a broken item part.
    const PlaceCase cases[] = {
        {"sections[0]", "Sekcja 1"},
        {"sections[0].items[0]", "Sekcja 1, tekst"},
        {"sections[1].items[0]", "Sekcja 2, zdjęcie"},
        {"sections[1].items[1]", "Sekcja 2, tekst"},
        {"sections[2].items[1]", "Sekcja 3, zdjęcie 2"},
        {"sections[7].items[1]", "Sekcja 8, 2"},
        {"images[0]", "Zdjęcie oferty 1"},
        {"images[15]", "Zdjęcie oferty 16"},
        {"description", "Opis"},
        {"", ""},
        {"images[x]", "images[x]"},
        {"sections[", "sections["},
        {"sections[1", "sections[1"},
        {"sections[1].items[", "Sekcja 2"},
        {"other", "other"},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(placeInWords(c.path, sections), c.words) << c.path;
    }
}

} // namespace
} // namespace lotrix::marketplace
