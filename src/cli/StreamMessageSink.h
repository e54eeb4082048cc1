#pragma once

#include "form/MessageSink.h"
#include "text/Printable.h"

#include <ostream>
#include <string>

namespace lotrix {

// Each message on a line of its own, so line breaks inside become blanks
// and what else could act on a terminal is shown escaped (printable);
// `prefix` goes before every line (a project's path when many are built),
// escaped whole.
class StreamMessageSink final : public MessageSink {
public:
    explicit StreamMessageSink(std::ostream& err, const std::string& prefix = {})
        : m_err(err), m_prefix(printable(prefix)) {}

    void show(const std::string& caption, const std::string& text) override {
        std::string line = caption + ": " + text;
        for (char& c : line) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        m_err << m_prefix << printable(line) << '\n' << std::flush;
    }

private:
    std::ostream& m_err;
    std::string m_prefix;
};

} // namespace lotrix
