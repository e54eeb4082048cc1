// The icon and the version information that Explorer shows for each program
// file, read back from the built files as Windows reads them.
#include "ProgramInfo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace lotrix {
namespace {

// The paths and the version are ASCII.
std::wstring wide(std::string_view text) {
    return std::wstring(text.begin(), text.end());
}

std::vector<BYTE> versionBlock(const std::wstring& file) {
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &unused);
    std::vector<BYTE> block(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
        block.clear();
    }
    return block;
}

// A text of the Polish, Windows-1250 string table the resource script writes.
std::wstring versionText(std::vector<BYTE>& block, const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\041504E2\\" + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) {
        return {};
    }
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

class WindowsResources : public testing::TestWithParam<const char*> {};

TEST_P(WindowsResources, VersionAndIcon) {
    const std::wstring file = wide(GetParam());
    std::vector<BYTE> block = versionBlock(file);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(versionText(block, L"ProductName"), L"Lotrix");
    EXPECT_EQ(versionText(block, L"ProductVersion"), wide(programVersion));
    EXPECT_EQ(versionText(block, L"FileVersion"), wide(programVersion));
    const std::wstring name = versionText(block, L"OriginalFilename");
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(file.ends_with(L"/" + name)) << std::string(name.begin(), name.end());

    // The numeric version, as "major.minor.patch.0".
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(numbers, programVersion);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 0);

    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    // 14 is RT_GROUP_ICON, written here as the wide call takes it.
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)), nullptr)
        << "no icon group";
    FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowsResources,
                         testing::Values(LOTRIX_PROGRAM, LOTRIX_PAGE_PROGRAM));

} // namespace
} // namespace lotrix
