#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"

#include <string>
#include <string_view>

namespace lotrix {

// A scheme file: the ten scheme colours one after another in scheme order,
// with no separator and no line end; 70 characters with seven-character
// colours.
struct SchemeFile {
    static constexpr std::size_t kColourLength = 7;
    static constexpr std::size_t kTextLength = 70;
    static constexpr const char* kRejectCaption = "Błąd";
    static constexpr const char* kRejectText = "Niepoprawny plik schematu!";

    enum class Result { Empty, Applied, Rejected };

    // The file text of the form's ten colours.
    static std::string text(const AuctionForm& form);

    // Reads a file's text: its first line, with its line end when it has one,
    // must be exactly 70 characters; then the ten pieces of seven go into the
    // colours unchecked and m_schemeCombo becomes "własny" (the window
    // selects it without running the list's handler). A rejected or empty
    // text changes nothing.
    static Result parse(std::string_view fileText, AuctionForm& form);

    // parse on the file's content; a rejected file is reported through the sink.
    static Result import(const std::string& path, AuctionForm& form, MessageSink& messages);
    static bool save(const std::string& path, const AuctionForm& form, MessageSink& messages);
};

} // namespace lotrix
