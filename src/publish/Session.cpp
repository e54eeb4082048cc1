/*
 * Keeps the seller's credentials and sends API requests with the bearer token, renewing it when
 * needed. A request goes out directly while the token has time left, otherwise after a refresh,
 * and a 401 on a first try leads to one refresh and one repeat. Requests that need a refresh while
 * one is running wait for its result together. Callers get failures as ordinary answers with
 * status 401.
 */
#include "publish/Session.h"

#include "publish/ApiAnswers.h"
#include "publish/ApiRequests.h"
#include "publish/PublishTexts.h"

namespace lotrix::publish {

namespace {
// A token this close to its end is refreshed first.
constexpr std::int64_t kRefreshMarginMs = 60'000;
} // namespace

Session::Session(SiteEndpoints site, Transport& transport, SecretStore& store,
                 MessageSink& messages)
    : m_site(std::move(site)), m_transport(transport), m_store(store), m_messages(messages) {}

void Session::load(const std::function<void(bool)>& done) {
    m_store.load(m_lifeline.guard([this, done](const std::optional<Credentials>& credentials) {
        // With nothing stored the credentials become empty rather than keeping earlier ones.
        m_credentials = credentials.value_or(Credentials{});
        done(m_credentials.signedIn());
    }));
}

void Session::keep(Credentials credentials, std::function<void(bool)> done) {
    m_credentials = std::move(credentials);
    m_store.save(m_credentials, std::move(done));
}

void Session::forget(std::function<void(bool)> done) {
    m_credentials = {};
    m_store.forget(std::move(done));
}

void Session::call(HttpRequest request, const std::function<void(HttpResponse)>& done) {
    // Here `done` runs before call() returns, so callers must be ready for an immediate answer.
    if (!m_credentials.signedIn()) {
        done(HttpResponse{401, {}, {}, texts::kNotSignedIn});
        return;
    }
    // With expiry at 100,000 ms, a call at 39,999 is sent directly and one at 40,000 refreshes
    // first.
    if (m_transport.nowMs() + kRefreshMarginMs < m_credentials.tokens.expiresAtMs) {
        send(std::move(request), false, done);
        return;
    }
    refresh([this, request = std::move(request), done](bool fresh) mutable {
        if (!fresh) {
            done(HttpResponse{401, {}, {}, texts::kSessionEnded});
            return;
        }
        // The token is new, so this counts as the repeat: another 401 goes to the caller instead
        // of causing a second refresh.
        send(std::move(request), true, done);
    });
}

void Session::send(HttpRequest request, bool retried,
                   const std::function<void(HttpResponse)>& done) {
    // Only the copy is signed. The unsigned request stays with the handler, so a repeat carries
    // the new token and not two Authorization headers.
    HttpRequest signedRequest = request;
    signedRequest.headers.emplace_back("Authorization", "Bearer " + m_credentials.tokens.access);
    m_transport.send(std::move(signedRequest),
                     m_lifeline.guard([this, request = std::move(request), retried,
                                       done](HttpResponse answer) mutable {
                         if (answer.status != 401 || retried) {
                             done(std::move(answer));
                             return;
                         }
                         refresh([this, request = std::move(request), done](bool fresh) mutable {
                             if (!fresh) {
                                 done(HttpResponse{401, {}, {}, texts::kSessionEnded});
                                 return;
                             }
                             send(std::move(request), true, done);
                         });
                     }));
}

void Session::refresh(std::function<void(bool)> then) {
    // Queued before the check, so a caller arriving during a refresh shares its result. A second
    // exchange would present a refresh token that is already used.
    m_afterRefresh.push_back(std::move(then));
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    const auto finish = [this](bool fresh) {
        // The flag is cleared and the list emptied before the callbacks run, since one of them may
        // call refresh() again and add to the list.
        m_refreshing = false;
        for (const auto& waiting : std::exchange(m_afterRefresh, {})) {
            waiting(fresh);
        }
    };
    m_transport.send(refreshRequest(m_site, m_credentials.client, m_credentials.tokens.refresh),
                     m_lifeline.guard([this, finish](const HttpResponse& answer) {
                         std::optional<Tokens> tokens;
                         if (answer.status == 200) {
                             tokens = readTokens(answer.body, m_transport.nowMs());
                         }
                         if (!tokens) {
                             // A refused refresh token cannot be used again: the seller signs in
                             // anew.
                             if (answer.status != 0) {
                                 m_credentials.tokens = {};
                                 m_store.save(m_credentials, [](bool) {});
                             }
                             finish(false);
                             return;
                         }
                         m_credentials.tokens = *tokens;
                         // The waiting requests go on once the store has replied, whatever the
                         // outcome of the save, using the tokens in memory.
                         m_store.save(m_credentials, [finish](bool) { finish(true); });
                     }));
}

} // namespace lotrix::publish
