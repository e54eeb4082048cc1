#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lotrix::test {

// A new, empty directory for one test, below the test's own data directory
// (LOTRIX_TEST_DATA_DIR, set by CTest) or the system's temporary directory.
std::filesystem::path freshDataDir(const std::string& name);

// m_appDir form of a directory: the path with a trailing "/".
std::string appDirOf(const std::filesystem::path& dir);

// Fixture files kept in the source tree below tests/.
std::filesystem::path sourceFile(const std::string& relativePath);

// The rows of a tab-separated fixture kept in the source tree below tests/,
// each split into its cells.
std::vector<std::vector<std::string>> fixtureTable(const std::string& relativePath);

// How many entries a directory holds: what a write left behind.
int entryCount(const std::filesystem::path& dir);

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

} // namespace lotrix::test
