#pragma once

#include <string>
#include <string_view>

namespace lotrix::publish::texts {

// An offer's publication status as the seller reads it; one the site adds
// later is shown as the site names it.
inline std::string offerStatus(std::string_view status) {
    if (status == "ACTIVE") {
        return "Aktywna";
    }
    if (status == "INACTIVE") {
        return "Nieaktywna";
    }
    if (status == "ACTIVATING") {
        return "Aktywowana";
    }
    if (status == "ENDED") {
        return "Zakończona";
    }
    return std::string(status);
}

} // namespace lotrix::publish::texts
