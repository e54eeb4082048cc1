/*
 * Gives tests their directories, fixture files and byte-exact file access. Scratch directories and
 * fixtures are located through two environment variables; the first has a fallback in the
 * temporary directory, while a missing second one throws.
 */
#include "support/TestDataDir.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace lotrix::test {

namespace fs = std::filesystem;

// The counter is shared by all names: asking for "a" and then "b" gives "a-0" and "b-1". It
// restarts at 0 in each process, so under a fixed root an earlier run may have left the same
// directory, which is why it is removed first.
fs::path freshDataDir(const std::string& name) {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("LOTRIX_TEST_DATA_DIR");
    const fs::path base =
        root != nullptr && *root != '\0'
            ? fs::path(root)
            : fs::temp_directory_path() / ("lotrix-test-" + std::to_string(getpid()));
    fs::path dir = base / (name + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// "/tmp/x" becomes "/tmp/x/", a path already ending in a slash is unchanged, and an empty path
// becomes "/".
std::string appDirOf(const fs::path& dir) {
    std::string text = dir.string();
    if (text.empty() || text.back() != '/') {
        text.push_back('/');
    }
    return text;
}

fs::path sourceFile(const std::string& relativePath) {
    const char* root = std::getenv("LOTRIX_TEST_SOURCE_DIR");
    if (root == nullptr) {
        throw std::runtime_error("LOTRIX_TEST_SOURCE_DIR is not set; run the tests through CTest");
    }
    return fs::path(root) / relativePath;
}

// Counts direct entries without descending, a subdirectory being one entry; a missing directory
// throws.
int entryCount(const fs::path& dir) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) {
        ++count;
    }
    return count;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Empty cells in the middle are kept, but one after a final tab is not: "a\t\tb" gives three cells
// and "a\t" gives one. An empty line gives a row without cells, so callers must check the size
// before indexing.
std::vector<std::vector<std::string>> fixtureTable(const std::string& relativePath) {
    std::istringstream lines(readBytes(sourceFile(relativePath)));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& cells = rows.emplace_back();
        std::istringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '\t');) {
            cells.push_back(cell);
        }
    }
    return rows;
}

} // namespace lotrix::test
