// Peak memory of the check on large files, through the program itself. A
// suite of its own: the peak of a child is the largest of all children a
// process has had, so each run is made from a fresh child of its own.
#include "support/ProgramRun.h"
#include "support/Sanitizer.h"
#include "support/TestDataDir.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lotrix::marketplace {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileBytes = std::size_t{60} << 20;
// The goal is 4× the file above the program's base; asserted with room, as
// the JSON library's lexer keeps its own copy of the bytes between two
// strings, and a vector of sections grows by doubling.
constexpr double kMostPeakOverBase = 6.0;

// The peak resident memory in KiB of `lotrix --check FILE`, which finds an
// error in each file here; -1 when it did not run to its end.
long peakKibOfCheck(const fs::path& file) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const test::ProgramOutcome run =
            test::runProgram(LOTRIX_PROGRAM, {"--check", file.string()}, file.parent_path());
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const long peak = run.exitCode == 1 ? usage.ru_maxrss : -1;
        const bool written = write(pipeEnds[1], &peak, sizeof peak) == sizeof peak;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    long peak = -1;
    if (read(pipeEnds[0], &peak, sizeof peak) != sizeof peak) {
        peak = -1;
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return peak;
}

// `open`, then `piece` and commas to about kFileBytes, then `close`.
void writeRepeated(const fs::path& file, const std::string& open, const std::string& piece,
                   const std::string& close) {
    std::string text = open;
    text.reserve(kFileBytes + close.size());
    text += piece;
    while (text.size() < kFileBytes) {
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

} // namespace
} // namespace lotrix::marketplace
