/*
 * Answers true once; a page with a nonzero number leaves it pending.
 */
#include "form/SellerIdNotice.h"

namespace lotrix {

bool SellerIdNotice::dueAfterPage(const AuctionForm& form) {
    if (m_shown || form.m_sellerId != 0) {
        return false;
    }
    m_shown = true;
    return true;
}

} // namespace lotrix
