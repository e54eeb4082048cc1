/*
 * Times checkExportText on inputs shaped to be slow and on one flat paragraph of the same byte
 * count, then limits the ratio of the two. Comparing with a flat run on the same machine keeps the
 * limit independent of its speed. Builders make the JSON text first, so only the check itself is
 * timed.
 */
#include "description/ExportCheck.h"
#include "description/MarketplaceJson.h"
#include "support/Sanitizer.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace lotrix::marketplace {
namespace {

// repeatedText stops at the first piece that reaches this size, so it may run over by less than
// one piece.
constexpr std::size_t kTextBytes = 1600000;
// Hostile input may take this many times a flat input of the same size.
constexpr double kMostSlowdown = 10.0;

std::string descriptionOfText(const std::string& content) {
    // The content goes into the JSON string unescaped, so a piece must hold no quote, backslash or
    // control character.
    return R"({"sections": [{"items": [{"type": "TEXT", "content": ")" + content + "\"}]}]}";
}

// A TEXT of `piece` repeated to the size.
std::string repeatedText(const std::string& piece) {
    std::string content = "<p>";
    while (content.size() < kTextBytes) {
        content += piece;
    }
    return descriptionOfText(content + "</p>");
}

std::string imageSections(std::size_t count) {
    std::string text = R"({"sections": [)";
    for (std::size_t i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "");
        text += R"({"items": [{"type": "IMAGE", "url": "https://img.example.pl/)" +
                std::to_string(i) + ".jpg\"}]}";
    }
    return text + "]}";
}

// The same number of bytes as one flat paragraph.
std::string flatOfSize(std::size_t bytes) {
    // The wrapper's own bytes are taken off, so the whole text, not the paragraph, has the asked
    // size. The min keeps the unsigned subtraction from wrapping when bytes is below the wrapper's
    // size; the paragraph is then empty.
    const std::size_t around = descriptionOfText("<p></p>").size();
    return descriptionOfText("<p>" + std::string(bytes - std::min(bytes, around), 'a') + "</p>");
}

// The fastest of three runs is the one least disturbed by other load on the machine.
double bestSeconds(const std::string& text) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<Finding> findings = checkExportText(text);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

struct HostileCase {
    const char* name;
    // A function, not a string, so that each large text is built only when its turn comes and
    // freed before the next.
    std::function<std::string()> make;
};

// Shapes that made the check scan the text again from every mark.
TEST(HostileCheck, EveryShapeWithinTenTimesAFlatInput) {
    const std::vector<HostileCase> cases = {
        {"< without >", [] { return repeatedText("<"); }},
        {"& without ;", [] { return repeatedText("&"); }},
        {"160 000 image sections", [] { return imageSections(160000); }},
        {"phone words without numbers", [] { return repeatedText("tel. nr pod "); }},
        {"country codes in a row", [] { return repeatedText("0048 "); }},
        {"one long token", [] { return repeatedText("www.a"); }},
    };
    for (const HostileCase& c : cases) {
        const std::string hostile = c.make();
        const double flat = bestSeconds(flatOfSize(hostile.size()));
        const double took = bestSeconds(hostile);
        std::printf("%-28s %8zu bytes: %.4f s, flat %.4f s, %.1f×\n", c.name, hostile.size(), took,
                    flat, took / flat);
        // The address sanitizer distorts timings, so there the ratio is printed but not judged;
        // the check still runs over every shape.
        if (!lotrix::test::kAddressSanitizer) {
            EXPECT_LE(took, kMostSlowdown * flat) << c.name;
        }
    }
}

} // namespace
} // namespace lotrix::marketplace
