#pragma once

#include "cli/CommandLine.h"

#include <iosfwd>
#include <string>

namespace lotrix {

// --project FILE... --output-dir DIR: each project's output in DIR under
// the project file's name without ".lotrix" (NAME.html; NAME.json and
// NAME.html with --marketplace), each as the single run would write it.
// A project that fails is reported, every line about it after its path
// (escaped) and ": ", and the rest go on; so is one whose NAME Windows or
// macOS take for an earlier one's or Windows for a device. An output name
// that is a link is replaced, never followed. Returns 0 when all were
// built, 1 when any failed (or the data directory is missing), 2 when DIR
// is no directory.
int runPageBatch(const CommandLine& options, std::ostream& err);
int runMarketplaceBatch(const CommandLine& options, std::ostream& err);

// The NAME of a project file's outputs.
std::string outputName(const std::string& projectPath);

} // namespace lotrix
