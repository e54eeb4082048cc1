#pragma once

#include "form/AuctionForm.h"

namespace lotrix {

// Tells the seller once per start, after the first page built with seller
// number 0, that the links to the seller's pages lead nowhere: the window
// offers the setting in its status line, without a box to close first.
class SellerIdNotice {
public:
    static constexpr const char* kText =
        "Numer sprzedającego nie jest ustawiony, więc linki „O sprzedającym” prowadzą donikąd. "
        "Ustaw go w menu Opcje → Numer sprzedającego.";
    static constexpr const char* kButton = "Ustaw numer sprzedającego…";

    // True once per start, after the first page built without the number.
    bool dueAfterPage(const AuctionForm& form);

private:
    bool m_shown = false;
};

} // namespace lotrix
