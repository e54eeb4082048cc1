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

// Where messages go that a caller says again in its own words.
class QuietMessageSink final : public MessageSink {
public:
    void show(const std::string& /*caption*/, const std::string& /*text*/) override {}
};

// Caption used where a message has none of its own.
inline constexpr const char* kProgramCaption = "Lotrix";

} // namespace lotrix
