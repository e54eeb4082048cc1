#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"

namespace lotrix {

// Tells the seller once per start, after the first page built with seller
// number 0, that the links to the seller's pages lead nowhere.
class SellerIdNotice {
public:
    static constexpr const char* kCaption = "Informacja";
    static constexpr const char* kText =
        "Numer sprzedającego nie jest ustawiony, więc linki „O sprzedającym” prowadzą donikąd. "
        "Ustaw go w menu Opcje → Numer sprzedającego.";

    void afterPage(const AuctionForm& form, MessageSink& messages);

private:
    bool m_shown = false;
};

} // namespace lotrix
