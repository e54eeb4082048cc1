/*
 * Builds and reads back the paths that findings carry, and ranks and prints the findings. The path
 * builders and the path readers share one spelling, so a change on one side must be made on the
 * other. A closing finding, told by a leftOut above 0, has a rank and a printed form of its own.
 */
#include "description/Finding.h"

#include "description/MarketplaceTexts.h"

#include <algorithm>
#include <charconv>

namespace lotrix::marketplace {

namespace t = texts;

std::string sectionPath(std::size_t section) {
    return "sections[" + std::to_string(section) + "]";
}

std::string itemPath(std::size_t section, std::size_t item) {
    return sectionPath(section) + ".items[" + std::to_string(item) + "]";
}

namespace {

// The number at `pos` and the ']' after it.
std::optional<std::size_t> indexAt(const std::string& path, std::size_t pos) {
    std::size_t index = 0;
    const char* begin = path.data() + pos;
    const auto [end, ec] = std::from_chars(begin, path.data() + path.size(), index);
    // `end` is compared with the end of the path before *end is read. A sign, a missing number and
    // one too large for size_t all give nullopt.
    if (ec != std::errc() || end == begin || end == path.data() + path.size() || *end != ']') {
        return std::nullopt;
    }
    return index;
}

} // namespace

std::optional<std::size_t> sectionOfPath(const std::string& path) {
    static constexpr std::string_view kSections = "sections[";
    if (!path.starts_with(kSections)) {
        return std::nullopt;
    }
    return indexAt(path, kSections.size());
}

std::optional<std::size_t> itemOfPath(const std::string& path) {
    static constexpr std::string_view kItems = "].items[";
    const std::size_t at = path.find(kItems);
    if (!sectionOfPath(path) || at == std::string::npos) {
        return std::nullopt;
    }
    // For "sections[2].items[1]" `at` is 10 and the number starts at 18.
    return indexAt(path, at + kItems.size());
}

void sortErrorsFirst(std::vector<Finding>& findings) {
    // A capped list's closing finding stays last.
    const auto rank = [](const Finding& f) {
        // leftOut is tested first because a closing finding may itself be an error. Warnings and
        // LeftOut share a rank, so they stay mixed in their given order.
        return f.leftOut > 0 ? 2 : f.level == Finding::Level::Error ? 0 : 1;
    };
    std::stable_sort(findings.begin(), findings.end(),
                     [&](const Finding& a, const Finding& b) { return rank(a) < rank(b); });
}

bool hasError(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.level == Finding::Level::Error; });
}

std::string findingLine(const Finding& finding) {
    if (finding.leftOut > 0) {
        return finding.message;
    }
    const char* level = finding.level == Finding::Level::Error     ? t::kLevelError
                        : finding.level == Finding::Level::Warning ? t::kLevelWarning
                                                                   : t::kLevelLeftOut;
    return std::string(level) + ": " + finding.path + ": " + finding.message;
}

} // namespace lotrix::marketplace
