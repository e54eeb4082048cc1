/*
 * Signs the seller in through the device flow, after making sure there are client keys to do it
 * with. Those come from the developer keys, from the session, or from a new registration with a
 * one-time code. Then requestDeviceCode obtains a code to show, and poll and waitThenPoll take
 * turns until the flow leaves its waiting state. Each ending goes through finish, which reports
 * once and sets m_finished; answers and timers that arrive later check that flag and stop.
 */
#include "publish/SignIn.h"

#include "publish/ApiRequests.h"
#include "publish/PublishTexts.h"
#include "publish/SiteLimits.h"
#include "publish/SiteRefusalTexts.h"
#include "text/Format.h"

#include <algorithm>

namespace lotrix::publish {

SignIn::SignIn(Session& session, std::string softwareStatementId,
               std::optional<ClientKeys> developerKeys, SignInEvents events)
    : m_session(session), m_softwareStatementId(std::move(softwareStatementId)),
      m_developerKeys(std::move(developerKeys)), m_events(std::move(events)) {}

void SignIn::start() {
    // Developer keys win over client keys already kept. Only the client part is replaced in the
    // copy, and the keys are saved before the device flow starts.
    if (m_developerKeys) {
        Credentials credentials = m_session.credentials();
        credentials.client = *m_developerKeys;
        m_session.keep(credentials, m_lifeline.guard([this](bool saved) {
            whenSaved(saved, [this] { requestDeviceCode(); });
        }));
        return;
    }
    // An installation that is already registered goes straight to the device code, with no
    // question to the seller.
    if (!m_session.credentials().client.clientId.empty()) {
        requestDeviceCode();
        return;
    }
    if (m_softwareStatementId.empty()) {
        finish(false, texts::kNoRegistration);
        return;
    }
    m_events.say(formatted(texts::kCodeNeeded, m_session.site().codePage));
    m_events.askCode(m_session.site().codePage,
                     m_lifeline.guard([this](std::optional<std::string> code) {
                         // No code and an empty code are treated alike, and nothing is sent to the
                         // site.
                         if (!code || code->empty()) {
                             finish(false, texts::kNoCode);
                             return;
                         }
                         registerInstallation(*code);
                     }));
}

void SignIn::cancel() {
    // There is no flow until the device code has arrived, so an earlier cancel only finishes.
    if (m_flow) {
        m_flow->cancel();
    }
    finish(false, texts::kCancelled);
}

void SignIn::registerInstallation(const std::string& code) {
    m_session.transport().send(
        registerRequest(m_session.site(), code, newClientName(), m_softwareStatementId),
        m_lifeline.guard([this](const HttpResponse& answer) {
            if (m_finished) {
                return;
            }
            const std::optional<ClientKeys> keys = answer.status == 200 || answer.status == 201
                                                       ? readRegistration(answer.body)
                                                       : std::nullopt;
            if (!keys) {
                finish(false, answer.status == 0 ? texts::kBadAnswer : texts::kRegistrationRefused);
                return;
            }
            m_events.say(texts::kRegistered);
            // A new registration starts with empty tokens, and the device flow fills them in
            // later.
            m_session.keep(Credentials{*keys, {}}, m_lifeline.guard([this](bool saved) {
                whenSaved(saved, [this] { requestDeviceCode(); });
            }));
        }));
}

void SignIn::requestDeviceCode() {
    Transport& transport = m_session.transport();
    transport.send(
        deviceCodeRequest(m_session.site(), m_session.credentials().client),
        m_lifeline.guard([this, &transport](const HttpResponse& answer) {
            if (m_finished) {
                return;
            }
            if (answer.status == 401) {
                finish(false, texts::kClientRefused);
                return;
            }
            const std::optional<DeviceCode> code =
                answer.status == 200 ? readDeviceCode(answer.body) : std::nullopt;
            if (!code) {
                finish(false, texts::kBadAnswer);
                return;
            }
            // Used only as a check here: an interval beyond what the program waits ends the
            // sign-in before a code is shown.
            if (!siteWaitMs(code->intervalSeconds, m_session.site().pace)) {
                finish(false, formatted(texts::kPauseAsked, std::to_string(code->intervalSeconds)));
                return;
            }
            m_flow.emplace(*code, transport.nowMs());
            m_events.showCode(*code);
            m_flow->checkExpiry(transport.nowMs());
            // The first poll comes one interval after the code is shown, not at once.
            waitThenPoll(m_flow->intervalMs());
        }));
}

void SignIn::poll() {
    Transport& transport = m_session.transport();
    // A timer set before a cancel still fires, and this stops it from polling on.
    if (m_finished) {
        return;
    }
    // Expiry is checked before sending, so no request goes out for a code that has run out.
    if (m_flow->checkExpiry(transport.nowMs()) != DeviceFlow::State::Waiting) {
        finish(false, texts::kExpired);
        return;
    }
    transport.send(
        deviceTokenRequest(m_session.site(), m_session.credentials().client, m_flow->deviceCode()),
        m_lifeline.guard([this, &transport](const HttpResponse& answer) {
            if (m_finished) {
                return;
            }
            switch (m_flow->onAnswer(answer, transport.nowMs())) {
            case DeviceFlow::State::Waiting:
                // The interval is checked after each answer too. The limit is 120 s: 120,000 ms
                // still passes, while 125,500 ms ends the sign-in and is named as 125 s.
                if (m_flow->intervalMs() > limits::kMaxWaitSeconds * 1000) {
                    finish(false, formatted(texts::kPauseAsked,
                                            std::to_string(m_flow->intervalMs() / 1000)));
                    return;
                }
                // The flow gives a point in time, so what is left may be short or even negative;
                // waitThenPoll raises it to the minimum.
                waitThenPoll(m_flow->nextPollAtMs() - transport.nowMs());
                return;
            case DeviceFlow::State::Authorized: {
                Credentials credentials = m_session.credentials();
                // Relies on the flow holding tokens whenever its state is Authorized. Success is
                // reported only after they are saved.
                credentials.tokens = *m_flow->tokens();
                m_session.keep(credentials, m_lifeline.guard([this](bool saved) {
                    whenSaved(saved, [this] { finish(true, texts::kSignedIn); });
                }));
                return;
            }
            case DeviceFlow::State::Denied:
                finish(false, texts::kDenied);
                return;
            case DeviceFlow::State::Expired:
                finish(false, texts::kExpired);
                return;
            case DeviceFlow::State::Failed:
            // cancel() also sets m_finished, so a cancelled flow has already returned at the check
            // above; the case completes the switch.
            case DeviceFlow::State::Cancelled:
                finish(false, texts::kBadAnswer);
                return;
            }
        }));
}

void SignIn::waitThenPoll(std::int64_t ms) {
    // With the default pace, 400 ms becomes 1000 ms. With quickPace the floor is 0, so only
    // negative waits are raised.
    m_session.transport().after(std::max(ms, m_session.site().pace.minWaitMs),
                                m_lifeline.guard([this] { poll(); }));
}

// Keys that were not saved end the sign-in here, whereas a refresh in Session carries on with the
// tokens in memory.
void SignIn::whenSaved(bool saved, const std::function<void()>& then) {
    if (saved) {
        then();
    } else {
        finish(false, texts::kKeysNotSaved);
    }
}

void SignIn::finish(bool signedIn, const std::string& text) {
    if (m_finished) {
        return;
    }
    // Set before the events run, so a handler that calls cancel() does not cause a second report.
    // The text comes before done, so the reason is heard first.
    m_finished = true;
    m_events.say(text);
    m_events.done(signedIn);
}

} // namespace lotrix::publish
