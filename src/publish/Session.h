#pragma once

#include "form/MessageSink.h"
#include "publish/PublishServices.h"
#include "publish/SiteEndpoints.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lotrix::publish {

// The signed-in seller for one environment: the keys, the bearer token on
// every API request, the refresh before the token ends and once after a
// 401, and the waits the site asks for with a 429. A refresh token is used
// once, since the site replaces it with each use.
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

    using Done = std::function<void(HttpResponse)>;
    using Say = std::function<void(const std::string& text)>;

    // Sends an API request with the bearer token. Without a valid sign-in
    // the answer is a 401 with nothing sent. A 429 sends it again after the
    // wait the site asks for (said through `say`, else to the messages), a
    // few times at most; a wait longer than the program waits is a refused
    // answer saying so.
    void call(HttpRequest request, const Done& done, const Say& say = {});

private:
    // The call after `slowDowns` 429s.
    void attempt(HttpRequest request, int slowDowns, const Done& done, const Say& say);
    // The token refreshed first, then the request sent once more at most.
    void sendRefreshed(HttpRequest request, int slowDowns, const Done& done, const Say& say);
    void send(HttpRequest request, bool retried, int slowDowns, const Done& done, const Say& say);
    void slowDown(HttpRequest request, int slowDowns, const HttpResponse& answer, const Done& done,
                  const Say& say);
    // `then` hears nothing when the tokens are fresh, or the answer to give.
    void refresh(std::function<void(std::optional<HttpResponse>)> then);

    SiteEndpoints m_site;
    Transport& m_transport;
    SecretStore& m_store;
    MessageSink& m_messages;
    Credentials m_credentials;
    bool m_refreshing = false;
    std::vector<std::function<void(std::optional<HttpResponse>)>> m_afterRefresh;
    Lifeline m_lifeline;
};

// An answer for a request the program did not send, with the text saying why.
HttpResponse refusedAnswer(std::string text);

} // namespace lotrix::publish
