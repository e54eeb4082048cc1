/*
 * Runs one publication as a chain of requests in which the handler of each answer starts the next
 * step: start(), checkOffer(), upload() for each photo, send() and, when the site needs time,
 * pollOperation(). Every end goes through finish(), which sets m_finished; answers that come later
 * are dropped by that flag. m_input is changed on the way, as uploaded addresses replace local
 * paths, and m_uploaded grows in step with its photos.
 */
#include "publish/PublishJob.h"

#include "description/CompactJson.h"
#include "description/MarketplaceJson.h"
#include "publish/ApiRequests.h"
#include "publish/OfferSearch.h"
#include "publish/PublishTexts.h"
#include "publish/SiteLimits.h"
#include "publish/SiteRefusalTexts.h"
#include "publish/UndoTexts.h"
#include "text/Format.h"

#include <algorithm>
#include <string_view>

namespace lotrix::publish {

namespace {

// Counts repeats after the first sending, which is attempt 0, so a busy site gets at most four
// sendings.
constexpr int kMaxRetries = 3;
// Both waits apply only when the site's answer asks for none of its own.
constexpr std::int64_t kBusyWaitSeconds = 5;
constexpr std::int64_t kOperationPollSeconds = 1;
// The site recommends photos at least this long on their longer side.
constexpr int kSmallPhotoSide = 500;
// start() adds the photo's index and ".jpg", so the third photo ends in "lotrix-2.jpg". It goes
// only into the copy being checked, never into what is sent.
constexpr std::string_view kUploadedStandIn = "https://a.allegroimg.com/original/lotrix-";

} // namespace

// The session and the preparer are held by reference and must outlive the job. Only `keepOffer` is
// tested before use; the other events are called as they are, so the caller has to set them.
PublishJob::PublishJob(Session& session, PhotoPreparer& photos, PublishInput input,
                       std::string offerId, PublishEvents events)
    : m_session(session), m_photos(photos), m_input(std::move(input)),
      m_offerId(std::move(offerId)), m_events(std::move(events)) {}

void PublishJob::start() {
    // Checked as it will be sent: each local photo at an address of the
    // site's photo host, and among the offer's photos.
    marketplace::MarketplaceDescription checked = m_input.description;
    for (std::size_t i = 0; i < m_input.photos.size(); ++i) {
        const std::string address = std::string(kUploadedStandIn) + std::to_string(i) + ".jpg";
        // A place outside the description is passed over here; the photo still counts among the
        // images.
        if (const auto& place = m_input.photos[i].place;
            place && place->section < checked.sections.size() &&
            place->item < checked.sections[place->section].items.size()) {
            marketplace::Item& item = checked.sections[place->section].items[place->item];
            item.value = address;
            item.localFile = false;
        }
        checked.images.push_back(address);
    }
    const std::vector<marketplace::Finding> findings = marketplace::checkDescription(checked);
    // Findings are reported even when none is an error; only an error ends the job, before any
    // request is made.
    if (!findings.empty()) {
        m_events.findings(findings);
    }
    if (marketplace::hasError(findings)) {
        finish(false, texts::kDescriptionHasErrors);
        return;
    }
    checkOffer();
}

// The request on its way isn't withdrawn; its answer finds m_finished set and does nothing.
void PublishJob::cancel() {
    finish(false, texts::kCancelled);
}

void PublishJob::checkOffer() {
    m_events.progress(formatted(texts::kCheckingOffer, m_offerId), 0, 0);
    m_session.call(
        offerRequest(m_session.site(), m_offerId),
        m_lifeline.guard([this](const HttpResponse& answer) {
            if (m_finished) {
                return;
            }
            if (answer.status == 403 || answer.status == 404) {
                finish(false, answer.status == 403 ? formatted(texts::kOfferForbidden, m_offerId)
                                                   : formatted(texts::kOfferMissing, m_offerId));
                return;
            }
            const std::optional<Offer> offer =
                answer.status == 200 ? readOffer(answer.body) : std::nullopt;
            if (!offer) {
                finish(false, answer.status == 200 ? texts::kBadAnswer : failureText(answer));
                return;
            }
            // Kept before the first upload and well before the change is sent, so a copy that
            // can't be kept leaves the offer as it was.
            if (m_events.keepOffer && !m_events.keepOffer(offer->copy)) {
                finish(false, texts::kOfferNotKept);
                return;
            }
            // With an empty list here, the offer's present photos count neither towards the limit
            // nor in what send() puts together.
            m_offerImages = m_input.replacesPhotos ? std::vector<std::string>() : offer->images;
            std::vector<std::string> paths;
            for (const LocalPhoto& photo : m_input.photos) {
                paths.push_back(photo.path);
            }
            // Counted before uploading, so that too many photos end the job before any goes up.
            // Equal addresses and equal paths count once: 10 photos in the offer, one of them also
            // in the description, and 3 local entries with 2 different paths make 12.
            const std::size_t total =
                mergedImages(m_offerImages, m_input.description.images).size() +
                mergedImages({}, paths).size();
            if (total > marketplace::kMaxImages) {
                finish(false, formatted(texts::kTooManyPhotos, static_cast<int>(total),
                                        static_cast<int>(marketplace::kMaxImages)));
                return;
            }
            upload(0);
        }),
        told());
}

// Photos are taken strictly in order, and each one passes through placeUploaded() before the next,
// so m_uploaded[i] is the address of photo i and exists for every earlier index.
void PublishJob::upload(std::size_t index) {
    if (index == m_input.photos.size()) {
        send(0);
        return;
    }
    const LocalPhoto& photo = m_input.photos[index];
    // A photo shown twice goes to the site once.
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        if (m_input.photos[earlier].path == photo.path) {
            placeUploaded(index, m_uploaded[earlier]);
            return;
        }
    }
    // The content is already on the site, so the file is neither prepared nor sent.
    if (!photo.onSite.empty()) {
        placeUploaded(index, photo.onSite);
        return;
    }
    m_events.progress(formatted(texts::kUploading, static_cast<int>(index + 1),
                                static_cast<int>(m_input.photos.size()), photo.path),
                      static_cast<int>(index), static_cast<int>(m_input.photos.size()));
    PreparedPhoto prepared = m_photos.prepare(photo.path);
    if (!prepared.error.empty()) {
        finish(false, formatted(texts::kPhotoUnreadable, photo.path, prepared.error));
        return;
    }
    // A small photo only brings a remark; it is still uploaded.
    if (prepared.longerSide < kSmallPhotoSide) {
        m_events.say(formatted(texts::kPhotoSmall, photo.path));
    }
    m_session.call(uploadRequest(m_session.site(), std::move(prepared.bytes), prepared.mediaType),
                   m_lifeline.guard([this, index](const HttpResponse& answer) {
                       if (m_finished) {
                           return;
                       }
                       const LocalPhoto& sentPhoto = m_input.photos[index];
                       const std::optional<std::string> location =
                           answer.status == 200 || answer.status == 201
                               ? readUploadLocation(answer.body)
                               : std::nullopt;
                       if (!location) {
                           // Said separately because the closing text doesn't name the photo.
                           m_events.say(formatted(texts::kUploadRefused, sentPhoto.path));
                           finish(false, answer.status == 200 || answer.status == 201
                                             ? std::string(texts::kBadAnswer)
                                             : failureText(answer));
                           return;
                       }
                       // Its address goes into the offer: only one of the site's photos.
                       if (!isSitePhoto(m_session.site(), *location)) {
                           finish(false, formatted(texts::kForeignAddress, *location));
                           return;
                       }
                       placeUploaded(index, *location);
                   }),
                   told());
}

