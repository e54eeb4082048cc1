// Projects made to break the program: the page mode and the marketplace
// check refuse each one with a message naming the file and the key, within
// a bounded time and memory.
#include "support/ProgramRun.h"
#include "support/Sanitizer.h"
#include "support/TestDataDir.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lotrix {
namespace {

namespace fs = std::filesystem;

// The two modes that read a project without a window.
struct Mode {
    // Ends the name of each test, where gtest accepts letters, digits and underscores, and also
    // the name of the data directory, so the two modes work in different directories.
    const char* name;
    const char* program;
    // Put before the options that run() adds; the page program needs none, while the other is
    // switched to its check by --marketplace.
    std::vector<std::string> args;
};
const Mode kModes[] = {
    {"page", LOTRIX_PAGE_PROGRAM, {}},
    {"marketplace", LOTRIX_PROGRAM, {"--marketplace"}},
};

// Each TEST_P of this suite runs once per row of kModes, so an expectation that does not look at
// GetParam() has to hold for both programs.
class HostileProject : public testing::TestWithParam<Mode> {
protected:
    static test::ProgramOutcome run(const fs::path& dir, const fs::path& project) {
        std::vector<std::string> args = GetParam().args;
        args.insert(args.end(), {"--data-dir", dir.string(), "--project", project.string()});
        return test::runProgram(GetParam().program, args, dir);
    }
    // Builds the same command line as run(), because the memory figure has to belong to the same
    // refusal; an option added in one belongs in the other.
    static long peakKiB(const fs::path& dir, const fs::path& project) {
        std::vector<std::string> args = GetParam().args;
        args.insert(args.end(), {"--data-dir", dir.string(), "--project", project.string()});
        return test::peakResidentKiB(GetParam().program, args);
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, HostileProject, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<Mode>& param) {
                             return std::string(param.param.name);
                         });

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// `open`, then `piece` numbered from 0 and joined by commas up to `bytes`,
// then `close`.
std::string grown(const std::string& open, const std::function<std::string(std::size_t)>& piece,
                  const std::string& close, std::size_t bytes) {
    std::string text = open;
    text.reserve(bytes + close.size() + 64);
    // The size is checked before each piece, so the text reaches `bytes` and passes it by less
    // than one piece and its comma. The 64 spare bytes reserved above take up that overshoot for
    // the short pieces used here.
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += (i == 0 ? "" : ",") + piece(i);
    }
    return text + close;
}

// The object around the arrays counts as the first level, so 63 nested arrays still fit and the
// 64th is refused.
const std::string kDeep = "listy i obiekty zagnieżdżone głębiej niż 64";

struct Shape {
    const char* name;
    std::string text;
    // Bytes count from 1 and the last one read is named: in {"format":1,"x":1e400} the number
    // takes bytes 17 to 21, hence 21. For the key given twice it is the closing quote of the
    // second key, byte 41.
    std::string where; // "bajt N, klucz „K”"
    std::string reason;
};

TEST_P(HostileProject, IsRefusedNamingTheFileAndTheKey) {
    const fs::path dir = test::freshDataDir(std::string("hostile-project-") + GetParam().name);
    // The text before the brackets is 16 bytes long with "x" and 26 with "marketplace", so the
    // 64th bracket is byte 80 or 90. The first array is the value of the key itself, which leaves
    // 63 steps of [0] in the path.
    const std::vector<Shape> shapes = {
        {"a number too large for a double", R"({"format":1,"x":1e400})", "bajt 21, klucz „x”",
         "liczba jest za duża"},
        {"80,000 nested arrays in an unknown key",
         R"({"format":1,"x":)" + repeated("[", 80000) + repeated("]", 80000) + "}",
         "bajt 80, klucz „x" + repeated("[0]", 63) + "”", kDeep},
        {"100,000 nested arrays as the description",
         R"({"format":1,"marketplace":)" + repeated("[", 100000) + repeated("]", 100000) + "}",
         "bajt 90, klucz „marketplace" + repeated("[0]", 63) + "”", kDeep},
        {"a key given twice", R"({"format":1,"mainHeader":"a","mainHeader":"b"})",
         "bajt 41, klucz „mainHeader”", "klucz występuje w obiekcie więcej niż raz"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const fs::path project = dir / "wrogi.lotrix";
        test::writeBytes(project, shape.text);
        const test::ProgramOutcome outcome = run(dir, project);
        EXPECT_EQ(outcome.exitCode, 1);
        // Compared whole, so a second message or a stray line fails the test as well.
        EXPECT_EQ(outcome.err, "Błąd: To nie jest plik projektu: " + project.string() + " (" +
                                   shape.where + ": " + shape.reason + ")\n");
    }
}

TEST_P(HostileProject, DescriptionThatIsNoObjectIsNamed) {
    const fs::path dir = test::freshDataDir(std::string("hostile-description-") + GetParam().name);
    const fs::path project = dir / "opis.lotrix";
    // Well-formed JSON with one value of the wrong type: the message takes another form, with the
    // key but no byte.
    test::writeBytes(project, R"({"format":1,"marketplace":"x"})");
    const test::ProgramOutcome outcome = run(dir, project);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "Błąd: Błędna wartość w pliku projektu: " + project.string() +
                               " (klucz „marketplace”: oczekiwano obiektu JSON)\n");
}

