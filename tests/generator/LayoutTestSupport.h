/*
 * Counts text fragments in generated markup and checks their order, with a failure message that
 * names the offending part.
 */
#pragma once

#include "form/AuctionForm.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace lotrix::test {

// Counts without overlap, as each search resumes behind the last hit: "aa" in "aaaa" gives 2. The
// part must not be empty, or the position would never advance.
inline std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t pos = text.find(part); pos != std::string_view::npos;
         pos = text.find(part, pos + part.size())) {
        ++count;
    }
    return count;
}

// Each part occurs exactly once, in the given order.
inline ::testing::AssertionResult occursOnceInOrder(std::string_view text,
                                                    const std::vector<std::string>& parts) {
    std::size_t previous = 0;
    for (const std::string& part : parts) {
        if (countOf(text, part) != 1) {
            return ::testing::AssertionFailure()
                   << "\"" << part << "\" occurs " << countOf(text, part) << " times";
        }
        const std::size_t pos = text.find(part);
        // Equal positions pass, so a part may be the beginning of the one before it.
        if (pos < previous) {
            return ::testing::AssertionFailure() << "\"" << part << "\" is out of order";
        }
        previous = pos;
    }
    return ::testing::AssertionSuccess();
}

} // namespace lotrix::test
