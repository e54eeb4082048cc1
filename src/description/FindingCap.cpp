/*
 * Limits a list of findings while it is being collected, so the list stays small however many are
 * added. add() either keeps a finding or counts it, and take() orders the kept ones, trims them
 * and closes the list with the count. A dropped error survives in the level of the closing
 * finding, where hasError still sees it.
 */
#include "description/FindingCap.h"

#include "description/FindingCapTexts.h"
#include "text/Format.h"

#include <string>

namespace lotrix::marketplace {

void FindingCap::add(Finding finding) {
    if (finding.leftOut > 0) {
        // A closing finding of a list capped before.
        m_leftOut += finding.leftOut;
        m_errorLeftOut = m_errorLeftOut || finding.level == Finding::Level::Error;
        return;
    }
    const bool isError = finding.level == Finding::Level::Error;
    // Errors and the rest have separate budgets, so a hundred early warnings cannot crowd out a
    // later error.
    std::size_t& kept = isError ? m_keptErrors : m_keptOthers;
    if (kept >= kMaxFindings) {
        ++m_leftOut;
        m_errorLeftOut = m_errorLeftOut || isError;
        return;
    }
    ++kept;
    m_findings.push_back(std::move(finding));
}

std::vector<Finding> FindingCap::take() {
    sortErrorsFirst(m_findings);
    if (m_findings.size() > kMaxFindings) {
        // 100 warnings and 30 errors make 130, and 30 warnings are cut. Kept errors never exceed
        // the cap and stand first, so no error is lost here and m_errorLeftOut needs no update.
        m_leftOut += m_findings.size() - kMaxFindings;
        m_findings.resize(kMaxFindings);
    }
    if (m_leftOut > 0) {
        // An error left out keeps the list's errors an error, listed or not.
        const Finding::Level level =
            m_errorLeftOut ? Finding::Level::Error : Finding::Level::Warning;
        m_findings.push_back(
            {level, "", formatted(texts::kMoreFindings, std::to_string(m_leftOut)), m_leftOut});
    }
    m_leftOut = 0;
    m_errorLeftOut = false;
    m_keptErrors = 0;
    m_keptOthers = 0;
    return std::move(m_findings);
}

void capFindings(std::vector<Finding>& findings) {
    FindingCap cap;
    for (Finding& finding : findings) {
        cap.add(std::move(finding));
    }
    findings = cap.take();
}

} // namespace lotrix::marketplace
