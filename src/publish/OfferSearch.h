#pragma once

#include "publish/ApiAnswers.h"
#include "publish/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace lotrix::publish {

// Every page of the seller's offers that match, one request a page.
class OfferSearch {
public:
    using Done = std::function<void(bool ok, std::vector<OfferSummary> offers, std::string error)>;

    OfferSearch(Session& session, std::string search, std::vector<std::string> statuses, Done done);
    void start();

private:
    void fetch(std::size_t offset);

    Session& m_session;
    std::string m_search;
    std::vector<std::string> m_statuses;
    Done m_done;
    std::vector<OfferSummary> m_offers;
    std::vector<OfferSummary> m_lastPage;
    std::size_t m_pages = 0;
    Lifeline m_lifeline;
};

// The text of an answer that is no success, for the seller.
std::string failureText(const HttpResponse& answer);

} // namespace lotrix::publish
