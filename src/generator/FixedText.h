#pragma once

#include <cstddef>
#include <string_view>

namespace lotrix {

// A text joined from string literals at compile time; lets a template that
// contains a generator setting be one constant.
template <std::size_t N> struct FixedText {
    char data[N + 1]{};
    constexpr std::string_view view() const { return {data, N}; }
    constexpr operator std::string_view() const { return view(); }
};

template <std::size_t... Sizes> constexpr auto joinText(const char (&... parts)[Sizes]) {
    FixedText<((Sizes - 1) + ...)> out{};
    std::size_t pos = 0;
    const auto copy = [&](const char* part, std::size_t size) {
        for (std::size_t i = 0; i + 1 < size; ++i) {
            out.data[pos++] = part[i];
        }
    };
    (copy(parts, Sizes), ...);
    return out;
}

} // namespace lotrix
