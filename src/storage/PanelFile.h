#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"
#include "storage/DataFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace lotrix {

// panel.dk: the running-auctions panel code, then its place digit "0" to "3".
struct PanelFile {
    static constexpr const char* kFileName = "panel.dk";

    struct Content {
        std::optional<std::string> code; // absent in an empty file
        std::optional<int> place;        // absent unless the last line is a place digit
    };

    // With two lines or more and a place digit as the last line, every line
    // before it is the code (joined by line breaks); otherwise all lines are.
    // The code is made in the text's own buffer.
    static Content parse(std::string text);
    // Creates the file empty when missing, then sets m_panelCode and
    // m_panelPlace from what it holds; m_panelOn is not touched.
    static void load(AuctionForm& form, const datafile::Reading& reading);
    // A place outside 0 to 3 is stored as 0.
    static bool save(const std::string& appDir, const std::string& code, int place,
                     MessageSink& messages);
};

} // namespace lotrix
