#pragma once

#include <string>

namespace lotrix {

// Where the core sends the messages a user must see. The window shows them
// in message boxes, the page mode prints them, tests record them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string& caption, const std::string& text) = 0;
};

// Caption used where a message has none of its own.
inline constexpr const char* kProgramCaption = "Lotrix";

} // namespace lotrix
