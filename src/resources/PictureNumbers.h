#pragma once

namespace lotrix::ids {

// The compiled-in pictures, by the numbers of their files in src/resources.
namespace pictures {
inline constexpr int kColourButton = 812;
inline constexpr int kProgramIcon = 822;
inline constexpr int kLeftColumnLayout = 825;
inline constexpr int kRightColumnLayout = 827;
inline constexpr int kRowsLayout = 828;
inline constexpr int kSaveAll = 836;
inline constexpr int kPreview = 839;
inline constexpr int kLoadAll = 840;
inline constexpr int kCreatePage = 842;
inline constexpr int kAboutLogo = 844;
inline constexpr int kLogo = 845;
inline constexpr int kCentreLayout = 847;
inline constexpr int kPopOutMenuLayout = 848;
inline constexpr int kCustomLayout = 851;
} // namespace pictures

} // namespace lotrix::ids
