/*
 * Turns an export's text into one ordered list of findings: a text that cannot be parsed yields
 * its reading findings alone, otherwise capFindings merges reading and rule findings under one
 * closing count.
 */
#include "description/ExportCheck.h"

#include "description/FindingCap.h"
#include "description/MarketplaceChecker.h"
#include "description/MarketplaceJson.h"

namespace lotrix::marketplace {

std::vector<Finding> checkExportText(std::string_view text) {
    ReadResult read = readExportJson(text);
    if (!read.parsed) {
        return read.findings;
    }
    std::vector<Finding> findings = std::move(read.findings);
    for (Finding& finding : checkDescription(read.description)) {
        findings.push_back(std::move(finding));
    }
    capFindings(findings);
    return findings;
}

} // namespace lotrix::marketplace
