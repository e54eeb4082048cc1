#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"

#include <string>
#include <string_view>
#include <vector>

namespace lotrix {

// A seller data file, named by the user: the ask-seller flag, phone,
// Gadu-Gadu number, bank account, terms and the four shipping lines.
struct SellerDataFile {
    // The nine lines of the form's seller data.
    static std::vector<std::string> lines(const AuctionForm& form);

    // Line 1 sets m_askSeller (1 only for "TRUE"), lines 2 to 9 the texts; a
    // missing line leaves its field, later lines are ignored.
    static void parse(std::string_view text, AuctionForm& form);

    static bool save(const std::string& path, const AuctionForm& form, MessageSink& messages);
    // False when the file is missing, unreadable or empty: nothing changed.
    static bool import(const std::string& path, AuctionForm& form, MessageSink& messages);
};

} // namespace lotrix
