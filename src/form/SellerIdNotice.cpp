#include "form/SellerIdNotice.h"

namespace lotrix {

void SellerIdNotice::afterPage(const AuctionForm& form, MessageSink& messages) {
    if (m_shown || form.m_sellerId != 0) {
        return;
    }
    m_shown = true;
    messages.show(kCaption, kText);
}

} // namespace lotrix
