#pragma once

#include "publish/ApiAnswers.h"
#include "publish/OfferSearch.h"
#include "publish/Session.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lotrix::publish {

struct OfferImportEvents {
    // An offer read whole: its summary, name and description as the site
    // holds it (null when it has none).
    std::function<void(const OfferSummary& summary, const std::string& name,
                       const nlohmann::ordered_json& description)>
        offer;
    // An offer the site would not show, and why.
    std::function<void(const OfferSummary& summary, const std::string& text)> failed;
    std::function<void(const std::string& text)> say;
    std::function<void(bool allRead)> done;
};

// The seller's offers that match, every page of them, or the offers the
// seller chose; then each offer itself, one after another.
class OfferImport {
public:
    OfferImport(Session& session, std::string search, std::vector<std::string> statuses,
                OfferImportEvents events);
    OfferImport(Session& session, const std::vector<std::string>& offerIds,
                OfferImportEvents events);
    void start();
    // Ends the run once the offer on its way is read: `done` hears that not all were.
    void cancel() { m_cancelled = true; }

private:
    void read(std::size_t index);

    Session& m_session;
    std::unique_ptr<OfferSearch> m_search;
    OfferImportEvents m_events;
    std::vector<OfferSummary> m_offers;
    bool m_allRead = true;
    bool m_cancelled = false;
    Lifeline m_lifeline;
};

} // namespace lotrix::publish
