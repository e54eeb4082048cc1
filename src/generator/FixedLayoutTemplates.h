/*
 * Holds the HTML pieces of the four fixed layouts. The left- and right-column layouts are made of
 * fragments that open and close shared tables, while the rows and centred layouts stack complete
 * bars or boxes, with contact and shipping cells formatted first and passed in as strings.
 * Arguments go by position, and the order of the colours differs between the families: the rows
 * bars begin with the border, the centred boxes with the heading background. A call copied from
 * one family to another therefore needs its colours rearranged.
 */
#pragma once

// Templates of the left-column, rows, right-column and centred layouts.
// Each template is quoted exactly as the page needs it: printf-style, "%%"
// gives one "%"; those marked verbatim are appended without formatting.

#include "generator/FixedText.h"
#include "generator/GeneratorSettings.h"

#include <string_view>

namespace lotrix::templates {

// clang-format off
inline constexpr std::string_view kLeftColumnRule = " <table cellpadding=0 cellspacing=0 align=center height=20 width=97%%> <tr> <td valign=\"top\" width=17%% height=20> <table cellpadding=0 cellspacing=0 width=100%% height=20> <tr> <td> </td> <td bgcolor=%s> </td> <td> </td> <td> </td> <td> </td> <td> </td> </tr> </table> </td> <td width=1%% height=20> </td> <td valign=\"top\" width=82%% height=20> <table cellpadding=0 cellspacing=0 width=100%% height=20> <tr> <td> </td> <td> </td> <td> </td> <td> </td> <td> </td> <td> </td> <td bgcolor=%s> </td> <td> </td> </td> </tr> </table> </td> </tr> </table> ";

// Continues an open row after the side column: 17 + 1 + 82 = 100%. Its five strings are border,
// fill, heading background, heading text colour and heading. The inner table stays open for the
// rows of kDescriptionLeftColumn, whose own five arguments complete the ten that the other
// description templates take at once.
inline constexpr std::string_view kLeftColumnDescriptionTop = " <td valign=\"top\"width=1%% height=20> </td> <td valign=\"top\" width=82%% height=20> <table cellpadding=0 cellspacing=0 border=3 bordercolor=%s bgcolor=%s width=100%%> <tr> <td valign=center align=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>%s</b> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\"> <table cellpadding=0 cellspacing=0 width=98%% align=center> ";

// Closes a table, the cell and row around it, and the outer table; none of these is opened here,
// so it belongs after the pieces that do so.
inline constexpr std::string_view kLeftColumnEnd = " </table> </td> </tr> </table> ";

// Takes two colours, first for the bar over the wide 82% part and then for the one over the 17%
// side column, the reverse of kLeftColumnRule.
inline constexpr std::string_view kRightColumnRule = " <table cellpadding=0 cellspacing=0 align=center height=20 width=97%%> <tr> <td width=82%% height=20> <table cellpadding=0 cellspacing=0 width=100%% height=20> <tr> <td> </td> <td bgcolor=%s> </td> <td> </td> <td> </td> <td> </td> <td> </td> <td> <td> </td> </td> </tr> </table> </td> <td width=1%% height=20> </td> <td valign=\"top\" width=17%% height=20> <table cellpadding=0 cellspacing=0 width=100%% height=20> <tr> <td> </td> <td> </td> <td> </td> <td> </td> <td bgcolor=%s> </td> <td> </td> </tr> </table> </td> </tr> </table> ";

// Verbatim.
inline constexpr std::string_view kRightColumnEnd = "</tr> </td> </table> ";

// Takes one colour. The side margins of 5% and 15% around the 80% middle are the same as in the
// rows bars below, which keeps the rule in line with them.
inline constexpr std::string_view kRowsRule = " <table cellpadding=0 cellspacing=0 align=center width=97%% height=20> <tr> <td width=5%% height=20> </td> <td width=80%% height=20> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20> <tr> <td width=25%% height=20> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20> <tr> <td> </td> <td height=20%% bgcolor=%s> </td> <td> </td> </tr> </table> </td> <td width=75%% height=20> </td> </tr> </table> </td> <td width=15%% height=20> </td> </tr> </table> ";

// Arguments are border, heading background, heading text colour, fill, then the seller number four
// times. The fill comes fourth here but second among the colours of kSellerBlock. The heading
// takes 25% and the links 75%, split into four cells of 25% each.
inline constexpr auto kRowsSellerBar = joinText(" <table cellpadding=3 cellspacing=0 align=center width=97%%> <tr> <td> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20> <tr> <td width=5%% height=20> </td> <td width=80%% height=20> <table cellpadding=0 cellspacing=0 align=center border=1 bordercolor=%s height=20 width=100%%> <tr> <td width=25%% height=20 bgcolor=%s align=center valign=center> <font face=Arial color=%s size=2> <b>O sprzedającym</b> </font> </td> <td width=75%% bgcolor=%s height=20> <table cellpadding=0 cellspacing=0 width=100%% height=20 align=center> <tr> <td width=25%% height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/my_page.php?uid=%d\">Informacja &quot;o mnie&quot;</a> </font> </td> <td width=25%% height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/show_user_auctions.php?uid=%d\">Inne moje aukcje</a> </font> </td> <td width=25%% height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/my_favourites_change.php?add_me=%d&type=fav_sellers&option=add_user\">Dodaj do ulubionych</a> </font> </td> <td width=25%% height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/show_user.php?uid=%d\">Komentarze</a> </font> </td> </tr> </table> </td> </tr> </table> </td> <td width=15%%> </td> </tr> </table> </td> </tr> </table> ");

// The contact cells take their width first.
inline constexpr auto kRowsAskCell = joinText(" <td width=%s%%  height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/email_to_user.php?uid=%d\">Zadaj pytanie sprzedającemu</a> </font> </td> ");

// The width is given as text without its percent sign: "50" becomes width=50%. The messenger
// number follows twice, for the link and for the status picture.
inline constexpr auto kRowsGgCell = joinText(" <td width=%s%% height=20 align=center valign=center> <font face=Arial size=2> <a href=\"gg:%s\">Gadu-Gadu</a> </font> <img style=\"width: 16px; height: 16px;\" alt=\"\"  src=\"", MessengerStatusAddress, "/users/status.asp?id=%s&amp;styl=1\"> </font> </td> ");

// Takes width, text colour and phone number.
inline constexpr std::string_view kRowsPhoneCell = " <td width=%s%% height=20 align=center valign=center> <font face=Arial size=2 color=%s>Tel. %s</font> </td> ";

// Eight strings: text to put before the bar, border, heading background, heading text colour,
// fill, and three ready cells. An absent cell must still be passed as an empty string to keep the
// count. The cells share one row, so the widths given to those present should add up to 100.
inline constexpr std::string_view kRowsContactBar = " %s <table cellpadding=3 cellspacing=0 align=center width=97%%> <tr> <td> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20> <tr> <td width=5%% height=20> </td> <td width=80%% height=20> <table cellpadding=0 cellspacing=0 align=center border=1 bordercolor=%s height=20 width=100%%> <tr> <td width=25%% height=20 bgcolor=%s align=center valign=center> <font face=Arial color=%s size=2> <b>Kontakt</b> </font> </td> <td width=75%% height=20> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20 bgcolor=%s> <tr>%s%s%s</tr> </table> </td> </tr> </table> </td> <td width=15%%> </td> </tr> </table> </td> </tr> </table> ";

// Seven strings like kAccountBox, but the fill moves from third to fifth place: leading text,
// border, heading background, heading text colour, fill, body text colour, account number.
inline constexpr std::string_view kRowsAccountBar = "%s <table cellpadding=3 cellspacing=0 align=center width=97%%> <tr> <td> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20> <tr> <td width=5%% height=20> </td> <td width=80%% height=20> <table cellpadding=0 cellspacing=0 align=center border=1 bordercolor=%s height=20 width=100%%> <tr> <td width=25%% height=20 bgcolor=%s align=center valign=center> <font face=Arial color=%s size=2> <b>Numer konta</b> </font> </td> <td width=75%% height=20> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20 bgcolor=%s> <tr> <td width=100%% height=20 align=center valign=center> <font face=Arial size=2 color=%s>%s</font> </td> </tr> </table> </td> </tr> </table> </td> <td width=15%%> </td> </tr> </table> </td> </tr> </table>";

// Takes width, text colour and the shipping text; the width again comes without its percent sign.
inline constexpr std::string_view kRowsShippingCell = " <td align=center valign=center width=%s%% height=20> <font face=Arial size=2 color=%s>%s</font> </td> ";

// Border, heading background, heading text colour, fill, then all cells as a single string. Since
// there is only one slot for them, the number of cells can vary.
inline constexpr std::string_view kRowsShippingBar = " <table cellpadding=3 cellspacing=0 align=center width=97%%> <tr> <td> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20> <tr> <td width=5%% height=20> </td> <td width=80%% height=20> <table cellpadding=0 cellspacing=0 align=center border=1 bordercolor=%s height=20 width=100%%> <tr> <td width=25%% height=20 bgcolor=%s align=center valign=center> <font face=Arial color=%s size=2> <b>Koszty</b> </font> </td> <td width=75%% height=20> <table cellpadding=0 cellspacing=0 align=center height=20 width=100%% bgcolor=%s> <tr> %s </tr> </table> </td> </tr> </table> </td> <td width=15%%> </td> </tr> </table> </td> </tr> </table> ";

// Same order as kRowsAccountBar but without the leading text, so six strings, ending in the body
// text colour and the terms.
inline constexpr std::string_view kRowsTermsBar = " <table cellpadding=3 cellspacing=0 align=center width=97%%> <tr> <td> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20> <tr> <td width=5%% height=20> </td> <td width=80%% height=20> <table cellpadding=0 cellspacing=0 align=center border=1 bordercolor=%s height=20 width=100%%> <tr> <td width=25%% height=20 bgcolor=%s align=center valign=center> <font face=Arial color=%s size=2> <b>Regulamin</b> </font> </td> <td width=75%% height=20> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20 bgcolor=%s> <tr> <td width=100%% height=20 align=center valign=center height=20> <font face=Arial size=2 color=%s>%s</font> </td> </tr> </table> </td> </tr> </table> </td> <td width=15%%> </td> </tr> </table> </td> </tr> </table> ";

// Empty strip 80 pixels high. It has no placeholder, but its doubled percent sign still needs
// formatting.
inline constexpr std::string_view kCentredSpacer = "<table cellpadding=0 cellspacing=0 align=center width=97%% height=20><tr><td height=80></td></tr></table>";

// Arguments are heading background, heading text colour, border, fill, then the seller number four
// times. The heading is a table of its own above the bordered one, which is why its colours come
// before the border. Both tables are 70% wide and must be changed together to stay aligned.
inline constexpr auto kCentredSellerBox = joinText(" <table cellpadding=0 cellspacing=0 align=center width=70%% height=15> <tr> <td align=center valign=center height=20 bgcolor=%s> <font face=Arial size=2 color=%s> <b>O sprzedającym</b> </font> </td> </tr> </table> <table cellpadding=0 cellspacing=0 align=center border=1 bordercolor=%s height=20 width=70%%> <tr> <td> <table cellpadding=0 cellspacing=0 height=50 width=100%% bgcolor=%s> <tr> <td height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/my_page.php?uid=%d\">Informacja &quot;o mnie&quot;</a> </font> </td> <td height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/show_user_auctions.php?uid=%d\">Inne moje aukcje</a> </font> </td> <td height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/my_favourites_change.php?add_me=%d&type=fav_sellers&option=add_user\">Dodaj do ulubionych</a> </font> </td> <td height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/show_user.php?uid=%d\">Komentarze</a> </font> </td> </tr> </table> </td> </tr> </table> ");

// Takes only the seller number. It states no width, so beside the other two contact cells it is
// left with 100 - 34 - 33 = 33%.
inline constexpr auto kCentredAskCell = joinText(" <td height=20 align=center valign=center> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/email_to_user.php?uid=%d\">Zadaj pytanie sprzedającemu</a> </font> </td> ");

// Takes the messenger number twice. The width of 34% is fixed here, unlike in kRowsGgCell, where
// it is the first argument.
inline constexpr auto kCentredGgCell = joinText(" <td width=34%% height=20 align=center valign=center> <font face=Arial size=2> <a href=\"gg:%s\">Gadu-Gadu</a> </font> <img style=\"width: 16px; height: 16px;\" alt=\"\"  src=\"", MessengerStatusAddress, "/users/status.asp?id=%s&amp;styl=1\"> </font> </td> ");

// Takes text colour and phone number. It also ends the row and the table around it, so it has to
// be the last of the contact cells.
inline constexpr std::string_view kCentredPhoneCell = " <td width=33%% height=20 align=center valign=center> <font face=Arial size=2 color=%s>Tel. %s</font> </td> </tr> </table> </td> ";

// Seven strings: heading background, heading text colour, border, fill and three ready cells in
// the order of the row; an absent one is passed as an empty string.
inline constexpr std::string_view kCentredContactBox = " <table cellpadding=0 cellspacing=0 align=center width=70%% height=20> <tr> <td align=center valign=center height=20 bgcolor=%s> <font face=Arial size=2 color=%s> <b>Kontakt</b> </font> </td> </tr> </table><table cellpadding=0 cellspacing=0 align=center width=70%% border=1 height=20 bordercolor=%s> <tr> <td> <table cellpadding=0 cellspacing=0 align=center width=100%% height=50 bgcolor=%s> <tr> %s %s %s </font></td></tr></table></td></tr></table>";

// Six strings: heading background, heading text colour, border, fill, body text colour and account
// number. There is no slot for leading text, unlike in kRowsAccountBar.
inline constexpr std::string_view kCentredAccountBox = " <table cellpadding=0 cellspacing=0 align=center width=70%% height=20> <tr> <td align=center valign=center height=20 bgcolor=%s> <font face=Arial size=2 color=%s> <b>Numer konta</b> </font> </td> </tr> </table> <table cellpadding=0 cellspacing=0 align=center width=70%% border=1 height=20 bordercolor=%s> <tr> <td> <table cellpadding=0 cellspacing=0 align=center width=100%% height=50 bgcolor=%s> <tr> <td width=100%% height=20 align=center valign=center> <font face=Arial size=2 color=%s>%s</font> </td> </tr> </table> </td> </tr> </table> ";

// Takes text colour and shipping text. It differs from kCentredShippingCell only in the space at
// its start.
inline constexpr std::string_view kCentredFirstShippingCell = " <td align=center valign=center height=20> <font face=Arial size=2 color=%s>%s</font> </td> ";

// For the cells after the first. No width is set, so the browser shares out the row among those
// present.
inline constexpr std::string_view kCentredShippingCell = "<td align=center valign=center height=20> <font face=Arial size=2 color=%s>%s</font> </td> ";

// Four colours as in the other centred boxes, then exactly four cell slots. Fewer cells need empty
// strings for the rest, and a fifth would need either a new slot or joining with another cell,
// whereas kRowsShippingBar takes any number in one string.
inline constexpr std::string_view kCentredShippingBox = " <table cellpadding=0 cellspacing=0 align=center width=70%% height=20> <tr> <td align=center valign=center height=20 bgcolor=%s> <font face=Arial size=2 color=%s> <b>Koszty</b> </font> </td> </tr> </table> <table cellpadding=0 cellspacing=0 align=center width=70%% border=1 height=20 bordercolor=%s> <tr> <td> <table cellpadding=0 cellspacing=0 align=center height=50 width=100%% bgcolor=%s> <tr> %s %s %s %s </tr> </table> </td> </tr> </table> ";

// Same six arguments in the same order as kCentredAccountBox, with the terms in place of the
// account number.
inline constexpr std::string_view kCentredTermsBox = " <table cellpadding=0 cellspacing=0 align=center width=70%% height=20> <tr> <td align=center valign=center height=20 bgcolor=%s> <font face=Arial size=2 color=%s> <b>Regulamin</b> </font> </td> </tr> </table> <table cellpadding=0 cellspacing=0 align=center width=70%% border=1 height=20 bordercolor=%s> <tr> <td> <table cellpadding=0 cellspacing=0 align=center width=100%% height=50 bgcolor=%s> <tr> <td width=100%% height=20 align=center valign=center height=20> <font face=Arial size=2 color=%s>%s</font> </td> </tr> </table> </td> </tr> </table> ";
// clang-format on

} // namespace lotrix::templates
