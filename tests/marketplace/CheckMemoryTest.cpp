// Peak memory of the check on large files, through the program itself. A
// suite of its own: the peak of a child is the largest of all children a
// process has had, so each run is made from a fresh child of its own.
#include "description/FindingCap.h"
#include "support/ProgramRun.h"
#include "support/Sanitizer.h"
#include "support/TestDataDir.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lotrix::marketplace {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileBytes = std::size_t{60} << 20;
// The goal is 4× the file above the program's base; asserted with room, as
// the JSON library's lexer keeps its own copy of the bytes between two
// strings, and a vector of sections grows by doubling.
constexpr double kMostPeakOverBase = 6.0;

// One run of the program in a fresh child: its exit code, the lines it
// wrote to standard error and its peak resident memory in KiB (-1 when the
// child did not tell).
struct Measured {
    int exitCode = -1;
    std::size_t errLines = 0;
    long peakKib = -1;
};

Measured measuredRun(const std::vector<std::string>& args, const fs::path& scratch) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const test::ProgramOutcome run = test::runProgram(LOTRIX_PROGRAM, args, scratch);
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const Measured measured{
            run.exitCode,
            static_cast<std::size_t>(std::count(run.err.begin(), run.err.end(), '\n')),
            usage.ru_maxrss};
        const bool written = write(pipeEnds[1], &measured, sizeof measured) == sizeof measured;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    Measured measured;
    if (read(pipeEnds[0], &measured, sizeof measured) != sizeof measured) {
        measured = {};
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return measured;
}

// The peak of `lotrix --check FILE`, which finds an error in each file here;
// -1 when it did not run to its end.
long peakKibOfCheck(const fs::path& file) {
    const Measured run = measuredRun({"--check", file.string()}, file.parent_path());
    return run.exitCode == 1 ? run.peakKib : -1;
}

// `open`, then `piece` and commas to about `bytes`, then `close`.
void writeRepeated(const fs::path& file, const std::string& open, const std::string& piece,
                   const std::string& close, std::size_t bytes = kFileBytes) {
    std::string text = open;
    text.reserve(bytes + close.size());
    text += piece;
    while (text.size() < bytes) {
        text += ',';
        text += piece;
    }
    test::writeBytes(file, text + close);
}

struct Shape {
    const char* name;
    std::string open, piece, close;
};

TEST(CheckMemory, SixtyMegabytesOfEmptyArrays) {
    if (test::kAddressSanitizer) {
        GTEST_SKIP() << "memory bounds are measured without the address sanitizer";
    }
    const fs::path dir = test::freshDataDir("marketplace-check-memory");
    const fs::path small = dir / "small.json";
    test::writeBytes(small, R"({"sections": [{"items": []}]})");
    const long base = peakKibOfCheck(small);
    ASSERT_GT(base, 0);
    const std::vector<Shape> shapes = {
        {"an array of empty arrays", "[", "[]", "]"},
        {"sections of empty arrays", R"({"sections": [)", "[]", "]}"},
        {"sections of empty item lists", R"({"description": {"sections": [)", R"({"items":[]})",
         "]}}"},
        {"images of empty arrays", R"({"description": {"sections": []}, "images": [)", "[]", "]}"},
        {"a syntax error at the end", "[", "[]", "]]"},
    };
    for (const Shape& shape : shapes) {
        const fs::path file = dir / "large.json";
        writeRepeated(file, shape.open, shape.piece, shape.close);
        const auto fileKib = static_cast<double>(fs::file_size(file)) / 1024;
        const long peak = peakKibOfCheck(file);
        fs::remove(file);
        ASSERT_GT(peak, 0) << shape.name;
        const double ratio = static_cast<double>(peak - base) / fileKib;
        std::printf("%-30s peak %ld KiB, base %ld KiB, file %.0f KiB: %.2f× above the base\n",
                    shape.name, peak, base, fileKib, ratio);
        EXPECT_LE(ratio, kMostPeakOverBase) << shape.name;
    }
}

// A project whose stored description is 16 MiB of empty sections: refused,
// said in a few lines, no export written, memory in proportion to the file.
TEST(CheckMemory, SixteenMegabytesOfEmptySectionsInAProject) {
    if (test::kAddressSanitizer) {
        GTEST_SKIP() << "memory bounds are measured without the address sanitizer";
    }
    const fs::path dir = test::freshDataDir("marketplace-project-memory");
    const fs::path exported = dir / "opis.json";
    const auto runOn = [&](const fs::path& project) {
        return measuredRun(
            {"--marketplace", "--project", project.string(), "--output", exported.string()}, dir);
    };
    const std::string open =
        R"({"format": 1, "mainHeader": "Rower", "marketplace": {"sections": [)";
    const fs::path small = dir / "maly.lotrix";
    test::writeBytes(small,
                     open + R"({"items": [{"type": "TEXT", "content": "<p>Rower</p>"}]}]}})");
    const Measured base = runOn(small);
    ASSERT_GT(base.peakKib, 0);
    ASSERT_TRUE(fs::exists(exported)) << "the small project is exported";
    fs::remove(exported);

    const fs::path large = dir / "duzy.lotrix";
    constexpr std::size_t kProjectBytes = std::size_t{16} << 20;
    writeRepeated(large, open, R"({"items":[]})", "]}}", kProjectBytes);
    const auto fileKib = static_cast<double>(fs::file_size(large)) / 1024;
    const Measured run = runOn(large);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_GE(run.errLines, 1U);
    EXPECT_LE(run.errLines, kMaxFindings + 1);
    EXPECT_FALSE(fs::exists(exported)) << "a refused description is not exported";
    ASSERT_GT(run.peakKib, 0);
    const double ratio = static_cast<double>(run.peakKib - base.peakKib) / fileKib;
    std::printf("project of empty sections: peak %ld KiB, base %ld KiB, file %.0f KiB: %.2f× "
                "above the base\n",
                run.peakKib, base.peakKib, fileKib, ratio);
    EXPECT_LE(ratio, 4.0);
}

} // namespace
} // namespace lotrix::marketplace
