#pragma once

#include "form/MessageSink.h"

#include <string>
#include <vector>

namespace lotrix::test {

struct RecordedMessage {
    std::string caption;
    std::string text;
    bool operator==(const RecordedMessage&) const = default;
};

class RecordingMessageSink final : public MessageSink {
public:
    void show(const std::string& caption, const std::string& text) override {
        messages.push_back({caption, text});
    }
    std::vector<RecordedMessage> messages;
};

} // namespace lotrix::test
