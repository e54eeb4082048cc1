#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lotrix {

// One value for a page template: a text for "%s" or a number for "%d".
class FormatArg {
public:
    FormatArg(std::string_view text) : m_text(text) {}
    FormatArg(const std::string& text) : m_text(text) {}
    FormatArg(const char* text) : m_text(text) {}
    FormatArg(int number) : m_isNumber(true), m_number(number) {}

    bool isNumber() const { return m_isNumber; }
    std::string_view text() const { return m_text; }
    int number() const { return m_number; }

private:
    std::string_view m_text;
    bool m_isNumber = false;
    int m_number = 0;
};

// Appends a printf-style template to `out`: "%s" and "%d" take the next
// argument, "%%" gives one "%". Arguments go in literally, so a "%" or a
// backslash in a value reaches the page unchanged. A placeholder without an
// argument left adds nothing; any other "%" sequence is copied as it stands.
void appendFormatted(std::string& out, std::string_view pattern,
                     std::initializer_list<FormatArg> args = {});

// The template filled in a new text.
std::string formatted(std::string_view pattern, std::initializer_list<FormatArg> args = {});

// Makes room for `extra` more bytes, growing geometrically so that many
// small appends to one long text stay linear.
void reserveMore(std::string& out, std::size_t extra);

} // namespace lotrix
