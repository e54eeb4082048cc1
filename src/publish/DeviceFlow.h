#pragma once

#include "publish/ApiAnswers.h"
#include "publish/PublishServices.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lotrix::publish {

// The client's side of the device authorisation (RFC 8628): when to poll,
// and what each answer of the token endpoint means. Times in milliseconds.
class DeviceFlow {
public:
    enum class State { Waiting, Authorized, Denied, Expired, Failed, Cancelled };

    DeviceFlow(const DeviceCode& code, std::int64_t nowMs);

    State state() const { return m_state; }
    const std::string& deviceCode() const { return m_deviceCode; }
    // When the next poll may go; never sooner than the interval after the last.
    std::int64_t nextPollAtMs() const { return m_nextPollMs; }
    std::int64_t intervalMs() const { return m_intervalMs; }
    // The tokens once authorised.
    const std::optional<Tokens>& tokens() const { return m_tokens; }

    // The answer of one poll, received at `nowMs`.
    State onAnswer(const HttpResponse& answer, std::int64_t nowMs);
    // Before a poll: past the code's life the flow ends as expired.
    State checkExpiry(std::int64_t nowMs);
    void cancel();

private:
    std::string m_deviceCode;
    State m_state = State::Waiting;
    std::int64_t m_deadlineMs;
    std::int64_t m_intervalMs;
    std::int64_t m_nextPollMs;
    std::optional<Tokens> m_tokens;
};

} // namespace lotrix::publish
