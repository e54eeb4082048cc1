#pragma once

#include "form/MessageSink.h"
#include "publish/PublishServices.h"
#include "publish/SiteEndpoints.h"

#include <functional>
#include <vector>

namespace lotrix::publish {

// The signed-in seller for one environment: the keys, the bearer token on
// every API request, the refresh before the token ends and once after a
// 401. A refresh token is used once, since the site replaces it with each use.
class Session {
public:
    Session(SiteEndpoints site, Transport& transport, SecretStore& store, MessageSink& messages);

    const SiteEndpoints& site() const { return m_site; }
    Transport& transport() { return m_transport; }
    MessageSink& messages() { return m_messages; }
    const Credentials& credentials() const { return m_credentials; }

    // Reads the kept keys; then `done`, signed in or not.
    void load(const std::function<void(bool)>& done);
    void keep(Credentials credentials, std::function<void(bool)> done);
    void forget(std::function<void(bool)> done);

    // Sends an API request with the bearer token. Without a valid sign-in
    // the answer is a 401 with nothing sent.
    void call(HttpRequest request, const std::function<void(HttpResponse)>& done);

private:
    void send(HttpRequest request, bool retried, const std::function<void(HttpResponse)>& done);
    void refresh(std::function<void(bool)> then);

    SiteEndpoints m_site;
    Transport& m_transport;
    SecretStore& m_store;
    MessageSink& m_messages;
    Credentials m_credentials;
    bool m_refreshing = false;
    std::vector<std::function<void(bool)>> m_afterRefresh;
    Lifeline m_lifeline;
};

} // namespace lotrix::publish
