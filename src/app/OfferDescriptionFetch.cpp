/*
 * Loads the kept sign-in, runs an import of a single offer and passes the outcome to one callback.
 * The import's events only store the name, description or error in members; the callback reads
 * them once the run is over.
 */
#include "app/OfferDescriptionFetch.h"

#include "app/AllProjectsTexts.h"

namespace lotrix {

// m_session is built from the transport, the store and the sink, so the class has to declare those
// before it.
OfferDescriptionFetch::OfferDescriptionFetch(const publish::SiteSettings& settings,
                                             StatusReport& status)
    : m_sink(status), m_store(settings.site.environment, m_sink),
      m_session(settings.site, m_transport, m_store, m_sink) {}

void OfferDescriptionFetch::fetch(const std::string& offerId, Done done) {
    m_session.load(m_lifeline.guard([this, offerId, done = std::move(done)](bool signedIn) {
        if (!signedIn) {
            done(allprojectstexts::kNotSignedIn, {}, nullptr);
            return;
        }
        m_error.clear();
        publish::OfferImportEvents events;
        events.offer = [this](const publish::OfferSummary&, const std::string& name,
                              const nlohmann::ordered_json& description) {
            m_name = name;
            m_description = description;
        };
        events.failed = [this](const publish::OfferSummary&, const std::string& text) {
            m_error = text;
        };
        // Shares m_error with failed, so the later of the two texts is the one reported.
        events.say = [this](const std::string& text) { m_error = text; };
        events.done = [this, done](bool) {
            // The run ends inside its answer: it is let go after it.
            m_transport.after(0, m_lifeline.guard([this, done] {
                m_import.reset();
                done(m_error, m_name, m_description);
            }));
        };
        m_import = std::make_unique<publish::OfferImport>(
            m_session, std::vector<std::string>{offerId}, std::move(events));
        m_import->start();
    }));
}

} // namespace lotrix
