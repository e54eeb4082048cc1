#pragma once

#include "form/AuctionForm.h"

#include <vector>

namespace lotrix {

// One value of the form that a project keeps: its stable key in the project
// file and its member, a text, a flag or the index of a choice.
struct ProjectValue {
    const char* key = nullptr;
    std::string AuctionForm::*text = nullptr;
    int AuctionForm::*flag = nullptr;
    int AuctionForm::*choice = nullptr;
    int choices = 0; // the choice's indices are 0 .. choices-1
    // zapis.dk keeps m_layout and m_panelPlace only when they name a value
    // its line can hold; a list's selection is kept as it is.
    bool emptyWhenOutside = false;
    // Several lines of any length (the terms, the panel code); other texts
    // are one line.
    bool longText = false;
};

// Every value but the photos and the description, in the order of zapis.dk's
// lines 1 to 41.
const std::vector<ProjectValue>& projectValues();

inline constexpr const char* kPhotosKey = "photos";
inline constexpr const char* kDescriptionKey = "description";

// Copies what a project keeps (the values above, the main photo list with its
// marker, the description) from one form to another; the settings and the
// rest of the data directory stay.
void copyProjectValues(const AuctionForm& from, AuctionForm& to);

} // namespace lotrix
