/*
 * Holds the HTML pieces from which the boxed sections and the custom layout are put together.
 * Several are fragments: a top opens a table, rows follow, and an end closes it, so their order
 * matters. Placeholders are filled by position, and colours, headings and texts are all strings,
 * so swapping two arguments goes unnoticed until the page is seen. Seller numbers in the seller
 * block are integers. The custom layout first joins whole sections into columns, then puts the
 * columns and the description into one of four frames.
 */
#pragma once

// Templates of the boxed sections and of the custom layout.
// Each template is quoted exactly as the page needs it: printf-style, "%%"
// gives one "%"; those marked verbatim are appended without formatting.

#include "generator/FixedText.h"
#include "generator/GeneratorSettings.h"

#include <string_view>

namespace lotrix::templates {

// clang-format off
// A short bar above a side-column section, left and right forms.
inline constexpr std::string_view kLeftOrnament = "  <table cellpadding=0 cellspacing=0 height=20 width=100%%> <tr> <td> </td> <td bgcolor=%s> </td> <td> </td> <td> </td> <td> </td> <td> </td> </tr> </table> ";

// Mirror of kLeftOrnament: the coloured cell is the fifth of six instead of the second.
inline constexpr std::string_view kRightOrnament = "  <table cellpadding=0 cellspacing=0 height=20 width=100%%> <tr> <td> </td> <td> </td> <td> </td> <td> </td> <td bgcolor=%s> </td> <td> </td> </tr> </table> ";

// Same cells as kLeftOrnament, but the text starts with a tab instead of two spaces.
inline constexpr std::string_view kLeftContactOrnament = "\t<table cellpadding=0 cellspacing=0 height=20 width=100%%> <tr> <td> </td> <td bgcolor=%s> </td> <td> </td> <td> </td> <td> </td> <td> </td> </tr> </table> ";

// Same cells as kRightOrnament, again with a leading tab.
inline constexpr std::string_view kRightContactOrnament = "\t<table cellpadding=0 cellspacing=0 height=20 width=100%%> <tr> <td> </td> <td> </td> <td> </td> <td> </td> <td bgcolor=%s> </td> <td> </td> </tr> </table> ";

// Takes four strings: background colour, heading colour, heading text and the colour of the tiny
// line at the bottom.
inline constexpr std::string_view kHeaderBlock = " <table cellpadding=0 cellspacing=0 align=center width=97%% bgcolor=%s> <tr> <td height=10 width=97%%> </td> </tr> <tr> <td height=\"110\" width=97%% align=center> <table cellpadding=0 cellspacing=0 width=98%% height=100%% align=center> <tr> <td align=center valign=center> <b> <font face=Arial color=%s size=7>%s</font> </b> </td> </tr> </table> </td> </tr> <tr> <td width=97%% height=15><font style=\"font-size: 1pt\" color=%s>lotrix by quorbel</font></td> </tr> </table> ";

// Leaves two nested tables open, each with a row and a cell, so the seller block lands inside
// them. It has no placeholder but does have doubled percent signs, so it must be formatted by
// itself before it becomes the first argument of kSellerBlock: printf-style formatting copies an
// argument without reading it again.
inline constexpr std::string_view kLeftSellerPrefix = " <table cellpadding=0 cellspacing=0 width=100%% height=20 align=center> <tr> <td valign=\"top\" width=17%% height=20> <table cellpadding=0 cellspacing=0 width=97%% height=20 align=center> <tr> <td valign=\"top\" width=17%% height=20> ";

// Starts with a cell, so a table row must already be open. The 1% gap and the 17% column fill up
// the 82% cell of kDescriptionRightColumn to 100%.
inline constexpr std::string_view kRightSellerPrefix = " <td valign=\"top\" width=1%% height=20></td><td valign=\"top\" width=17%% height=20> ";

// Arguments in order: column prefix, border colour, fill colour, heading background, heading text
// colour, then the seller number four times, once per link. The site address is joined in at
// compile time and becomes part of the format, so a percent sign in it would be read as a
// placeholder. The text must keep starting with "%s ", because kCustomSellerSection cuts off
// exactly three characters.
inline constexpr auto kSellerBlock = joinText("%s <table cellpadding=0 cellspacing=0 width=100%% border=3 bordercolor=%s bgcolor=%s> <tr> <td valign=center align=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>O sprzedającym</b> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/my_page.php?uid=%d\">Informacja &quot;o mnie&quot;</a> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/show_user_auctions.php?uid=%d\">Inne moje aukcje</a> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/my_favourites_change.php?add_me=%d&type=fav_sellers&option=add_user\">Dodaj do ulubionych</a> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/show_user.php?uid=%d\">Komentarze</a> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> </td> </table> ");

// The seller section without its column prefix ("%s ").
inline constexpr std::string_view kCustomSellerSection = kSellerBlock.view().substr(3);

// Takes border, fill, heading background and heading text colours. The table stays open for the
// contact rows until kContactBoxEnd.
inline constexpr std::string_view kContactBoxTop = " <table cellpadding=0 cellspacing=0 border=3 bordercolor=%s bgcolor=%s width=100%%> <tr> <td valign=center align=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>Kontakt</b> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> ";

// Each contact row brings its own blank row after it, and the box top ends with one: two contact
// rows therefore give 1 + 2 = 3 blank rows. The placeholder is the seller number as an integer.
inline constexpr auto kContactAskRow = joinText("<tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2> <a href=\"", AuctionSiteAddress, "/email_to_user.php?uid=%d\">Zadaj pytanie sprzedającemu</a> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> ");

// Takes the same messenger number twice as a string, once for the link and once for the status
// picture.
inline constexpr auto kContactGgRow = joinText(" <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2> <a href=\"gg:%s\">Gadu-Gadu</a> </font> <img style=\"width: 16px; height: 16px;\" alt=\"\"  src=\"", MessengerStatusAddress, "/users/status.asp?id=%s&amp;styl=1\"> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> ");

// Takes the text colour first, then the phone number.
inline constexpr std::string_view kContactPhoneRow = " <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2 color=%s>Tel. %s</font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> ";

// Closes the table that kContactBoxTop opened.
inline constexpr std::string_view kContactBoxEnd = " </table> ";

// A table without rows, so it adds markup but no visible contact box.
inline constexpr std::string_view kNoContact = "<table> </table>";

// Plain message text, not page markup: "Wrong account format".
inline constexpr std::string_view kAccountFormatMessage = "Błędny format rachunku";

// Caption that goes with the message above: "Error".
inline constexpr std::string_view kAccountFormatCaption = "Błąd";

// Seven strings: text to put before the box, border, fill, heading background, heading text
// colour, body text colour, and the account number. The first one may be empty but still has to be
// passed, or every later argument moves up by one place.
inline constexpr std::string_view kAccountBox = " %s <table cellpadding=0 cellspacing=0 border=3 bordercolor=%s bgcolor=%s width=100%%> <tr> <td valign=center align=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>Numer konta</b> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2 color=%s>%s</font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> </table> ";

// Same seven arguments in the same order as kAccountBox, with the terms as the last. The terms sit
// in an inner table of 98% width, which keeps them off the border.
inline constexpr std::string_view kTermsBox = " %s <table cellpadding=0 cellspacing=0 border=3 bordercolor=%s bgcolor=%s width=100%%> <tr> <td valign=center align=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>Regulamin</b> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\"> <table cellpadding=0 cellspacing=0 width=98%%> <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2 color=%s>%s</font> </td> </tr> </table> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> </table> ";

// Takes border, fill, heading background and heading text colours. Unlike kContactBoxTop it ends
// without a blank row, since each shipping row starts with one.
inline constexpr std::string_view kShippingBoxTop = " <table cellpadding=0 cellspacing=0 width=100%% border=3 bordercolor=%s bgcolor=%s> <tr> <td valign=center align=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>Koszty wysyłki</b> </font> </td> </tr> ";

// Takes the text colour, then the line of text. The blank row comes first here.
inline constexpr std::string_view kShippingRow = " <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> <tr> <td valign=center align=center style=\"border-top-style: none; border-bottom-style: none\"> <font face=Arial size=2 color=%s>%s</font> </td> </tr> ";

// Adds the last blank row before closing: three shipping rows give 3 + 1 = 4 blank rows.
inline constexpr std::string_view kShippingBoxEnd = " <tr> <td style=\"border-top-style: none; border-bottom-style: none\">&nbsp;</td> </tr> </td> </table> ";

// Has neither placeholders nor percent signs, so formatting it or appending it directly gives the
// same text.
inline constexpr std::string_view kGallerySuffix = "<br> <br> <tt> <GALERIA> </tt> </td> </tr> <br> <br>";

// Rows that continue the box the left-column layout opens.
inline constexpr std::string_view kDescriptionLeftColumn = "  <tr> <td height=15>&nbsp;</td> </tr> <tr> <td> <font color=%s>%s%s</font> </td> </tr> <tr> <td>&nbsp;</td> </tr> <tr> <td align=center> <font style=\"font-size: 1pt\" face=Arial color=%s>%s</font> </td> </tr> </table> </td> </tr> ";

// Ten strings: border, fill, heading background, heading text colour, heading, body colour, two
// adjoining pieces of body text, then the colour and text of the tiny last line. The outer table,
// its row and the 82% cell stay open, so that the side column can follow in the same row.
inline constexpr std::string_view kDescriptionRightColumn = " <table cellpadding=0 cellspacing=0 width=97%% height=20 align=center><tr><td valign=\"top\" width=82%% height=20><table cellpadding=0 cellspacing=0 border=3 bordercolor=%s bgcolor=%s width=100%%><tr><td valign=center align=center bgcolor=%s><font face=Arial size=2 color=%s><b>%s</b></font></td></tr><tr><td style=\"border-top-style: none; border-bottom-style: none\"><table cellpadding=0 cellspacing=0 width=98%% align=center><tr><td height=15>&nbsp;</td></tr><tr><td><font color=%s>%s%s </font></td></tr><tr><td>&nbsp;</td></tr> <tr> <td align=center> <font style=\"font-size: 1pt\" color=%s>%s</font> </td> </tr></table></td></tr></table> ";

// Same ten arguments as kDescriptionRightColumn, but a complete block 97% wide that closes all its
// tables.
inline constexpr std::string_view kDescriptionRows = " <table cellpadding=0 cellspacing=0 align=center width=97%% height=20> <tr> <td height=20 align=center width=100%% valign=center> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20 border=2 bordercolor=%s bgcolor=%s> <tr> <td width=100%% height=20 align=center valign=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>%s</b> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\"> <table cellpadding=0 cellspacing=0 width=98%% align=center> <tr> <td height=15>&nbsp;</td> </tr> <tr> <td> <font color=%s>%s%s</font> </td> </tr> <tr> <td>&nbsp;</td> </tr> <tr> <td align=center> <font style=\"font-size: 1pt\" face=Arial color=%s>%s</font> </td> </tr> </table> </td> </tr> </table> </td> </tr>  <tr><td height=60>&nbsp</td></tr> </table> ";

// Also the pop-out menu layout.
inline constexpr std::string_view kDescriptionCentred = " <table cellpadding=0 cellspacing=0 align=center width=90%% height=20> <tr> <td height= 5 align=center width=100%% valign=center> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20 border=2 bordercolor=%s bgcolor=%s> <tr> <td width=100%% height=20 align=center valign=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>%s</b> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\"> <table cellpadding=0 cellspacing=0 width=98%% align=center> <tr> <td height=15>&nbsp;</td> </tr> <tr> <td> <font color=%s>%s%s</font> </td> </tr> <tr> <td>&nbsp;</td> </tr> <tr> <td align=center> <font style=\"font-size: 1pt\" face=Arial color=%s>%s</font> </td> </tr> </table> </td> </tr> </table> </td> </tr>  <tr><td height=60>&nbsp</td></tr> </table> ";

// Matches kDescriptionCentred except for the outer width, 100% instead of 90%: the frame cell
// around it already sets the width. A change to one of the two usually belongs in the other as
// well.
inline constexpr std::string_view kDescriptionCustom = " <table cellpadding=0 cellspacing=0 align=center width=100%% height=20> <tr> <td height= 5 align=center width=100%% valign=center> <table cellpadding=0 cellspacing=0 align=center width=100%% height=20 border=2 bordercolor=%s bgcolor=%s> <tr> <td width=100%% height=20 align=center valign=center bgcolor=%s> <font face=Arial size=2 color=%s> <b>%s</b> </font> </td> </tr> <tr> <td style=\"border-top-style: none; border-bottom-style: none\"> <table cellpadding=0 cellspacing=0 width=98%% align=center> <tr> <td height=15>&nbsp;</td> </tr> <tr> <td> <font color=%s>%s%s</font> </td> </tr> <tr> <td>&nbsp;</td> </tr> <tr> <td align=center> <font style=\"font-size: 1pt\" face=Arial color=%s>%s</font> </td> </tr> </table> </td> </tr> </table> </td> </tr>  <tr><td height=60>&nbsp</td></tr> </table> ";

// Has no placeholder, yet must be formatted, or the page would contain "100%%".
inline constexpr std::string_view kCustomSpacer = "<table cellpadding=0 cellspacing=0 height=20 width=100%%><tr><td></td></tr></table>";

// Empty strip 50 pixels high above the frame; it too needs formatting for its width.
inline constexpr std::string_view kCustomTop = "<table align=center height=50 width=97%%><tr><td></td></tr></table>";

// One argument, the description. All four frames have five cells, and here the unused four carry
// no width, leaving 100% to the middle.
inline constexpr std::string_view kCustomNoColumns = "<table cellpadding=0 cellspacing=0 width=97%% height=20 align=center><tr> <td valign=\"top\" height=20></td> <td valign=\"top\" height=20></td> <td valign=\"top\" width=100%% height=20> %s </td> <td valign=\"top\" height=20></td> <td valign=\"top\" height=20></td> </tr></table> ";

// Arguments are left column, description, right column. The widths add up to the full row: 16 + 1
// + 66 + 1 + 16 = 100.
inline constexpr std::string_view kCustomBothColumns = "<table cellpadding=0 cellspacing=0 width=97%% height=20 align=center><tr> <td valign=\"top\" width=16%% height=20> %s </td> <td valign=\"top\" width=1%% height=20></td> <td valign=\"top\" width=66%% height=20> %s </td> <td valign=\"top\" width=1%% height=20></td> <td valign=\"top\" width=16%% height=20> %s </td> </tr></table> ";

// Arguments are left column, then description. The description takes over the right side's share:
// 66 + 1 + 16 = 83.
inline constexpr std::string_view kCustomLeftOnly = "<table cellpadding=0 cellspacing=0 width=97%% height=20 align=center><tr> <td valign=\"top\" width=16%% height=20> %s </td> <td valign=\"top\" width=1%% height=20></td> <td valign=\"top\" width=83%% height=20> %s </td> <td valign=\"top\" height=20></td> <td valign=\"top\" height=20></td> </tr></table> ";

// Here the description comes first and the right column second, the reverse of kCustomLeftOnly,
// because arguments follow the order of cells.
inline constexpr std::string_view kCustomRightOnly = "<table cellpadding=0 cellspacing=0 width=97%% height=20 align=center><tr> <td valign=\"top\"  height=20> </td> <td valign=\"top\" height=20></td> <td valign=\"top\" width=83%% height=20> %s </td> <td valign=\"top\" width=1%% height=20></td> <td valign=\"top\" width=16%% height=20> %s </td> </tr></table> ";
// clang-format on

} // namespace lotrix::templates