// After a job that stopped midway m_uploaded is shorter than the photo list: with 2 of 5 placed,
// only those 2 are looked at. A path shown twice is given once, and photos that came with an
// `onSite` address are included.
std::vector<std::pair<std::string, std::string>> PublishJob::uploadedPhotos() const {
    std::vector<std::pair<std::string, std::string>> photos;
    for (std::size_t i = 0; i < m_uploaded.size() && i < m_input.photos.size(); ++i) {
        if (std::none_of(photos.begin(), photos.end(), [&](const auto& known) {
                return known.first == m_input.photos[i].path;
            })) {
            photos.emplace_back(m_input.photos[i].path, m_uploaded[i]);
        }
    }
    return photos;
}

void PublishJob::placeUploaded(std::size_t index, const std::string& location) {
    const LocalPhoto& photo = m_input.photos[index];
    // The address is written into m_input itself, so send() and sent() both see it. A photo
    // without a place, or with one outside the description, only joins m_uploaded.
    if (photo.place && photo.place->section < m_input.description.sections.size()) {
        auto& items = m_input.description.sections[photo.place->section].items;
        if (photo.place->item < items.size()) {
            items[photo.place->item].value = location;
            items[photo.place->item].localFile = false;
        }
    }
    // `location` may refer to an element of m_uploaded, which this can move in memory, so it must
    // not be used after this line.
    m_uploaded.push_back(location);
    upload(index + 1);
}

