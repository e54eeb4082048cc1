#include "cli/MarketplaceMode.h"

#include "conversion/ConversionFindings.h"
#include "conversion/MarketplaceConverter.h"
#include "description/CompactJson.h"
#include "description/ExportCheck.h"
#include "description/MarketplaceChecker.h"
#include "description/MarketplaceExport.h"
#include "description/MarketplaceJson.h"
#include "description/StoredDescription.h"
#include "storage/DataFile.h"

#include <ostream>

namespace lotrix::marketplace {

ProjectDescription projectDescription(const Project& project) {
    if (project.keys.marketplace().is_null()) {
        return {convertForMarketplace(project.form), {}, true};
    }
    ReadResult stored = readStoredDescription(project.keys.marketplace().dump());
    return {std::move(stored.description), std::move(stored.findings), false};
}

bool writeFindings(const std::vector<Finding>& findings, std::ostream& err,
                   const std::string& prefix) {
    for (const Finding& finding : findings) {
        err << prefix << findingLine(finding) << '\n';
    }
    err << std::flush;
    return hasError(findings);
}

ProjectExport projectExport(const Project& project) {
    // What of a stored description cannot be read is said with the rest.
    ProjectDescription chosen = projectDescription(project);
    ProjectExport result{std::move(chosen.description), std::move(chosen.findings)};
    for (Finding& finding : checkDescription(result.description)) {
        result.findings.push_back(std::move(finding));
    }
    for (Finding& finding : conversionFindings(result.description)) {
        result.findings.push_back(std::move(finding));
    }
    sortErrorsFirst(result.findings);
    return result;
}

int runMarketplaceExport(const Project& project, const std::optional<std::string>& output,
                         std::ostream& out, std::ostream& err, MessageSink& messages) {
    const ProjectExport built = projectExport(project);
    const MarketplaceDescription& description = built.description;
    const int status = writeFindings(built.findings, err) ? 1 : 0;
    if (output) {
        return writeExport(*output, description, messages) ? status : 1;
    }
    return datafile::writeStandardOutput(out, exportJson(description), "opisu", messages) ? status
                                                                                          : 1;
}

int runMarketplaceCheck(const std::string& file, std::ostream& err, MessageSink& messages) {
    // A file that cannot be read is said like every other, and nothing about its content.
    const std::optional<std::string> bytes = datafile::readChosenFile(file, messages);
    if (!bytes) {
        return 1;
    }
    std::vector<Finding> findings = checkExportText(*bytes);
    // What concerns the whole file names the file.
    for (Finding& finding : findings) {
        if (finding.path.empty()) {
            finding.path = file;
        }
    }
    return writeFindings(findings, err) ? 1 : 0;
}

} // namespace lotrix::marketplace
