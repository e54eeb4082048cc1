#include "publish/OfferSearch.h"

#include "publish/ApiRequests.h"
#include "publish/PublishTexts.h"
#include "publish/SiteLimits.h"
#include "publish/SiteRefusalTexts.h"
#include "text/Format.h"

namespace lotrix::publish {

namespace {
// The site lists at most this many offers for one query.
constexpr std::size_t kMaxListed = 10'000'000;
} // namespace

std::string failureText(const HttpResponse& answer) {
    switch (answer.failure) {
    case HttpResponse::Failure::Refused:
        return answer.error;
    case HttpResponse::Failure::TooLarge:
        return texts::kAnswerTooLarge;
    case HttpResponse::Failure::TooSlow:
        return texts::kAnswerTooSlow;
    case HttpResponse::Failure::None:
    case HttpResponse::Failure::NoAnswer:
        break;
    }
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
    m_pages = 0;
    m_lastPage.clear();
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
                       // A site that ignores the offset repeats its page: the
                       // list ends there, as it does at the page cap.
                       if (page->offers == m_lastPage) {
                           m_done(true, std::move(m_offers), {});
                           return;
                       }
                       const std::size_t got = page->offers.size();
                       m_offers.insert(m_offers.end(), page->offers.begin(), page->offers.end());
                       m_lastPage = std::move(page->offers);
                       const std::size_t next = offset + got;
                       if (got == 0 || next >= page->totalCount ||
                           next + kOffersPageSize > kMaxListed ||
                           ++m_pages >= limits::kMaxOfferPages) {
                           m_done(true, std::move(m_offers), {});
                           return;
                       }
                       fetch(next);
                   }));
}

} // namespace lotrix::publish