void PublishJob::send(int attempt) {
    m_events.progress(texts::kSending, 0, 0);
    marketplace::MarketplaceDescription body = m_input.description;
    // The offer's photos come first, then the description's, then the uploaded ones, each once:
    // [a, b], [b, c] and [d, d] give [a, b, c, d].
    body.images = mergedImages(mergedImages(m_offerImages, body.images), m_uploaded);
    // Stored for sent(). A repeated sending merges the same lists again and gets the same result,
    // as known addresses aren't added twice.
    m_input.description.images = body.images;
    m_session.call(
        patchOfferRequest(m_session.site(), m_offerId, marketplace::exportJson(body)),
        m_lifeline.guard([this, attempt](const HttpResponse& answer) {
            if (m_finished) {
                return;
            }
            if (answer.status == 200) {
                finish(true, formatted(texts::kPublished, m_offerId));
            } else if (answer.status == 202) {
                // A 202 means the change is accepted but not finished, and the Location header
                // says where to ask about it. Without an address that operationRequest() accepts
                // for this offer there is nothing to poll, and the job ends as failed.
                const std::string location =
                    headerValue(answer.headers, "Location").value_or(std::string());
                std::optional<HttpRequest> poll =
                    operationRequest(m_session.site(), m_offerId, location);
                if (!poll) {
                    finish(false, location.empty() ? std::string(texts::kBadAnswer)
                                                   : formatted(texts::kForeignAddress, location));
                    return;
                }
                waitThen(answer, kOperationPollSeconds,
                         [this, poll = std::move(*poll)] { pollOperation(poll, 1); });
            } else if (answer.status == 409 && attempt < kMaxRetries) {
                m_events.say(texts::kBusy);
                waitThen(answer, kBusyWaitSeconds, [this, attempt] { send(attempt + 1); });
            } else {
                refuse(answer);
            }
        }),
        told());
}

void PublishJob::waitThen(const HttpResponse& answer, std::int64_t fallbackSeconds,
                          std::function<void()> then) {
    const std::int64_t seconds = retryAfterSeconds(answer, fallbackSeconds);
    const std::optional<std::int64_t> waitMs = siteWaitMs(seconds, m_session.site().pace);
    // No value means the site asks for a longer pause than its pace settings allow; the job then
    // ends and tells the seller how many seconds were asked.
    if (!waitMs) {
        finish(false, formatted(texts::kPauseAsked, std::to_string(seconds)));
        return;
    }
    m_session.transport().after(*waitMs, m_lifeline.guard(std::move(then)));
}

void PublishJob::pollOperation(const HttpRequest& poll, int count) {
    m_events.progress(texts::kWaiting, 0, 0);
    // The handler holds its own copy of the request, because the next look sends it again.
    m_session.call(poll, m_lifeline.guard([this, poll, count](const HttpResponse& answer) {
        if (m_finished) {
            return;
        }
        // The site ends a change with a 303 to the offer, or a 422 with errors.
        if (answer.status == 303) {
            const std::string location =
                headerValue(answer.headers, "Location").value_or(std::string());
            // A 303 counts as success only when it leads back to this very offer.
            if (isOfferAddress(m_session.site(), m_offerId, location)) {
                finish(true, formatted(texts::kPublished, m_offerId));
            } else {
                finish(false, formatted(texts::kForeignAddress, location));
            }
            return;
        }
        if (answer.status != 202) {
            refuse(answer);
            return;
        }
        // `count` starts at 1, so the limit is the exact number of looks: the last one allowed
        // still accepts a 303, but a 202 ends the job.
        if (count >= limits::kMaxOperationPolls) {
            finish(false, texts::kOperationTimeout);
            return;
        }
        waitThen(answer, kOperationPollSeconds,
                 [this, poll, count] { pollOperation(poll, count + 1); });
    }),
                   told());
}

Session::Say PublishJob::told() {
    return m_lifeline.guard([this](const std::string& text) { m_events.say(text); });
}

// Takes the answers the steps have no use for. An unexpected 2xx or 3xx is a bad answer rather
// than a refusal; 400 and 422 may carry errors about the content, shown as findings before the job
// ends; the rest get the general failure text.
void PublishJob::refuse(const HttpResponse& answer) {
    if (answer.status >= 200 && answer.status < 400) {
        finish(false, texts::kBadAnswer);
        return;
    }
    const std::vector<SiteError> errors = readSiteErrors(answer.body);
    if (answer.status == 422 || answer.status == 400) {
        if (!errors.empty()) {
            m_events.findings(siteFindings(errors));
        }
        finish(false, texts::kRefused);
        return;
    }
    finish(false, failureText(answer));
}

void PublishJob::finish(bool published, const std::string& text) {
    if (m_finished) {
        return;
    }
    // Set before the events, so that a cancel() from inside one of them returns at once and `done`
    // is called no more than once.
    m_finished = true;
    // The text must come before `done`: PublishAll takes the last one said as the reason for a
    // failure.
    m_events.say(text);
    m_events.done(published);
}

} // namespace lotrix::publish
