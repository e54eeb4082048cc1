#pragma once

#include "form/MessageSink.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lotrix {

// The stored descriptions ("marketplace") of the projects in m_appDir's
// folder of projects, for counting the blocks they use; a project without
// one, or that cannot be read, gives none. Unreadable files are told to
// `messages`.
std::vector<nlohmann::ordered_json> projectDescriptions(const std::string& appDir,
                                                        MessageSink& messages);

} // namespace lotrix
