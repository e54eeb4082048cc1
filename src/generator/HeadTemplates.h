#pragma once

// Templates of the style sheets, transitions, background and banner.
// Each template is quoted exactly as the page needs it: printf-style, "%%"
// gives one "%"; those marked verbatim are appended without formatting.

#include <string_view>

namespace lotrix::templates {

// clang-format off
inline constexpr std::string_view kGradientFilter = "filter: progid:DXImageTransform.Microsoft.Gradient(startColorstr=%s, endColorstr=%s, GradientType=1);";

inline constexpr std::string_view kFooterGradient = "filter: progid:DXImageTransform.Microsoft.Gradient(startColorstr=%s, endColorstr=#FFCC00, GradientType=1);";

inline constexpr std::string_view kScrollbarColours = ";SCROLLBAR-FACE-COLOR: %s; SCROLLBAR-HIGHLIGHT-COLOR: %s; SCROLLBAR-SHADOW-COLOR: %s; SCROLLBAR-3DLIGHT-COLOR: %s; SCROLLBAR-ARROW-COLOR: %s; SCROLLBAR-TRACK-COLOR: %s; SCROLLBAR-DARKSHADOW-COLOR: %s; ";

inline constexpr std::string_view kClassSheet = "<STYLE> .form {border: #5e5eae 1px solid; background-color: ; border: 1px solid;} .nocolor-link9 {color: #ffffff;} .table_info {color: %s; background-color: %s; border: %s 1px solid; %s} .li_mini {color: %s;} .white {color: %s; background-color: %s; %s} .headcolor-f {color: %s; background-color: %s; border : 1px solid;} .small {color: %s;} .td-img {background-color:;} .navbar-background {background-color: %s; border: %s 1px solid; %s} .menu {color: ; text-decoration: none;} .small-bold {color: %s;} .smaller {color: ;} .bold10 {color: %s;} .normal10 {color: %s;} .it-main {color: %s; background-color: %s; border: %s 1px solid;} .it-td {color: %s; background-color: %s ; border: ; %s} .it-td-r {color: %s; background-color: %s; border: ;} .item-page {color: %s; background-color: %s;} .bid-info-vdot {background-color: %s;} .form-submit {color: %s; background-color: %s; border: %s 1px solid;} .nocolor-ltb-f {border: %s 0px solid;} BODY {color: ; background-color: %s; border: 1px solid; %s} .header-background {background-color: #FFCC00;} A:VISITED {color:%s;} .header-td-img {background-color: %s;} A:LINK {color: %s;} .footer-background2 {background-color: white;} .darkblue {background-color: ;} .bid-win {color: %s; background-color: %s} .bid-info-hdot {background-color: %s;} .footer-background {   background-color: %s; %s } bid-hist {color: %s; border: %s 1px solid; background-color: %s}</style> ";

inline constexpr std::string_view kLinkSheet = " <STYLE TYPE=\"text/css\"> P  {}  H1  {}  H2  {}  H3  {}  A  { color : %s; text-decoration : underline; }  A:Visited  { color : %s; text-decoration : underline; }  A:Active  { color : %s; text-decoration : underline; }  A:Hover  { color : %s; text-decoration : none; background : %s; }  BODY  {} </STYLE> ";

inline constexpr std::string_view kBlendTransTag = "<meta http-equiv=\"%s\" content=\"blendTrans(Duration=%s)\">";

inline constexpr std::string_view kRevealTransTag = "<meta http-equiv=\"%s\" content=\"revealTrans(Duration=%s,Transition=%d)\">";

inline constexpr std::string_view kOwnBackground = " <body background=\"%s\">";

inline constexpr std::string_view kObjectsBackground = "<script src=%s/obiekty.php?t=t%d.gif></script>";

inline constexpr std::string_view kObjectsBanner = "<script src=%s/obiekty.php?b=a%d.swf></script>";

inline constexpr std::string_view kImageBanner = "<img src=\"%s\">";

inline constexpr std::string_view kFlashBanner = " <OBJECT> <EMBED src=\"%s\" quality=high  WIDTH=550 HEIGHT=130> </EMBED> </OBJECT> ";

inline constexpr std::string_view kBannerFormatMessage = "Błędny format pliku bannera. Obsługiwane formaty: gif, jpg, bmp, swf.";

inline constexpr std::string_view kBannerRow = " <tr> <td height=\"77\"> <p align=\"center\"> %s </td> </tr> <tr> <td height=\"77\"> </td> </tr> </table> ";
// clang-format on

} // namespace lotrix::templates
