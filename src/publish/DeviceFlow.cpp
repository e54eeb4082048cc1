/*
 * Follows one device-code sign-in as a state machine with no timer or network of its own: the
 * caller passes in the time and hands each poll's answer to onAnswer. Only Waiting can change;
 * every other state is final.
 */
#include "publish/DeviceFlow.h"

namespace lotrix::publish {

namespace {
// RFC 8628 §3.5: slow_down adds 5 s to this and every later poll.
constexpr std::int64_t kSlowDownMs = 5000;
} // namespace

// Members are initialised in declaration order, so m_intervalMs must be declared before
// m_nextPollMs, which reads it. An interval of 5 s puts the first poll at nowMs + 5000.
DeviceFlow::DeviceFlow(const DeviceCode& code, std::int64_t nowMs)
    : m_deviceCode(code.deviceCode), m_deadlineMs(nowMs + code.expiresInSeconds * 1000),
      m_intervalMs(code.intervalSeconds * 1000), m_nextPollMs(nowMs + m_intervalMs) {}

DeviceFlow::State DeviceFlow::checkExpiry(std::int64_t nowMs) {
    if (m_state == State::Waiting && nowMs >= m_deadlineMs) {
        m_state = State::Expired;
    }
    return m_state;
}

DeviceFlow::State DeviceFlow::onAnswer(const HttpResponse& answer, std::int64_t nowMs) {
    // An answer that arrives after cancel() or expiry is dropped, even if it carries tokens.
    if (m_state != State::Waiting) {
        return m_state;
    }
    m_nextPollMs = nowMs + m_intervalMs;
    if (answer.status == 200) {
        m_tokens = readTokens(answer.body, nowMs);
        // A 200 without a usable token pair ends the flow as Failed.
        m_state = m_tokens ? State::Authorized : State::Failed;
        return m_state;
    }
    if (answer.status == 400 || answer.status == 401) {
        const std::string error = authError(answer.body);
        if (error == "authorization_pending") {
            return checkExpiry(nowMs);
        }
        if (error == "slow_down") {
            // The increase lasts: from 5000 ms, two such answers lead to 15000. The next poll is
            // set again because the value above used the shorter interval.
            m_intervalMs += kSlowDownMs;
            m_nextPollMs = nowMs + m_intervalMs;
            return checkExpiry(nowMs);
        }
        if (error == "access_denied") {
            m_state = State::Denied;
        } else if (error == "expired_token" || error == "invalid_request") {
            m_state = State::Expired;
        } else {
            m_state = State::Failed;
        }
        return m_state;
    }
    // No answer, too many requests or a passing server fault: keep asking,
    // more slowly, while the code lives.
    if (answer.status == 0 || answer.status == 429 || answer.status >= 500) {
        m_intervalMs += kSlowDownMs;
        m_nextPollMs = nowMs + m_intervalMs;
        return checkExpiry(nowMs);
    }
    // Any other status, such as 403, ends the flow.
    m_state = State::Failed;
    return m_state;
}

void DeviceFlow::cancel() {
    if (m_state == State::Waiting) {
        m_state = State::Cancelled;
    }
}

} // namespace lotrix::publish
