#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"
#include "storage/DataFile.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace lotrix {

// dane.dk: the objects page, own banner, own background, browser command
// and seller number, one a line.
struct SettingsFile {
    static constexpr const char* kFileName = "dane.dk";

    // Lines 1 to 4 set the texts; line 5 sets m_sellerId only when it is a
    // valid number. A missing line leaves its field; later lines are ignored.
    static void parse(std::string_view text, AuctionForm& form);
    // Creates the file empty when missing, then reads it into the form.
    static void load(AuctionForm& form, const datafile::Reading& reading);
    static bool save(const AuctionForm& form, MessageSink& messages);

    // An optional minus sign and decimal digits within the 32-bit range.
    static std::optional<std::int32_t> parseSellerId(std::string_view line);
};

} // namespace lotrix
