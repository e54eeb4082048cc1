#pragma once

#include <string>

namespace lotrix {

// Where a command says, for a moment, what it did; the window shows it in
// its status line beside the message boxes.
class StatusReport {
public:
    virtual ~StatusReport() = default;
    virtual void report(const std::string& text) = 0;
};

// Takes the reports of a host that has no status line.
class SilentStatusReport final : public StatusReport {
public:
    void report(const std::string&) override {}
};

} // namespace lotrix
