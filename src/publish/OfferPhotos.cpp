#include "publish/OfferPhotos.h"

#include "description/MarketplaceDescription.h"
#include "publish/ApiAnswers.h"
#include "publish/ApiRequests.h"
#include "publish/OfferPhotoTexts.h"
#include "publish/OfferSearch.h"
#include "publish/PublishTexts.h"
#include "text/Format.h"

#include <algorithm>

namespace lotrix::publish {

void readOfferPhotos(Session& session, const std::string& offerId,
                     const std::function<void(OfferPhotos)>& done) {
    if (!session.credentials().signedIn()) {
        done({false, {}, texts::kGalleryNotSignedIn});
        return;
    }
    const SiteEndpoints& site = session.site();
    session.call(offerRequest(site, offerId), [&site, offerId, done](const HttpResponse& answer) {
        if (answer.status == 403 || answer.status == 404) {
            done({false,
                  {},
                  answer.status == 403 ? formatted(texts::kOfferForbidden, offerId)
                                       : formatted(texts::kOfferMissing, offerId)});
            return;
        }
        const std::optional<Offer> offer =
            answer.status == 200 ? readOffer(answer.body) : std::nullopt;
        if (!offer) {
            done({false, {}, answer.status == 200 ? texts::kBadAnswer : failureText(answer)});
            return;
        }
        OfferPhotos photos{true, {}, {}};
        for (const std::string& url : offer->images) {
            if (photos.images.size() < marketplace::kMaxImages && isSitePhoto(site, url) &&
                std::ranges::find(photos.images, url) == photos.images.end()) {
                photos.images.push_back(url);
            }
        }
        if (photos.images.empty()) {
            photos.reason = formatted(texts::kGalleryEmpty, offerId);
        }
        done(std::move(photos));
    });
}

} // namespace lotrix::publish
