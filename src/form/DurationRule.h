#pragma once

#include "form/AuctionForm.h"
#include "text/Utf8.h"

namespace lotrix {

// A transition time holds at most this many characters.
inline constexpr std::size_t kDurationMaxLength = 3;

// The message of a refused duration.
inline constexpr const char* kDurationTooLong = "Wpisz nie więcej niż 3 znaki.";

inline bool durationFits(const std::string& time) {
    return utf8::length(time) <= kDurationMaxLength;
}

inline bool allDurationsFit(const AuctionForm& form) {
    return durationFits(form.m_pageEnterTime) && durationFits(form.m_pageExitTime) &&
           durationFits(form.m_siteEnterTime) && durationFits(form.m_siteExitTime);
}

} // namespace lotrix
