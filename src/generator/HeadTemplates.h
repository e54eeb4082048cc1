/*
 * Supplies the markup and style text from which the top of the page is formatted: colours, page
 * transitions, background and banner. Most slots are filled by position, so the order of a
 * template's slots is part of its contract with the code that formats it; the class sheet is
 * filled by name instead. Some texts are pieces meant to stand inside a style rule, others are
 * complete elements.
 */
#pragma once

// Templates of the style sheets, transitions, background and banner.
// Each template is quoted exactly as the page needs it: printf-style, "%%"
// gives one "%"; the class sheet names its values, "%{text}" for the table
// text colour; those marked verbatim are appended without formatting.

#include <string_view>

namespace lotrix::templates {

// clang-format off
inline constexpr std::string_view kGradientFilter = "filter: progid:DXImageTransform.Microsoft.Gradient(startColorstr=%s, endColorstr=%s, GradientType=1);";

// Takes one colour, the start; the end colour is fixed, unlike in the two-slot filter above.
inline constexpr std::string_view kFooterGradient = "filter: progid:DXImageTransform.Microsoft.Gradient(startColorstr=%s, endColorstr=#FFCC00, GradientType=1);";

// Seven colours in the order face, highlight, shadow, 3D light, arrow, track, dark shadow. Swapped
// arguments still format, but colour the wrong part.
inline constexpr std::string_view kScrollbarColours = ";SCROLLBAR-FACE-COLOR: %s; SCROLLBAR-HIGHLIGHT-COLOR: %s; SCROLLBAR-SHADOW-COLOR: %s; SCROLLBAR-3DLIGHT-COLOR: %s; SCROLLBAR-ARROW-COLOR: %s; SCROLLBAR-TRACK-COLOR: %s; SCROLLBAR-DARKSHADOW-COLOR: %s; ";

// Names are used because one value recurs in many rules. The gradient, scrollbar and footer
// gradient slots stand where whole declarations go, so an empty value still leaves a valid rule.
inline constexpr std::string_view kClassSheet = "<STYLE> .form {border: #5e5eae 1px solid; background-color: ; border: 1px solid;} .nocolor-link9 {color: #ffffff;} .table_info {color: %{text}; background-color: %{fill}; border: %{border} 1px solid; %{gradient}} .li_mini {color: %{text};} .white {color: %{text}; background-color: %{fill}; %{gradient}} .headcolor-f {color: %{header}; background-color: %{border}; border : 1px solid;} .small {color: %{text};} .td-img {background-color:;} .navbar-background {background-color: %{border}; border: %{border} 1px solid; %{gradient}} .menu {color: ; text-decoration: none;} .small-bold {color: %{border};} .smaller {color: ;} .bold10 {color: %{text};} .normal10 {color: %{border};} .it-main {color: %{header}; background-color: %{border}; border: %{border} 1px solid;} .it-td {color: %{text}; background-color: %{fill} ; border: ; %{gradient}} .it-td-r {color: %{text}; background-color: %{fill}; border: ;} .item-page {color: %{header}; background-color: %{border};} .bid-info-vdot {background-color: %{border};} .form-submit {color: %{text}; background-color: %{fill}; border: %{border} 1px solid;} .nocolor-ltb-f {border: %{background} 0px solid;} BODY {color: ; background-color: %{background}; border: 1px solid; %{scrollbars}} .header-background {background-color: #FFCC00;} A:VISITED {color:%{visitedLink};} .header-td-img {background-color: %{background};} A:LINK {color: %{activeLink};} .footer-background2 {background-color: white;} .darkblue {background-color: ;} .bid-win {color: %{header}; background-color: %{border}} .bid-info-hdot {background-color: %{border};} .footer-background {   background-color: %{border}; %{footerGradient} } bid-hist {color: %{text}; border: %{border} 1px solid; background-color: %{fill}}</style> ";

// Five colours: link, visited, active, hover text, hover background.
inline constexpr std::string_view kLinkSheet = " <STYLE TYPE=\"text/css\"> P  {}  H1  {}  H2  {}  H3  {}  A  { color : %s; text-decoration : underline; }  A:Visited  { color : %s; text-decoration : underline; }  A:Active  { color : %s; text-decoration : underline; }  A:Hover  { color : %s; text-decoration : none; background : %s; }  BODY  {} </STYLE> ";

inline constexpr std::string_view kBlendTransTag = "<meta http-equiv=\"%s\" content=\"blendTrans(Duration=%s)\">";

// The effect number comes last here, while TransitionTag takes effectIndex before the duration.
inline constexpr std::string_view kRevealTransTag = "<meta http-equiv=\"%s\" content=\"revealTrans(Duration=%s,Transition=%d)\">";

inline constexpr std::string_view kOwnBackground = " <body background=\"%s\">";

// The number becomes part of a file name: 3 asks for "t3.gif".
inline constexpr std::string_view kObjectsBackground = "<script src=\"%s/obiekty.php?t=t%d.gif\"></script>";

// Same script as for the background, but the parameter is "b" and 3 asks for "a3.swf".
inline constexpr std::string_view kObjectsBanner = "<script src=\"%s/obiekty.php?b=a%d.swf\"></script>";

inline constexpr std::string_view kImageBanner = "<img src=\"%s\">";

// The size is fixed at 550 by 130, whatever the film's own size.
inline constexpr std::string_view kFlashBanner = " <OBJECT> <EMBED src=\"%s\" quality=high  WIDTH=550 HEIGHT=130> </EMBED> </OBJECT> ";

inline constexpr std::string_view kBannerFormatMessage = "Błędny format pliku bannera. Obsługiwane formaty: gif, jpg, bmp, swf.";

// Ends the table that kBannerTableOpen starts; without this row the later blocks would fall inside
// that table.
inline constexpr std::string_view kBannerRow = " <tr> <td height=\"77\"> <p align=\"center\"> %s </td> </tr> <tr> <td height=\"77\"> </td> </tr> </table> ";
// clang-format on

} // namespace lotrix::templates
