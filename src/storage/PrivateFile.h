#pragma once

#include "form/MessageSink.h"

#include <string>
#include <string_view>

namespace lotrix::storage {

// Replaces a file as a data file is replaced (atomically, regular files
// only), readable and writable by its owner alone: its folder is made or set
// for the owner only, a link or a file with other names is refused, and the
// file is restricted before the first byte goes into it, so a secret never
// sits in a file others can read.
bool writePrivateFile(const std::string& path, std::string_view bytes, MessageSink& messages);

} // namespace lotrix::storage
