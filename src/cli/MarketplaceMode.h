#pragma once

#include "description/Expansion.h"
#include "description/MarketplaceChecker.h"
#include "description/MarketplaceDescription.h"
#include "form/MessageSink.h"
#include "storage/ProjectFile.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace lotrix::marketplace {

// The description a project goes to the marketplace with: its stored one
// (project.keys.marketplace()) when it has one, its blocks (from `blocks`)
// and fields expanded, with the findings of what of it cannot be read or
// expanded, else the conversion of its form.
struct ProjectDescription {
    MarketplaceDescription description;
    std::vector<Finding> findings;
    bool converted = false;
    bool refused = false; // the stored one, refused when read (Expanded::refused)
};
ProjectDescription projectDescription(const Project& project, const BlockSource& blocks);
// The same with the blocks of the project's data directory.
ProjectDescription projectDescription(const Project& project);

// A project's description and all its findings, errors first and capped
// (description/FindingCap.h); nothing to export when `refused`.
struct ProjectExport {
    MarketplaceDescription description;
    std::vector<Finding> findings;
    bool refused = false;
};
ProjectExport projectExport(const Project& project, const BlockSource& blocks);

// Each finding on a line of its own, "POZIOM: ścieżka: komunikat" after
// `prefix`, both printable(); returns whether one is an error.
bool writeFindings(const std::vector<Finding>& findings, std::ostream& err,
                   const std::string& prefix = {});

// The export of a loaded project, projectExport's. The JSON goes to `out`,
// or to `output` with its reading page beside it; each finding to `err` as
// "POZIOM: ścieżka: komunikat". Returns 0
// without an error finding, 1 with one or when a file could not be written;
// a refused description is not written at all.
int runMarketplaceExport(const Project& project, const std::optional<std::string>& output,
                         std::ostream& out, std::ostream& err, MessageSink& messages);

// Checks a description file the same way without building anything; a file
// that cannot be read is said through `messages` alone, with 1.
int runMarketplaceCheck(const std::string& file, std::ostream& err, MessageSink& messages);

} // namespace lotrix::marketplace
