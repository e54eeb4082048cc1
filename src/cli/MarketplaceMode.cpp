/*
 * Turns a loaded project into a marketplace description, gathers what is to be said about it and
 * maps that to an exit code. A description stored in the project goes before a conversion of its
 * form. The export path collects findings in projectExport, prints them and then writes the JSON,
 * so error findings alone change the exit code but do not hold back the output. The check path
 * starts from a finished file instead and shares only the printing of findings.
 */
#include "cli/MarketplaceMode.h"

#include "conversion/ConversionFindings.h"
#include "conversion/MarketplaceConverter.h"
#include "description/CompactJson.h"
#include "description/ExportCheck.h"
#include "description/FindingCap.h"
#include "description/MarketplaceChecker.h"
#include "description/MarketplaceExport.h"
#include "description/MarketplaceJson.h"
#include "description/ProjectDescription.h"
#include "storage/DataFile.h"
#include "text/Printable.h"

#include <functional>
#include <ostream>

namespace lotrix::marketplace {

ProjectDescription projectDescription(const Project& project, const BlockSource& blocks) {
    // A refused stored description is still returned here: the form is not converted in its place,
    // and the flag goes along so that the caller can stop.
    if (std::optional<Expanded> stored = storedDescriptionOf(project, blocks)) {
        return {std::move(stored->description), std::move(stored->findings), false,
                stored->refused};
    }
    // A relative photo path of the form starts in its data directory.
    return {convertForMarketplace(project.form, project.form.m_appDir), {}, true};
}

ProjectDescription projectDescription(const Project& project) {
    DirectoryBlocks blocks(project.form.m_appDir);
    return projectDescription(project, std::ref(blocks));
}

bool writeFindings(const std::vector<Finding>& findings, std::ostream& err,
                   const std::string& prefix) {
    // Addresses and texts of the project are quoted in the lines: shown escaped.
    const std::string shownPrefix = printable(prefix);
    for (const Finding& finding : findings) {
        err << shownPrefix << printable(findingLine(finding)) << '\n';
    }
    // Flushed here so that the findings are out before the caller goes on to write its output.
    err << std::flush;
    return hasError(findings);
}

ProjectExport projectExport(const Project& project, const BlockSource& blocks) {
    // What of a stored description cannot be read is said with the rest.
    ProjectDescription chosen = projectDescription(project, blocks);
    ProjectExport result{std::move(chosen.description), std::move(chosen.findings), chosen.refused};
    // Returning here skips the checks and the cap, so a refusal is explained only by the findings
    // made while reading.
    if (result.refused) {
        return result;
    }
    for (Finding& finding : checkDescription(result.description)) {
        result.findings.push_back(std::move(finding));
    }
    for (Finding& finding : conversionFindings(result.description)) {
        result.findings.push_back(std::move(finding));
    }
    // Capping comes last, so that the limit covers findings from reading, checking and conversion
    // together.
    capFindings(result.findings);
    return result;
}

int runMarketplaceExport(const Project& project, const std::optional<std::string>& output,
                         std::ostream& out, std::ostream& err, MessageSink& messages) {
    DirectoryBlocks blocks(project.form.m_appDir);
    const ProjectExport built = projectExport(project, std::ref(blocks));
    const MarketplaceDescription& description = built.description;
    // The status is kept while the write goes ahead. One error finding with a successful write
    // gives 1, and so does a failed write without any error finding.
    const int status = writeFindings(built.findings, err) ? 1 : 0;
    // Gives 1 even if none of the findings is an error.
    if (built.refused) {
        return 1;
    }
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
        // The raw path is enough here, because writeFindings escapes the whole line when printing
        // it.
        if (finding.path.empty()) {
            finding.path = file;
        }
    }
    return writeFindings(findings, err) ? 1 : 0;
}

} // namespace lotrix::marketplace
