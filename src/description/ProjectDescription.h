#pragma once

#include "description/Expansion.h"
#include "storage/ProjectFile.h"

namespace lotrix::marketplace {

// A project's stored description as the site gets it: read, its blocks and
// fields expanded (the project's fields, {{tytul}} its main header); what
// cannot be read and what cannot be expanded are the findings, read's first;
// one refused when read is `refused`, with nothing of it. Null when the
// project keeps no edited description.
std::optional<Expanded> storedDescriptionOf(const Project& project, const BlockSource& blocks);

} // namespace lotrix::marketplace
