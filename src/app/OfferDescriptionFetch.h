#pragma once

#include "form/MessageSink.h"
#include "form/StatusReport.h"
#include "net/qt/QtTransport.h"
#include "publish/OfferImport.h"
#include "publish/SiteSettings.h"
#include "publish/qt/KeychainStore.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace lotrix {

// One offer read again for the open project, with the sign-in kept by
// "Wyślij do oferty…"; what the site says on the way goes to the status line.
class OfferDescriptionFetch {
public:
    // What was read: the offer's name and description (null when it has
    // none), or why nothing was, in `error`.
    using Done = std::function<void(const std::string& error, const std::string& name,
                                    const nlohmann::ordered_json& description)>;

    OfferDescriptionFetch(const publish::SiteSettings& settings, StatusReport& status);
    void fetch(const std::string& offerId, Done done);

private:
    class StatusSink final : public MessageSink {
    public:
        explicit StatusSink(StatusReport& status) : m_status(status) {}
        void show(const std::string&, const std::string& text) override { m_status.report(text); }

    private:
        StatusReport& m_status;
    };

    StatusSink m_sink;
    net::QtTransport m_transport;
    publish::KeychainStore m_store;
    publish::Session m_session;
    std::unique_ptr<publish::OfferImport> m_import;
    std::string m_error;
    std::string m_name;
    nlohmann::ordered_json m_description;
    net::Lifeline m_lifeline;
};

} // namespace lotrix
