#pragma once

#include "publish/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace lotrix::publish {

// The photos of an offer's gallery, each an address on the site's photo host,
// or why there are none to show.
struct OfferPhotos {
    bool ok = false;
    std::vector<std::string> images;
    std::string reason;
};

// Reads the offer through the kept sign-in; never signs in itself. The
// gallery's addresses off the photo host are dropped, and no more than the
// site's cap of photos are taken.
void readOfferPhotos(Session& session, const std::string& offerId,
                     const std::function<void(OfferPhotos)>& done);

} // namespace lotrix::publish
