#pragma once

#include "description/MarketplaceChecker.h"
#include "publish/ApiAnswers.h"
#include "publish/PublishInput.h"
#include "publish/Session.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lotrix::publish {

struct PublishEvents {
    // A step: its text, and photos done of all for the upload step (0 of 0
    // for a step of unknown length).
    std::function<void(const std::string& text, int done, int total)> progress;
    // The description's own findings, then the site's at their sections.
    std::function<void(const std::vector<marketplace::Finding>& findings)> findings;
    std::function<void(const std::string& text)> say;
    std::function<void(bool published)> done;
    // Keeps the offer's photos and description (an export's text) before they
    // are replaced; false stops the job. Without it nothing is kept.
    std::function<bool(const std::string& copy)> keepOffer;
};

// Checks the description, checks the offer, uploads the local photos, sends
// the description with the offer's photos and waits for the site to take
// it; stops at the first failure.
class PublishJob {
public:
    PublishJob(Session& session, PhotoPreparer& photos, PublishInput input, std::string offerId,
               PublishEvents events);

    void start();
    void cancel();
    // What was sent, for the seller to see afterwards.
    const marketplace::MarketplaceDescription& sent() const { return m_input.description; }
    // Each photo from the disk sent so far with the site's address for it.
    std::vector<std::pair<std::string, std::string>> uploadedPhotos() const;

private:
    void checkOffer();
    void upload(std::size_t index);
    // The site's address of the index-th photo at its place; then the next photo.
    void placeUploaded(std::size_t index, const std::string& location);
    // The `attempt`-th sending (again while the site is busy with the last change).
    void send(int attempt);
    // Waits as the answer asks (or `fallbackSeconds`), ending the job instead
    // when that is longer than the program waits.
    void waitThen(const HttpResponse& answer, std::int64_t fallbackSeconds,
                  std::function<void()> then);
    // The `count`-th look at the change's state.
    void pollOperation(const HttpRequest& poll, int count);
    void refuse(const HttpResponse& answer);
    // Where the session says why a request waits: the job's own words.
    Session::Say told();
    void finish(bool published, const std::string& text);

    Session& m_session;
    PhotoPreparer& m_photos;
    PublishInput m_input;
    std::string m_offerId;
    PublishEvents m_events;
    std::vector<std::string> m_offerImages;
    std::vector<std::string> m_uploaded;
    bool m_finished = false;
    Lifeline m_lifeline;
};

} // namespace lotrix::publish
