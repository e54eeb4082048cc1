#pragma once

#include "cli/CommandLine.h"
#include "form/MessageSink.h"
#include "generator/PageGenerator.h"
#include "storage/ProjectFile.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace lotrix {

// The headless page mode: start-up with the data directory, load all (or
// open the project file of --project, which must be read whole), the
// layout when one is given, then build the page, as a seller does in the
// window, but reading only: no file or folder is created, missing files
// read as empty and a --data-dir that does not exist is an error. The page
// goes to `out` or the output file, each message to `err` as one line
// "CAPTION: TEXT". Returns the exit code: 0 built, 1 refused (or the page
// could not be written).
int runPageMode(const CommandLine& options, std::ostream& out, std::ostream& err);

// --marketplace: the same start-up and load, then the marketplace's export.
// Exit code 0 without error findings, 1 with one.
int runMarketplacePageMode(const CommandLine& options, std::ostream& out, std::ostream& err);

// The form after the start-up from the data directory, read only; nothing
// when --data-dir names no directory.
std::optional<Project> startedProject(const CommandLine& options, MessageSink& messages);
// Opens the project file over the started project; false after saying why.
// The keywords come from the data directory unless `readKeywords` gives them.
bool openProject(const std::string& path, Project& project, MessageSink& messages,
                 const std::function<std::string()>& readKeywords = {});
// The page's bytes in the encoding asked for, with --layout applied; nothing
// when the page is refused.
std::optional<std::string> builtPage(const CommandLine& options, AuctionForm& form,
                                     MessageSink& messages);
// The same as the page's parts, the description left in the form.
std::optional<PageParts> builtPageParts(const CommandLine& options, AuctionForm& form,
                                        MessageSink& messages);

// --check FILE: the findings of a description file; 0 without an error, 1 with one.
int runCheckMode(const CommandLine& options, std::ostream& err);

// The project the page mode builds from: --project's file or the saved project
// of the options' data directory, read only; nothing (with a message) when the directory is
// missing.
std::optional<Project> loadSavedProject(const CommandLine& options, MessageSink& messages);

} // namespace lotrix
