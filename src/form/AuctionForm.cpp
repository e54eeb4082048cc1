/*
 * Puts start texts into the durations, shipping lines and headers, overwriting whatever they held,
 * so a later call would discard what the seller typed there.
 */
#include "form/AuctionForm.h"

namespace lotrix {

void applyStartTexts(AuctionForm& form) {
    form.m_pageEnterTime = "1.0";
    form.m_pageExitTime = "1.0";
    form.m_siteEnterTime = "1.0";
    form.m_siteExitTime = "1.0";
    form.m_shipping1 = "Za pobraniem - 13zł";
    form.m_shipping2 = "Wpłata na konto - 8zł";
    form.m_shipping3 = "Priorytet - 1zł";
    form.m_shipping4.clear();
    form.m_mainHeader = "Nagłówek główny";
    form.m_descHeader = "Nagłówek tabeli z opisem";
}

} // namespace lotrix
