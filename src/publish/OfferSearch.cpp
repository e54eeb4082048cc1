#include "publish/OfferSearch.h"

#include "publish/ApiRequests.h"
#include "publish/PublishTexts.h"
#include "text/Format.h"

namespace lotrix::publish {

namespace {
// The site lists at most this many offers for one query.
constexpr std::size_t kMaxListed = 10'000'000;
} // namespace

std::string failureText(const HttpResponse& answer) {
    if (answer.status == 0) {
        return formatted(texts::kNoConnection, answer.error);
    }
    if (answer.status == 401) {
        return answer.error.empty() ? texts::kSessionEnded : answer.error;
    }
    std::string text = formatted(texts::kSiteAnswer, answer.status);
    for (const SiteError& error : readSiteErrors(answer.body)) {
        text += " " + (error.userMessage.empty() ? error.message : error.userMessage);
    }
    return text;
}

OfferSearch::OfferSearch(Session& session, std::string search, std::vector<std::string> statuses,
                         Done done)
    : m_session(session), m_search(std::move(search)), m_statuses(std::move(statuses)),
      m_done(std::move(done)) {}

void OfferSearch::start() {
    m_offers.clear();
    fetch(0);
}

void OfferSearch::fetch(std::size_t offset) {
    m_session.call(offersRequest(m_session.site(), m_search, m_statuses, offset),
                   m_lifeline.guard([this, offset](const HttpResponse& answer) {
                       if (answer.status != 200) {
                           m_done(false, {}, failureText(answer));
                           return;
                       }
                       std::optional<OffersPage> page = readOffersPage(answer.body);
                       if (!page) {
                           m_done(false, {}, texts::kBadAnswer);
                           return;
                       }
                       const std::size_t got = page->offers.size();
                       m_offers.insert(m_offers.end(), page->offers.begin(), page->offers.end());
                       const std::size_t next = offset + got;
                       if (got == 0 || next >= page->totalCount ||
                           next + kOffersPageSize > kMaxListed) {
                           m_done(true, std::move(m_offers), {});
                           return;
                       }
                       fetch(next);
                   }));
}

} // namespace lotrix::publish
