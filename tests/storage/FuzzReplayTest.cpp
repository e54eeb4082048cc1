// Runs one fuzz target over the fixture files and a few inputs made here,
// so the normal build checks the readers' properties without libFuzzer.
#include "support/TestDataDir.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// C linkage gives the unmangled name that libFuzzer calls, so the signature must stay as libFuzzer
// defines it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace lotrix {
namespace {

void runTarget(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

TEST(FuzzReplay, FixtureFiles) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(test::sourceFile("storage/fixtures"))) {
        SCOPED_TRACE(entry.path().string());
        runTarget(test::readBytes(entry.path()));
        ++files;
    }
    // A directory without files would run the target on nothing and still pass.
    EXPECT_GT(files, 0);
}

#ifdef LOTRIX_FUZZ_SEEDS
TEST(FuzzReplay, SeedFiles) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LOTRIX_FUZZ_SEEDS)) {
        SCOPED_TRACE(entry.path().string());
        runTarget(test::readBytes(entry.path()));
        ++files;
    }
    EXPECT_GT(files, 0);
}
#endif

TEST(FuzzReplay, MadeInputs) {
    std::string allBytes;
    for (int b = 0; b < 256; ++b) {
        // Where char is signed, values from 128 up turn negative, but runTarget hands over the
        // same bytes, so the target sees 0 to 255.
        allBytes.push_back(static_cast<char>(b));
    }
    std::string manyLines;
    for (int i = 0; i < 3000; ++i) {
        // The remainder picks the line, so 3000 rounds give 1000 of each kind and mix three line
        // endings.
        manyLines += (i % 3 == 0 ? "TRUE\r\n" : i % 3 == 1 ? "%%\r\r\n" : "\n");
    }
    for (const std::string& input :
         {std::string(), allBytes, manyLines, std::string(200000, 'x'), std::string("\r\n\r\n\r"),
          std::string(70, '#'), std::string(70, '#') + "\n"}) {
        // The first input is empty, so the target must also accept size 0.
        runTarget(input);
    }
}

} // namespace
} // namespace lotrix
