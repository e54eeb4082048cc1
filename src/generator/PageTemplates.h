#pragma once

// Templates of the page assembly around the head, banner and layout.
// Each template is quoted exactly as the page needs it: printf-style, "%%"
// gives one "%"; those marked verbatim are appended without formatting.

#include <string_view>

namespace lotrix::templates {

// clang-format off
inline constexpr std::string_view kEmptyHeaderText = "Pole \"Nagłówek główny\" nie może być puste!";

inline constexpr std::string_view kEmptyHeaderCaption = "Informacja";

// Filled with the message escaped for a script string literal.
inline constexpr std::string_view kRightClickScript = "<SCRIPT language=JavaScript> function click() { if (event.button==2) { alert('%s') } } document.onmousedown=click </SCRIPT>";

// Verbatim; opens and closes the pop-out menus.
inline constexpr std::string_view kMenuDisplayScript = " <head> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> function display(us, ile) { if (document.getElementById) document.getElementById(us).style.display = ile; else if (document.all) document.all[us].style.display = ile; } </SCRIPT> </head> ";

// Verbatim; the gallery placeholder in a division hidden at once.
inline constexpr std::string_view kHiddenGallery = "<SCRIPT>function display(id, co){if (document.getElementById) document.getElementById(id).style.display = co;  else if (document.all) document.all[id].style.display = co;}</SCRIPT><DIV ID=\"gg\"><GALERIA></DIV><SCRIPT>display('gg','none');</SCRIPT>";

// The value is quoted so that several words stay one value.
inline constexpr std::string_view kKeywordsMeta = " <META NAME=\"Keywords\" CONTENT=\"%s\"> ";

// Verbatim; the banner row closes this table.
inline constexpr std::string_view kBannerTableOpen = " <table cellpadding=0 cellspacing=0 align=center width=\"97%\"> <tr> <td height=\"77\"> </td> </tr>";

// Verbatim; a 50-pixel gap before or after the panel.
inline constexpr std::string_view kPanelSpacer = "<table height=50><tr><td height=50>&nbsp</td></tr></table>";
// clang-format on

} // namespace lotrix::templates
