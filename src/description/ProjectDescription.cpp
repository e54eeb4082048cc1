/*
 * Reads the description kept in a project, expands its blocks and fields, and joins the findings
 * of both steps into one list.
 */
#include "description/ProjectDescription.h"

#include "description/StoredDescription.h"

namespace lotrix::marketplace {

std::optional<Expanded> storedDescriptionOf(const Project& project, const BlockSource& blocks) {
    if (project.keys.marketplace().is_null()) {
        return std::nullopt;
    }
    ReadResult stored = readStoredTree(project.keys.marketplace());
    if (!stored.parsed) {
        return Expanded{{}, std::move(stored.findings), true};
    }
    Expanded expanded = expandDescription(stored.description, blocks,
                                          {project.keys.fields(), project.form.m_mainHeader});
    // The expansion's findings have to be copied out before the joined list is moved over them.
    stored.findings.insert(stored.findings.end(), expanded.findings.begin(),
                           expanded.findings.end());
    expanded.findings = std::move(stored.findings);
    return expanded;
}

} // namespace lotrix::marketplace