TEST_P(HostileProject, FormatBeyondALongLongIsANewerFormat) {
    const fs::path dir = test::freshDataDir(std::string("newer-format-") + GetParam().name);
    const fs::path project = dir / "nowszy.lotrix";
    // The format is 2 to the 63rd, one more than a signed 64-bit integer holds.
    test::writeBytes(project, R"({"format":9223372036854775808,"mainHeader":"Rower"})");
    const test::ProgramOutcome outcome = run(dir, project);
    EXPECT_EQ(outcome.err.find("format"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.exitCode, -1);
    if (std::string(GetParam().name) == "page") {
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("Rower"), std::string::npos);
    }
}

TEST_P(HostileProject, ManyDistinctKeysAreRefusedQuickly) {
    const fs::path dir = test::freshDataDir(std::string("many-keys-") + GetParam().name);
    const fs::path project = dir / "klucze.lotrix";
    std::string text = R"({"format":1)";
    // Makes about 1.09 MB of flat JSON without a repeated key, so neither depth nor a duplicate
    // gives a reason to refuse it.
    for (int i = 0; i < 100000; ++i) {
        text += ",\"k" + std::to_string(i) + "\":0";
    }
    test::writeBytes(project, text + "}");
    const auto start = std::chrono::steady_clock::now();
    const test::ProgramOutcome outcome = run(dir, project);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(outcome.exitCode, 1);
    // The number of the byte and the rest of the key stay open, so the test does not depend on
    // where exactly the limit is met.
    const std::string opening = "Błąd: To nie jest plik projektu: " + project.string() + " (bajt ";
    EXPECT_EQ(outcome.err.substr(0, opening.size()), opening) << outcome.err;
    EXPECT_NE(outcome.err.find(", klucz „k"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(": dane zajęłyby w pamięci ponad "), std::string::npos)
        << outcome.err;
    EXPECT_LT(took, std::chrono::seconds(3));
}

// The peak of refusing a project of N bytes stays under 4×N above the
// program's base, measured on a small project.
TEST_P(HostileProject, MemoryStaysInProportionToTheFile) {
    // The sanitizer's shadow memory and delayed frees add to the resident size, which would spoil
    // the comparison.
    if (test::kAddressSanitizer) {
        GTEST_SKIP() << "memory bounds are measured without the address sanitizer";
    }
    const fs::path dir = test::freshDataDir(std::string("hostile-memory-") + GetParam().name);
    const fs::path small = dir / "maly.lotrix";
    test::writeBytes(small, R"({"format":1,"mainHeader":"Rower"})");
    const long base = peakKiB(dir, small);
    // Without a positive base the differences below would mean nothing, so the test stops here.
    ASSERT_GT(base, 0);
    constexpr std::size_t kBytes = std::size_t{16} << 20U;
    // With its comma an empty array is 3 bytes of text but a whole value once parsed, so 16 MiB
    // holds over five million of them.
    const auto empty = [](std::size_t) { return std::string("[]"); };
    const std::vector<std::pair<const char*, std::string>> shapes = {
        {"empty arrays in an unknown key", grown(R"({"format":1,"x":[)", empty, "]}", kBytes)},
        {"empty arrays as sections",
         grown(R"({"format":1,"marketplace":{"sections":[)", empty, "]}}", kBytes)},
        {"distinct keys",
         grown(R"({"format":1,)", [](std::size_t i) { return "\"k" + std::to_string(i) + "\":{}"; },
               "}", kBytes)},
    };
    for (const auto& [name, text] : shapes) {
        SCOPED_TRACE(name);
        const fs::path project = dir / "duzy.lotrix";
        test::writeBytes(project, text);
        const long peak = peakKiB(dir, project);
        const auto fileKiB = static_cast<long>(text.size() / 1024);
        std::printf("%-32s peak %ld KiB, base %ld KiB, file %ld KiB\n", name, peak, base, fileKiB);
        EXPECT_GT(peak, 0);
        // For these files of 16384 KiB the bound is 65536 KiB above the base. The check for a
        // positive peak matters because a zero would pass this one.
        EXPECT_LE(peak - base, 4 * fileKiB);
    }
}

} // namespace
} // namespace lotrix
