/*
 * Sends API requests with the seller's bearer token and hides token refresh and slow-downs from
 * the caller. A call runs through attempt, which checks the address and the sign-in, then send,
 * directly or after a refresh; a 429 leads through slowDown back to attempt, and a first 401
 * through one refresh to a last send. Requests that need a refresh at the same time share a single
 * one. The keys live in m_credentials and are written to the store when they change. Transport
 * callbacks are guarded by m_lifeline.
 */
#include "publish/Session.h"

#include "publish/ApiAnswers.h"
#include "publish/ApiRequests.h"
#include "publish/PublishTexts.h"
#include "publish/SiteLimits.h"
#include "publish/SiteRefusalTexts.h"
#include "text/Format.h"

namespace lotrix::publish {

namespace {
// A token this close to its end is refreshed first.
constexpr std::int64_t kRefreshMarginMs = 60'000;
// The wait after a 429 that names none.
constexpr std::int64_t kSlowDownSeconds = 5;
} // namespace

Session::Session(SiteEndpoints site, Transport& transport, SecretStore& store,
                 MessageSink& messages)
    : m_site(std::move(site)), m_transport(transport), m_store(store), m_messages(messages) {}

void Session::load(const std::function<void(bool)>& done) {
    m_store.load(m_lifeline.guard([this, done](const std::optional<Credentials>& credentials) {
        // Nothing in the store becomes empty credentials, so the caller hears false and not an
        // error.
        m_credentials = credentials.value_or(Credentials{});
        done(m_credentials.signedIn());
    }));
}

void Session::keep(Credentials credentials, std::function<void(bool)> done) {
    // Memory changes before the store is asked, so credentials() gives the new keys at once, even
    // if the save then fails.
    m_credentials = std::move(credentials);
    m_store.save(m_credentials, std::move(done));
}

void Session::forget(std::function<void(bool)> done) {
    // Drops the client keys along with the tokens, so the next sign-in has to register again
    // unless developer keys are given.
    m_credentials = {};
    m_store.forget(std::move(done));
}

void Session::call(HttpRequest request, const Done& done, const Say& say) {
    attempt(std::move(request), 0, done, say);
}

void Session::attempt(HttpRequest request, int slowDowns, const Done& done, const Say& say) {
    // Checked before anything else, so the token is not put on a request to a foreign host. This
    // refusal and the next call done before call() returns.
    if (!takesToken(m_site, request.url)) {
        done(refusedAnswer(formatted(texts::kForeignAddress, request.url)));
        return;
    }
    if (!m_credentials.signedIn()) {
        done(HttpResponse{401, {}, {}, texts::kNotSignedIn});
        return;
    }
    // A token with exactly 60,000 ms left is already refreshed; one with 60,001 ms left is used as
    // it is.
    if (m_transport.nowMs() + kRefreshMarginMs < m_credentials.tokens.expiresAtMs) {
        send(std::move(request), false, slowDowns, done, say);
        return;
    }
    sendRefreshed(std::move(request), slowDowns, done, say);
}

void Session::sendRefreshed(HttpRequest request, int slowDowns, const Done& done, const Say& say) {
    refresh([this, request = std::move(request), slowDowns, done,
             say](std::optional<HttpResponse> failure) mutable {
        if (failure) {
            done(std::move(*failure));
            return;
        }
        // Passing true marks the one refresh as spent, so a 401 to this send goes to the caller.
        send(std::move(request), true, slowDowns, done, say);
    });
}

void Session::send(HttpRequest request, bool retried, int slowDowns, const Done& done,
                   const Say& say) {
    // The header goes on a copy. The request kept for a resend stays unsigned, and so gets the
    // token current at that time and not two Authorization headers.
    HttpRequest signedRequest = request;
    signedRequest.headers.emplace_back("Authorization", "Bearer " + m_credentials.tokens.access);
    m_transport.send(std::move(signedRequest),
                     m_lifeline.guard([this, request = std::move(request), retried, slowDowns, done,
                                       say](HttpResponse answer) mutable {
                         // With a limit of 3, the counts 0, 1 and 2 lead to a wait; a fourth 429
                         // is handed to the caller as the answer.
                         if (answer.status == 429 && slowDowns < limits::kMaxSlowDowns) {
                             slowDown(std::move(request), slowDowns, answer, done, say);
                             return;
                         }
                         if (answer.status != 401 || retried) {
                             done(std::move(answer));
                             return;
                         }
                         sendRefreshed(std::move(request), slowDowns, done, say);
                     }));
}

void Session::slowDown(HttpRequest request, int slowDowns, const HttpResponse& answer,
                       const Done& done, const Say& say) {
    const std::int64_t seconds = retryAfterSeconds(answer, kSlowDownSeconds);
    const std::optional<std::int64_t> waitMs = siteWaitMs(seconds, m_site.pace);
    if (!waitMs) {
        done(refusedAnswer(formatted(texts::kPauseAsked, std::to_string(seconds))));
        return;
    }
    // An empty callback, the default in call(), sends the notice to the message sink instead.
    if (say) {
        say(texts::kTooFast);
    } else {
        m_messages.show(texts::kCaption, texts::kTooFast);
    }
    // Through the whole call again: the token may end during the wait.
    m_transport.after(*waitMs, m_lifeline.guard([this, request = std::move(request), slowDowns,
                                                 done, say]() mutable {
        // The count of slow-downs carries over, but the 401 retry starts afresh, so the number of
        // rounds stays bounded by the count.
        attempt(std::move(request), slowDowns + 1, done, say);
    }));
}

void Session::refresh(std::function<void(std::optional<HttpResponse>)> then) {
    // Queued before the check, so a caller that arrives during a refresh is served by the one in
    // flight. A second refresh would send the same single-use token again.
    m_afterRefresh.push_back(std::move(then));
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    const auto finish = [this](const std::optional<HttpResponse>& failure) {
        m_refreshing = false;
        // The flag is cleared and the list emptied before the callbacks run, because one of them
        // may call refresh again and add to the list being walked.
        for (const auto& waiting : std::exchange(m_afterRefresh, {})) {
            waiting(failure);
        }
    };
    m_transport.send(refreshRequest(m_site, m_credentials.client, m_credentials.tokens.refresh),
                     m_lifeline.guard([this, finish](const HttpResponse& answer) {
                         std::optional<Tokens> tokens;
                         if (answer.status == 200) {
                             tokens = readTokens(answer.body, m_transport.nowMs());
                         }
                         if (tokens) {
                             m_credentials.tokens = *tokens;
                             // The waiting requests go on only after the save has reported. A
                             // failed save shows a message but does not stop them, since the new
                             // tokens are already in memory.
                             m_store.save(m_credentials, [this, finish](bool saved) {
                                 if (!saved) {
                                     m_messages.show(texts::kCaption, texts::kKeysNotSaved);
                                 }
                                 finish(std::nullopt);
                             });
                             return;
                         }
                         // Only the site's word that the grant is void ends the sign-in; a
                         // passing fault (5xx, 429, a redirect, no answer) keeps the tokens.
                         if ((answer.status == 400 || answer.status == 401) &&
                             authError(answer.body) == "invalid_grant") {
                             // Only the tokens go; the client keys stay, so the next sign-in can
                             // skip registration.
                             m_credentials.tokens = {};
                             m_store.save(m_credentials, [](bool) {});
                             finish(HttpResponse{401, {}, {}, texts::kSessionEnded});
                             return;
                         }
                         // Status 0 means that no HTTP answer came, so the transport's own error
                         // text is the reason.
                         const std::string reason =
                             answer.status != 0 ? formatted(texts::kSiteAnswer, answer.status)
                                                : answer.error;
                         finish(refusedAnswer(formatted(texts::kRefreshFailed, reason)));
                     }));
}

// Sets only the text and the Refused mark; the status keeps its default.
HttpResponse refusedAnswer(std::string text) {
    HttpResponse answer;
    answer.error = std::move(text);
    answer.failure = HttpResponse::Failure::Refused;
    return answer;
}

} // namespace lotrix::publish
