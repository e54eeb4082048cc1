#pragma once

#include <string>

namespace lotrix {

// Whether the desktop session has a message bus: its address is given, or
// the user's bus socket is in the runtime directory. Only over that bus can
// a desktop take the window's menu bar into a global menu.
bool hasSessionBus(const std::string& address, const std::string& runtimeDir);

} // namespace lotrix
