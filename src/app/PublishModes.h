#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lotrix::publish {

// --allegro-login, --allegro-offers, --publish and --allegro-logout, each
// run in an event loop of its own. Nothing when the arguments name none of
// them; else the exit code: 0 done, 1 refused or failed, 2 a usage error.
std::optional<int> runPublishModes(const std::vector<std::string>& args, int argc, char** argv);

} // namespace lotrix::publish
