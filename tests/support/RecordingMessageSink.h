#pragma once

#include "form/MessageSink.h"
#include "storage/DataFile.h"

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

// A window's reading whose messages the test does not look at.
inline datafile::Reading quietReading() {
    static RecordingMessageSink sink;
    return {sink};
}

} // namespace lotrix::test
