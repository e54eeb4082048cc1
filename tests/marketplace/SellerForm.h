#pragma once

#include "form/AuctionForm.h"

#include <string>

namespace lotrix::test {

// A seller's form as the window holds it after an evening's work: scheme
// colours, contact and shipping data, and a description put together with
// the text editor, the insert buttons, the link and photo dialogs and the
// gallery check. The description without the panel's code.
AuctionForm sellerForm();

// The web photos the seller's description shows.
inline constexpr const char* kSellerPhoto1 = "https://zdjecia.example.pl/rower-1.jpg";
inline constexpr const char* kSellerPhoto2 = "http://zdjecia.example.pl/rower-2.jpg";

} // namespace lotrix::test
