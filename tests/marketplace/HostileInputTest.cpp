// Descriptions built to hurt the conversion: each finishes, without a stack
// overflow, within ten times a flat description of the same size. The check
// of the result has its own cases.
#include "conversion/MarketplaceConverter.h"
#include "support/Sanitizer.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace lotrix::marketplace {
namespace {

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    // The final length is known, so megabytes of text are built in one allocation.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Pieces numbered so that none is like another.
std::string numbered(const std::function<std::string(std::size_t)>& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece(i);
    }
    return text;
}

// What a seller writes, to the same size.
std::string flatOfSize(std::size_t bytes) {
    // The paragraph takes 52 bytes in UTF-8, so dividing by 50 and adding one always gives enough:
    // for 120 bytes, 3 copies make 156, cut to 120. A paragraph under 50 bytes could fall short,
    // and resize would then pad with NUL characters. The cut may land inside a tag.
    std::string text =
        repeated("<p>Rower górski w dobrym stanie, rama 19 cali.</p>\n", bytes / 50 + 1);
    text.resize(bytes);
    return text;
}

double secondsToConvert(const std::string& description) {
    AuctionForm form;
    form.m_insertGallery = 1;
    form.m_description = description;
    // The form is filled before the clock starts, so copying a description of megabytes is not
    // counted.
    const auto start = std::chrono::steady_clock::now();
    const MarketplaceDescription converted = convertForMarketplace(form);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // A conversion that gave up early would look fast; one with neither sections nor photos to
    // upload therefore fails.
    EXPECT_FALSE(converted.sections.empty() && converted.photosToUpload.empty());
    return spent.count();
}

// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct HostileCase {
    const char* name;
    std::string description;
};

// Holds no state of its own; a test gets its shape through GetParam().
class HostileInput : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, WithinTenTimesAFlatDescription) {
    const std::string& hostile = GetParam().description;
    // The flat text has exactly the size of the hostile one, so the ratio shows the cost of the
    // shape and not of the length.
    const double flat = secondsToConvert(flatOfSize(hostile.size()));
    const double spent = secondsToConvert(hostile);
    std::cout << GetParam().name << ": " << hostile.size() << " bytes, " << spent << " s, "
              << spent / flat << " × flat\n";
    // A little slack for a busy machine; the super-linear cases took minutes.
    if (!lotrix::test::kAddressSanitizer) {
        // With a flat time of 0.02 s the limit is 0.2 + 0.25 = 0.45 s. The fixed part matters most
        // for small times, where one pause of the machine could exceed ten times flat.
        EXPECT_LE(spent, 10 * flat + 0.25) << GetParam().name;
    }
}

// The nested shapes open elements and never close them, up to a million deep, so recursion by
// level would run out of stack; the text at the bottom leaves something to convert. The colspan
// shapes are small in bytes but claim huge tables: 40000 cells of 1000 columns are 40 million
// columns from about 1 MB, so work must follow the cells written, not the columns claimed.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HostileInput,
    testing::Values(
        HostileCase{"nested_lists", repeated("<ul><li>", 50000) + "tekst"},
        HostileCase{"nested_divs", repeated("<div>", 100000) + "tekst"},
        HostileCase{"nested_bold", repeated("<b>", 1000000) + "tekst"},
        HostileCase{"nested_spans", repeated("<span>", 300000) + "tekst"},
        HostileCase{"bold_around_blocks", repeated("<b><div>x</b>", 100000)},
        HostileCase{"nested_tables", repeated("<table><tr><td>", 50000) + "tekst"},
        HostileCase{"unclosed_items", "<ul>" + repeated("<li>punkt", 100000)},
        HostileCase{"distinct_links", numbered(
                                          [](std::size_t i) {
                                              // Every address is new, so a search through all
                                              // earlier links for each one would grow with the
                                              // square of their number.
                                              return "<a href=\"https://s.example.pl/" +
                                                     std::to_string(i) + "\">x</a> ";
                                          },
                                          80000)},
        HostileCase{"distinct_images", numbered(
                                           [](std::size_t i) {
                                               // Distinct web photos: none can be dropped as a
                                               // repeat, so any list of photos already seen grows
                                               // to 80000.
                                               return "<img src=\"https://i.example.pl/" +
                                                      std::to_string(i) + ".jpg\">";
                                           },
                                           80000)},
        HostileCase{"distinct_local_images", numbered(
                                                 [](std::size_t i) {
                                                     // The same with file addresses, which name photos on
                                                     // a disk instead of on the web.
                                                     return "<img src=\"file:///C:/a/" +
                                                            std::to_string(i) + ".jpg\">";
                                                 },
                                                 80000)},
        HostileCase{"table_rows", "<table>" +
                                      numbered(
                                          [](std::size_t i) {
                                              // Each row has its own label beside the same value,
                                              // so rows cannot be merged as equal.
                                              return "<tr><td>Cecha " + std::to_string(i) +
                                                     "</td><td>wartość</td></tr>";
                                          },
                                          50000) +
                                      "</table>"},
        HostileCase{"wide_colspans", "<table><tr>" +
                                         repeated("<td colspan=\"1000\">x</td>", 40000) +
                                         "</tr><tr><td></td><td>y</td></tr></table>"},
        HostileCase{"nested_wide_tables",
                    repeated("<table><tr><td colspan=\"1000\"></td><td>", 20000) + "tekst"},
        HostileCase{"pictures_in_a_cell",
                    "<table><tr><td>" + numbered(
                                            [](std::size_t i) {
                                                // The span is left open, so each picture lies one
                                                // level deeper than the last, 40000 levels within a
                                                // single cell.
                                                return "<span><img src=\"https://i.example.pl/" +
                                                       std::to_string(i) + ".jpg\">";
                                            },
                                            40000)},
        HostileCase{"lists_in_cells", "<table>" +
                                          repeated("<tr><td>Cecha</td><td><ul><li>a</li><li>b</li>"
                                                   "</ul></td></tr>",
                                                   30000) +
                                          "</table>"}),
    [](const testing::TestParamInfo<HostileCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace lotrix::marketplace
