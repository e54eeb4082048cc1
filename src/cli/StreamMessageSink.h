#pragma once

#include "form/MessageSink.h"

#include <ostream>
#include <string>
#include <utility>

namespace lotrix {

// Each message on a line of its own, so line breaks inside become blanks;
// `prefix` goes before every line (a project's name when many are built).
class StreamMessageSink final : public MessageSink {
public:
    explicit StreamMessageSink(std::ostream& err, std::string prefix = {})
        : m_err(err), m_prefix(std::move(prefix)) {}

    void show(const std::string& caption, const std::string& text) override {
        std::string line = m_prefix + caption + ": " + text;
        for (char& c : line) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        m_err << line << '\n' << std::flush;
    }

private:
    std::ostream& m_err;
    std::string m_prefix;
};

} // namespace lotrix
