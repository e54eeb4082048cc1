#include "text/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace lotrix {

namespace {

// Room for any 32-bit int with its sign.
constexpr std::size_t kNumberRoom = 12;

std::size_t roomFor(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::size_t room = pattern.size();
    for (const FormatArg& arg : args) {
        room += arg.isNumber() ? kNumberRoom : arg.text().size();
    }
    return room;
}

void appendArg(std::string& out, const FormatArg& arg) {
    if (arg.at() != nullptr) {
        *arg.at() = out.size();
    }
    if (arg.append() != nullptr) {
        arg.append()(out, arg.text());
        return;
    }
    if (!arg.isNumber()) {
        out.append(arg.text());
        return;
    }
    std::array<char, kNumberRoom> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), arg.number());
    out.append(digits.data(), result.ptr);
}

} // namespace

void reserveMore(std::string& out, std::size_t extra) {
    const std::size_t needed = out.size() + extra;
    if (needed > out.capacity()) {
        out.reserve(std::max(needed, out.capacity() * 2));
    }
}

void format_check::appendChecked(std::string& out, std::string_view pattern,
                                 std::initializer_list<FormatArg> args) {
    reserveMore(out, roomFor(pattern, args));
    const FormatArg* next = args.begin();
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t percent = pattern.find('%', pos);
        if (percent == std::string_view::npos || percent + 1 == pattern.size()) {
            out.append(pattern.substr(pos));
            return;
        }
        out.append(pattern.substr(pos, percent - pos));
        const char kind = pattern[percent + 1];
        if (kind == '%') {
            out.push_back('%');
        } else if (kind == 's' || kind == 'd') {
            appendArg(out, *next);
            ++next;
        } else {
            out.append(pattern.substr(percent, 2));
        }
        pos = percent + 2;
    }
}

void format_check::appendNamed(
    std::string& out, std::string_view pattern,
    std::initializer_list<std::pair<std::string_view, std::string_view>> args) {
    std::size_t room = pattern.size();
    for (const auto& arg : args) {
        room += arg.second.size();
    }
    reserveMore(out, room);
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t percent = pattern.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(pattern.substr(pos));
            return;
        }
        out.append(pattern.substr(pos, percent - pos));
        const std::string_view name = nameAt(pattern, percent);
        if (!name.empty()) {
            const auto* arg = std::find_if(args.begin(), args.end(),
                                           [name](const auto& a) { return a.first == name; });
            out.append(arg->second);
            pos = percent + name.size() + 3;
        } else if (pattern.substr(percent, 2) == "%%") {
            out.push_back('%');
            pos = percent + 2;
        } else {
            out.push_back('%');
            pos = percent + 1;
        }
    }
}

} // namespace lotrix
