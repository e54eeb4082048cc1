#include "publish/OfferImport.h"

#include "publish/ApiRequests.h"
#include "publish/PublishTexts.h"
#include "publish/SiteLimits.h"
#include "text/Format.h"
#include "text/JsonReader.h"

#include <optional>
#include <variant>

namespace lotrix::publish {

namespace {

constexpr json::Limits kCopyLimits{limits::kMaxJsonDepth, json::Limits{}.smallTreeBytes,
                                   limits::kMaxAnswerTreeBytes};

// The offer's description from its copy, read back as every JSON text is,
// within its answer's limits.
std::optional<json::Tree> copiedDescription(const std::string& copy) {
    std::variant<json::Tree, json::Refusal> read = json::read(copy, kCopyLimits);
    json::Tree* tree = std::get_if<json::Tree>(&read);
    if (tree == nullptr) {
        return std::nullopt;
    }
    return std::move((*tree)["description"]);
}

} // namespace

OfferImport::OfferImport(Session& session, std::string search, std::vector<std::string> statuses,
                         OfferImportEvents events)
    : m_session(session), m_events(std::move(events)) {
    m_search = std::make_unique<OfferSearch>(
        m_session, std::move(search), std::move(statuses),
        m_lifeline.guard(
            [this](bool ok, std::vector<OfferSummary> offers, const std::string& error) {
                if (!ok) {
                    m_events.say(error);
                    m_allRead = false;
                }
                m_offers = std::move(offers);
                // The search ends inside its own answer: the offers are read after it.
                m_session.transport().after(0, m_lifeline.guard([this] { read(0); }));
            }));
}

OfferImport::OfferImport(Session& session, const std::vector<std::string>& offerIds,
                         OfferImportEvents events)
    : m_session(session), m_events(std::move(events)) {
    for (const std::string& id : offerIds) {
        m_offers.push_back({id, {}, {}, {}});
    }
}

void OfferImport::start() {
    if (m_search) {
        m_search->start();
    } else {
        read(0);
    }
}

void OfferImport::read(std::size_t index) {
    if (index == m_offers.size() || m_cancelled) {
        m_events.done(m_allRead && !m_cancelled);
        return;
    }
    m_session.call(offerRequest(m_session.site(), m_offers[index].id),
                   m_lifeline.guard([this, index](const HttpResponse& answer) {
                       const OfferSummary& summary = m_offers[index];
                       const std::optional<Offer> offer =
                           answer.status == 200 ? readOffer(answer.body) : std::nullopt;
                       const std::optional<json::Tree> description =
                           offer ? copiedDescription(offer->copy) : std::nullopt;
                       if (description) {
                           m_events.offer(summary, offer->name.empty() ? summary.name : offer->name,
                                          *description);
                       } else {
                           m_allRead = false;
                           m_events.failed(
                               summary,
                               answer.status == 403 ? formatted(texts::kOfferForbidden, summary.id)
                               : answer.status == 404 ? formatted(texts::kOfferMissing, summary.id)
                               : answer.status == 200 ? std::string(texts::kBadAnswer)
                                                      : failureText(answer));
                       }
                       read(index + 1);
                   }));
}

} // namespace lotrix::publish
