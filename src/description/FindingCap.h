#pragma once

#include "description/Finding.h"

#include <cstddef>
#include <vector>

namespace lotrix::marketplace {

// Findings beyond this many are counted, not kept: a file of a million
// broken pieces fills neither the memory nor the screen with messages.
inline constexpr std::size_t kMaxFindings = 100;

// Collects the findings of each level up to kMaxFindings and counts the rest.
class FindingCap {
public:
    void add(Finding finding);
    // Errors first, at most kMaxFindings of them in all, then one closing
    // finding "… i N więcej" for every one left out.
    std::vector<Finding> take();

private:
    std::vector<Finding> m_findings;
    std::size_t m_keptErrors = 0;
    std::size_t m_keptOthers = 0;
    std::size_t m_leftOut = 0;
    bool m_errorLeftOut = false;
};

// A list joined of capped ones capped as a whole: one closing finding
// counting what each left out.
void capFindings(std::vector<Finding>& findings);

} // namespace lotrix::marketplace
