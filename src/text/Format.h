#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace lotrix {

// A text for "%s" whose place in the output is recorded in `at`. With an
// empty text it marks a gap where a text kept apart belongs: a long
// description goes out from where it is instead of being copied.
struct PlacedText {
    std::string_view text;
    std::size_t* at;
};

// A text for "%s" written through `append` (an escaper) straight into the
// output, so a long text is never escaped into a copy first.
using TextAppender = void (*)(std::string& out, std::string_view text);
struct AppendedText {
    std::string_view text;
    TextAppender append;
};

// One value for a page template: a text for "%s" or a number for "%d".
class FormatArg {
public:
    FormatArg(std::string_view text) : m_text(text) {}
    FormatArg(PlacedText placed) : m_text(placed.text), m_at(placed.at) {}
    FormatArg(AppendedText appended) : m_text(appended.text), m_append(appended.append) {}
    FormatArg(const std::string& text) : m_text(text) {}
    FormatArg(const char* text) : m_text(text) {}
    FormatArg(int number) : m_isNumber(true), m_number(number) {}

    bool isNumber() const { return m_isNumber; }
    std::string_view text() const { return m_text; }
    int number() const { return m_number; }
    // Where the text's place is to be recorded, if anywhere.
    std::size_t* at() const { return m_at; }
    // What writes the text, where it is not written as it stands.
    TextAppender append() const { return m_append; }

private:
    std::string_view m_text;
    std::size_t* m_at = nullptr;
    TextAppender m_append = nullptr;
    bool m_isNumber = false;
    int m_number = 0;
};

namespace format_check {

// Never defined: reaching it while a template is checked at compile time
// makes the check fail, and the compiler names it in its error.
void placeholdersDoNotMatchArguments();

// The kinds of a template's placeholders in order: 's' or 'd'.
constexpr bool placeholdersAre(std::string_view pattern, std::string_view kinds) {
    std::size_t next = 0;
    for (std::size_t pos = 0; pos + 1 < pattern.size(); ++pos) {
        if (pattern[pos] != '%') {
            continue;
        }
        const char kind = pattern[pos + 1];
        if (kind == 's' || kind == 'd') {
            if (next == kinds.size() || kinds[next] != kind) {
                return false;
            }
            ++next;
        }
        ++pos;
    }
    return next == kinds.size();
}

// The name of a placeholder "%{name}" at `pos`, or nothing.
constexpr std::string_view nameAt(std::string_view pattern, std::size_t pos) {
    if (pattern.substr(pos, 2) != "%{") {
        return {};
    }
    const std::size_t end = pattern.find('}', pos + 2);
    return end == std::string_view::npos ? std::string_view()
                                         : pattern.substr(pos + 2, end - pos - 2);
}

// Every "%{name}" of the template is one of `names`, each name is used,
// and no "%s" or "%d" is left to fill by position.
template <std::size_t N>
constexpr bool namedPlaceholdersAre(std::string_view pattern,
                                    const std::array<std::string_view, N>& names) {
    std::array<bool, N> used{};
    for (std::size_t pos = 0; pos + 1 < pattern.size(); ++pos) {
        if (pattern[pos] != '%') {
            continue;
        }
        const std::string_view name = nameAt(pattern, pos);
        if (name.empty()) {
            if (pattern[pos + 1] == 's' || pattern[pos + 1] == 'd') {
                return false;
            }
            ++pos;
            continue;
        }
        const auto* found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) {
            return false;
        }
        used[static_cast<std::size_t>(found - names.begin())] = true;
        pos += name.size() + 2;
    }
    return std::all_of(used.begin(), used.end(), [](bool u) { return u; });
}

template <class Arg> constexpr char kindOf() {
    return std::same_as<std::remove_cvref_t<Arg>, int> ? 'd' : 's';
}

} // namespace format_check

// A page template checked at compile time against the arguments it is
// filled with: as many "%s" and "%d" as arguments, "%d" for each int and
// "%s" for each text, in order.
template <class... Args> class CheckedTemplate {
public:
    template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
    consteval CheckedTemplate(const Text& pattern) : m_pattern(pattern) {
        constexpr char kinds[] = {format_check::kindOf<Args>()..., '\0'};
        if (!format_check::placeholdersAre(m_pattern, {kinds, sizeof...(Args)})) {
            format_check::placeholdersDoNotMatchArguments();
        }
    }

    std::string_view view() const { return m_pattern; }

private:
    std::string_view m_pattern;
};

// The template type for the given arguments; they alone decide it.
template <class... Args> using TemplateFor = CheckedTemplate<std::type_identity_t<Args>...>;

namespace format_check {

// Fills a pattern already checked against `args`.
void appendChecked(std::string& out, std::string_view pattern,
                   std::initializer_list<FormatArg> args);

} // namespace format_check

// Appends a printf-style template to `out`: "%s" and "%d" take the next
// argument, "%%" gives one "%", any other "%" sequence is copied as it
// stands. Arguments go in literally, so a "%" or a backslash in a value
// reaches the page unchanged.
template <class... Args>
void appendFormatted(std::string& out, TemplateFor<Args...> pattern, const Args&... args) {
    format_check::appendChecked(out, pattern.view(), {FormatArg(args)...});
}

// The template filled in a new text.
template <class... Args> std::string formatted(TemplateFor<Args...> pattern, const Args&... args) {
    std::string out;
    format_check::appendChecked(out, pattern.view(), {FormatArg(args)...});
    return out;
}

// A placeholder's name, given as a template argument: named<"fill">(colour).
template <std::size_t N> struct PlaceholderName {
    char text[N]{};
    consteval PlaceholderName(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// One value of a template with named placeholders.
template <PlaceholderName Name> struct NamedArg {
    static constexpr std::string_view name = Name.view();
    std::string_view value;
};

template <PlaceholderName Name> NamedArg<Name> named(std::string_view value) {
    return {value};
}

// A long template whose placeholders "%{name}" say which value goes there,
// checked at compile time: every name is one of the arguments' and every
// argument is used. "%%" gives one "%".
template <class... Args> class NamedTemplate {
public:
    template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
    consteval NamedTemplate(const Text& pattern) : m_pattern(pattern) {
        constexpr std::array<std::string_view, sizeof...(Args)> names{Args::name...};
        if (!format_check::namedPlaceholdersAre(m_pattern, names)) {
            format_check::placeholdersDoNotMatchArguments();
        }
    }

    std::string_view view() const { return m_pattern; }

private:
    std::string_view m_pattern;
};

namespace format_check {

void appendNamed(std::string& out, std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> args);

} // namespace format_check

template <class... Args>
std::string formattedNamed(NamedTemplate<std::type_identity_t<Args>...> pattern,
                           const Args&... args) {
    std::string out;
    format_check::appendNamed(out, pattern.view(), {{Args::name, args.value}...});
    return out;
}

// Makes room for `extra` more bytes, growing geometrically so that many
// small appends to one long text stay linear.
void reserveMore(std::string& out, std::size_t extra);

} // namespace lotrix
