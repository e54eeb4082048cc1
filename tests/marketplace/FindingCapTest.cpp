/*
 * Pins the limit on findings from three sides: the reader of stored descriptions, the checker, and
 * capFindings called directly on ready-made lists. In each, at most a hundred findings stay and
 * one closing finding carries the number left out. The last test covers a separate bound on stored
 * sections, past which nothing is read at all.
 */
#include "description/FindingCap.h"

#include "description/MarketplaceChecker.h"
#include "description/StoredDescription.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lotrix::marketplace {
namespace {

// {"sections": [piece, piece, ...]} of `count` pieces.
std::string storedOfPieces(const std::string& piece, std::size_t count) {
    std::string text = R"({"sections": [)";
    for (std::size_t i = 0; i < count; ++i) {
        // The comma goes before each piece but the first, so a count of 0 or 1 still gives valid
        // JSON.
        text += (i == 0 ? "" : ",") + piece;
    }
    return text + "]}";
}

// leftOut is not given and stays 0, which is what tells an ordinary finding from a closing one.
Finding warning(std::string path) {
    return {Finding::Level::Warning, std::move(path), "uwaga"};
}

// Written from the rule: U+2026, a space, "i", the number, "więcej".
std::string closingText(std::size_t leftOut) {
    return "\u2026 i " + std::to_string(leftOut) + " wi\u0119cej";
}

TEST(FindingCap, StoredReaderKeepsAHundredAndCountsTheRest) {
    // Each piece has a number where a list belongs and yields one error. A thousand pieces is
    // still within the section bound, so they are read one by one: 100 kept, 1000 - 100 = 900
    // counted, and the closing finding makes 101.
    const ReadResult read = readStoredDescription(storedOfPieces(R"({"items": 5})", 1000));
    ASSERT_EQ(read.findings.size(), 101U);
    EXPECT_EQ(read.findings[99],
              (Finding{Finding::Level::Error, "sections[99]", "Oczekiwano listy JSON."}));
    const Finding& closing = read.findings.back();
    EXPECT_EQ(closing.message, closingText(900));
    EXPECT_EQ(closing.level, Finding::Level::Error);
    // The printed line is the bare message, with no place in the description before it.
    EXPECT_EQ(findingLine(closing), closingText(900));
}

TEST(FindingCap, CheckerKeepsErrorsFirstAndCountsTheRest) {
    MarketplaceDescription description;
    // Resizing makes a thousand sections without items, so 1 + 1000 + 1 = 1002 findings arise and
    // 1002 - 100 = 902 are left out.
    description.sections.resize(1000);
    const std::vector<Finding> findings = checkDescription(description);
    ASSERT_EQ(findings.size(), 101U);
    // Too many sections, an empty section each, no photos: 1002, 100 shown.
    EXPECT_EQ(findings.back().message, closingText(902));
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(findings[i].level, Finding::Level::Error) << i;
    }
}

// findings is the input and is changed in place by capFindings; leftOut and closingLevel are what
// its last element must then hold.
struct JoinedCase {
    const char* name;
    std::vector<Finding> findings;
    std::size_t leftOut;
    Finding::Level closingLevel;
};

TEST(FindingCap, JoinedListsEndInOneClosingFinding) {
    const Finding closingErrors{Finding::Level::Error, "", closingText(5), 5};
    const Finding closingWarnings{Finding::Level::Warning, "", closingText(7), 7};
    std::vector<Finding> warnings;
    warnings.reserve(150);
    for (int i = 0; i < 150; ++i) {
        warnings.push_back(warning("sections[" + std::to_string(i) + "]"));
    }
    // Earlier closings are added up, not counted as findings: 7 + 5 = 12, and one Error among them
    // makes the result an Error. 150 warnings leave out 150 - 100 = 50; with a closing of 7
    // already in the list it is 50 + 7 = 57.
    std::vector<JoinedCase> cases = {
        {"two closings", {closingWarnings, warning("a"), closingErrors}, 12, Finding::Level::Error},
        {"too many warnings", warnings, 50, Finding::Level::Warning},
        {"too many after a closing", warnings, 57, Finding::Level::Warning},
    };
    // The closing goes to the front, so it has to be recognised away from the end of the list.
    cases[2].findings.insert(cases[2].findings.begin(), closingWarnings);
    for (JoinedCase& c : cases) {
        capFindings(c.findings);
        ASSERT_FALSE(c.findings.empty()) << c.name;
        const Finding& closing = c.findings.back();
        EXPECT_EQ(closing.leftOut, c.leftOut) << c.name;
        EXPECT_EQ(closing.message, closingText(c.leftOut)) << c.name;
        EXPECT_EQ(closing.level, c.closingLevel) << c.name;
        EXPECT_LE(c.findings.size(), kMaxFindings + 1) << c.name;
        EXPECT_EQ(std::count_if(c.findings.begin(), c.findings.end(),
                                [](const Finding& f) { return f.leftOut > 0; }),
                  1)
            << c.name;
    }
    // Nothing left out, nothing added.
    std::vector<Finding> few = {warning("a"), warning("b")};
    capFindings(few);
    EXPECT_EQ(few, (std::vector<Finding>{warning("a"), warning("b")}));
}

TEST(StoredSectionBound, FarMoreSectionsThanTheSiteTakesAreRefusedUnbuilt) {
    const std::string empty = R"({"items": []})";
    // The bound itself is still accepted, and without findings, although the site takes only 100
    // sections.
    const ReadResult largest = readStoredDescription(storedOfPieces(empty, kMaxStoredSections));
    EXPECT_TRUE(largest.parsed);
    EXPECT_EQ(largest.description.sections.size(), kMaxStoredSections);
    EXPECT_TRUE(largest.findings.empty());

    // One section more refuses the whole description; it is not cut down to the first 1000.
    const ReadResult refused = readStoredDescription(storedOfPieces(empty, kMaxStoredSections + 1));
    EXPECT_FALSE(refused.parsed);
    EXPECT_TRUE(refused.description.sections.empty());
    const std::vector<Finding> expected = {
        {Finding::Level::Error, "sections",
         "Sekcji w opisie: 1001, to ponad 1000, a serwis przyjmuje najwyżej 100: opisu nie "
         "wczytano i nic w pliku nie zmieniono."}};
    EXPECT_EQ(refused.findings, expected);
}

} // namespace
} // namespace lotrix::marketplace
