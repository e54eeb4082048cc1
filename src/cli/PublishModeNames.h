#pragma once

#include <array>
#include <string_view>

namespace lotrix::publish {

// The options that name a mode talking to the marketplace; the first
// program a seller starts hands them to the one with the network.
inline constexpr std::array<std::string_view, 4> kModeNames = {
    "--allegro-login", "--allegro-offers", "--publish", "--allegro-logout"};

} // namespace lotrix::publish
