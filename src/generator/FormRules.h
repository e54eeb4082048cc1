#pragma once

#include "form/AuctionForm.h"

#include <string_view>

namespace lotrix {

// Which optional parts of the form are present; a text of blanks counts.
inline bool hasContact(const AuctionForm& form) {
    return form.m_askSeller == 1 || !form.m_ggNumber.empty() || !form.m_phone.empty();
}

inline bool hasShipping(const AuctionForm& form) {
    return !form.m_shipping1.empty() || !form.m_shipping2.empty() || !form.m_shipping3.empty() ||
           !form.m_shipping4.empty();
}

// The keyword list counts only while the keywords option is on.
inline std::string_view activeKeywords(const AuctionForm& form) {
    return form.m_keywordsOn == 1 ? std::string_view(form.m_keywords) : std::string_view();
}

} // namespace lotrix
