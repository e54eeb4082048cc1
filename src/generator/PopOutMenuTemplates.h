/*
 * Holds the markup of the pop-out menus and of the tables that set one to five of them in a row.
 * Each menu is a heading over a division with its own id, "m0" to "m4"; mouse events on the outer
 * table show and hide that division through display(). The ids belong to the menu and not to its
 * position, so they stay unique when some menus are left out. Optional lines are formatted first,
 * then placed in a menu, which in turn is placed in a row.
 */
#pragma once

// Templates of the pop-out menu layout.
// Each template is quoted exactly as the page needs it: printf-style, "%%"
// gives one "%"; those marked verbatim are appended without formatting.

#include "generator/FixedText.h"
#include "generator/GeneratorSettings.h"

#include <string_view>

namespace lotrix::templates {

// clang-format off
inline constexpr std::string_view kMenuTopSpacer = " <table cellpadding=0 cellspacing=0 align=center width=97%% height=80><tr><td height=40>&nbsp;</td></tr></table>";

// Slots: frame colour, heading background, heading text, body fill, then the seller number four
// times, once for each link. The closing script hides the division only after it has been written,
// because display() must find it by id; without scripts the menu simply stays open. The site
// address is joined in at compile time and becomes part of the template, so a percent sign in it
// would have to be doubled.
inline constexpr auto kSellerMenu = joinText(" <TABLE WIDTH=100%% BORDER=1 CELLSPACING=0 CELLPADDING=0 bordercolor=%s onmouseover=\"display('m0','block')\" onmouseout=\"display('m0','none')\"> <TR> <TD> <TABLE BGCOLOR=\"navy\" WIDTH=\"100%%\" BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR> <TD ALIGN=\"center\" style=\"padding: 2px; cursor: default\" valign=center align=center bgcolor=%s> <FONT face=Arial size=2 COLOR=%s> <B>O sprzedającym</B> </FONT> </A> </TABLE> <DIV ID=\"m0\"> <TABLE BGCOLOR=%s WIDTH=100%% BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR> <TD style=\"padding: 5px\" align=center valign=center> <font face=Arial size=2> <BR> <A HREF=\"", AuctionSiteAddress, "/my_page.php?uid=%d\">Informacja \"o mnie\"</A> <BR> <BR> <A HREF=\"", AuctionSiteAddress, "/show_user_auctions.php?uid=%d\">Inne moje aukcje</A> <BR> <BR> <A HREF=\"", AuctionSiteAddress, "/my_favourites_change.php?add_me=%d&type=fav_sellers&option=add_user\">Dodaj do ulubionych</A> <BR> <BR> <A HREF=\"", AuctionSiteAddress, "/show_user.php?uid=%d\">Komentarze</A> <BR> <BR> </font> </TABLE> </DIV> </TABLE> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> display('m0','none'); </SCRIPT> ");

// Ends with two breaks of its own, so that leaving the line out leaves no gap in the menu.
inline constexpr auto kMenuAskLine = joinText(" <A HREF=\"", AuctionSiteAddress, "/email_to_user.php?uid=%d\">Zadaj pytanie sprzedającemu</A> <BR> <BR> ");

// Both slots take the same number, first for the messenger link, then for the picture showing the
// status.
inline constexpr auto kMenuGgLine = joinText(" <A HREF=\"gg:%s\">Gadu-Gadu</A> <img style=\"width: 16px; height: 16px;\" alt=\"\" src=\"", MessengerStatusAddress, "/users/status.asp?id=%s&amp;styl=1\"> <BR> <BR> ");

inline constexpr std::string_view kMenuPhoneLine = " Tel. %s<BR> <BR> ";

// Slots: the four colours as in the seller menu, then the body text colour, then the question,
// messenger and phone lines. Each of these three may be empty. The id "m1" occurs four times in
// the text, and all four must agree.
inline constexpr std::string_view kContactMenu = " <TABLE WIDTH=100%% BORDER=1 CELLSPACING=0 CELLPADDING=0 bordercolor=%s onmouseover=\"display('m1','block')\" onmouseout=\"display('m1','none')\"> <TR> <TD> <TABLE BGCOLOR=\"navy\" WIDTH=\"100%%\" BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR> <TD ALIGN=\"center\" style=\"padding: 2px; cursor: default\" bgcolor=%s> <FONT COLOR=%s face=Arial size=2> <B>Kontakt</B> </FONT> </A> </TABLE> <DIV ID=\"m1\"> <TABLE BGCOLOR=%s WIDTH=100%% BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR> <TD style=\"padding: 5px\" align=center valign=center> <font face=Arial size=2 color=%s> <BR>%s %s %s</font> </TABLE> </DIV> </TABLE> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> display('m1','none'); </SCRIPT> ";

// Five colours as in the contact menu, then the account block as one ready text.
inline constexpr std::string_view kAccountMenu = " <TABLE WIDTH=100%% BORDER=1 CELLSPACING=0 CELLPADDING=0 bordercolor=%s onmouseover=\"display('m2','block')\" onmouseout=\"display('m2','none')\"> <TR><TD> <TABLE BGCOLOR=\"navy\" WIDTH=\"100%%\" BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR><TD ALIGN=\"center\" style=\"padding: 2px; cursor: default\" bgcolor=%s><FONT COLOR=%s face=Arial size=2><B>Numer konta</B></FONT></A> </TABLE> <DIV ID=\"m2\"> <TABLE BGCOLOR=%s WIDTH=100%% BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR><TD style=\"padding: 5px\" align=center valign=center><font face=Arial size=2 color=%s> <BR>%s<BR><BR> </font> </TABLE> </DIV> </TABLE> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> display('m2','none'); </SCRIPT> ";

// The same slots as the account menu, with the terms in the last one. The breaks around the text
// are part of the template, as the terms bring none from the layout builder.
inline constexpr std::string_view kTermsMenu = " <TABLE WIDTH=100%% BORDER=1 CELLSPACING=0 CELLPADDING=0 bordercolor=%s onmouseover=\"display('m3','block')\" onmouseout=\"display('m3','none')\"> <TR><TD> <TABLE BGCOLOR=\"navy\" WIDTH=\"100%%\" BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR><TD ALIGN=\"center\" style=\"padding: 2px; cursor: default\" bgcolor=%s><FONT COLOR=%s face=Arial size=2><B>Regulamin</B></FONT></A> </TABLE> <DIV ID=\"m3\"> <TABLE BGCOLOR=%s WIDTH=100%% BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR><TD style=\"padding: 5px\" align=center valign=center><font face=Arial size=2 color=%s> <BR>%s<BR><BR> </font> </TABLE> </DIV> </TABLE> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> display('m3','none'); </SCRIPT> ";

// One shipping entry with the blank line after it; used up to four times in the menu below.
inline constexpr std::string_view kMenuShippingLine = "%s<BR> <BR> ";

// Nine slots: the five colours, then the four shipping lines in order, any of which may be empty.
inline constexpr std::string_view kShippingMenu = " <TABLE WIDTH=100%% BORDER=1 CELLSPACING=0 CELLPADDING=0 bordercolor=%s onmouseover=\"display('m4','block')\" onmouseout=\"display('m4','none')\"> <TR> <TD> <TABLE BGCOLOR=\"navy\" WIDTH=\"100%%\" BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR> <TD ALIGN=\"center\" style=\"padding: 2px; cursor: default\" bgcolor=%s> <FONT COLOR=%s face=Arial size=2> <B>Koszty wysyłki</B> </FONT> </A> </TABLE> <DIV ID=\"m4\"> <TABLE BGCOLOR=%s WIDTH=100%% BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"> <TR> <TD style=\"padding: 5px\" align=center valign=center> <font face=Arial size=2 color=%s> <BR>%s %s %s %s</font> </TABLE> </DIV> </TABLE> <SCRIPT TYPE=\"text/javascript\" LANGUAGE=\"JavaScript\"> display('m4','none'); </SCRIPT> ";

// The columns add up to the full width: five pairs of 4 and 15 percent make 95, and the last gap
// of 5 makes 100. Cells are aligned to the top so that headings stay level when one menu opens and
// makes the row taller.
inline constexpr std::string_view kMenuRow5 = " <table cellpadding=0 cellspacing=0 align=center width=97%% height=20><tr> <td width=4%%></td><td valign=top width=15%%> %s </td> <td width=4%%></td> <td valign=top width=15%%> %s </td> <td width=4%%></td> <td valign=top width=15%%> %s </td> <td width=4%%></td><td valign=top width=15%%> %s </td>  <td width=4%%> <td valign=top width=15%%> %s </td> <td width=5%%></td></tr></table> ";

// The whole table narrows as menus drop out, from 97 percent of the page for five to 77 here, so
// that the remaining ones are not stretched across the page.
inline constexpr std::string_view kMenuRow4 = "<table cellpadding=0 cellspacing=0 align=center width=77%% height=20><tr> <td width=4%%></td><td valign=top width=15%%> %s </td> <td width=4%%></td> <td valign=top width=15%%> %s </td> <td width=4%%></td> <td valign=top width=15%%> %s   </td> <td width=4%%></td><td valign=top width=15%%> %s</td>  <td width=4%%></td></tr></table> ";

// Three slots in a table of 65 percent, with the same column and gap figures as the longer rows.
inline constexpr std::string_view kMenuRow3 = "<table cellpadding=0 cellspacing=0 align=center width=65%% height=20><tr> <td width=4%%></td><td valign=top width=15%%> %s </td> <td width=4%%></td> <td valign=top width=15%%> %s </td> <td width=4%%></td> <td valign=top width=15%%> %s   </td> <td width=4%%></td></tr></table> ";

// Two slots in a table of 55 percent.
inline constexpr std::string_view kMenuRow2 = "<table cellpadding=0 cellspacing=0 align=center width=55%% height=20><tr> <td width=4%%></td><td valign=top width=15%%> %s </td> <td width=4%%></td> <td valign=top width=15%%> %s </td> <td width=4%%> </td></tr></table> ";

// The seller menu alone: a single cell fills the table, which is itself a quarter of the page
// wide.
inline constexpr std::string_view kMenuRow1 = " <table cellpadding=0 cellspacing=0 align=center width=25%% height=20><tr> <td valign=top width=100%%> %s </td></tr></table> ";

// Keeps the description 50 pixels away from the closed menus. An open menu takes up room in the
// page, so this gap and the description move down with it.
inline constexpr std::string_view kMenuBottomSpacer = " <table cellpadding=0 cellspacing=0 align=center width=97%% height=50><tr><td>&nbsp;</td></tr></table> ";
// clang-format on

} // namespace lotrix::templates
