#pragma once

#include "form/MessageSink.h"
#include "storage/DataFile.h"

#include <string>
#include <string_view>

namespace lotrix {

// blokada.dk: the right-click message exactly as typed, with no line end.
struct RightClickFile {
    static constexpr const char* kFileName = "blokada.dk";
    // The page's message while none is stored.
    static constexpr const char* kDefaultText = "zablokowane";

    // The stored message of a file's text: all of it, so a message of any
    // length comes back whole. Empty means none is stored.
    static std::string parse(std::string_view text);
    // Creates the file empty when missing, then reads the stored message.
    static std::string load(const std::string& appDir, const datafile::Reading& reading);
    static bool save(const std::string& appDir, const std::string& text, MessageSink& messages);

    // m_rightClickText for a stored message.
    static std::string messageFor(const std::string& stored);
};

} // namespace lotrix
