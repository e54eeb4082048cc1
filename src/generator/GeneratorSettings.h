#pragma once

namespace lotrix {

// Scheme and host, without a trailing slash, of the auction site and of the
// messenger's status-image service. Templates are joined with them at
// compile time (see FixedText.h), never formatted with them.
inline constexpr char AuctionSiteAddress[] = "https://allegro.pl";
inline constexpr char MessengerStatusAddress[] = "https://status.gadu-gadu.pl";

} // namespace lotrix
