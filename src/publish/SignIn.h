#pragma once

#include "publish/ApiAnswers.h"
#include "publish/DeviceFlow.h"
#include "publish/Session.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lotrix::publish {

struct SignInEvents {
    // The one-time registration code, asked for when the installation has
    // no registration yet; nothing when the seller gives none.
    std::function<void(const std::string& codePage,
                       std::function<void(std::optional<std::string>)> answer)>
        askCode;
    std::function<void(const DeviceCode& code)> showCode;
    std::function<void(const std::string& text)> say;
    std::function<void(bool signedIn)> done;
};

// The first sign-in registers the installation (or takes a developer's
// sandbox keys), then the device flow runs until approved, refused,
// expired or cancelled.
class SignIn {
public:
    SignIn(Session& session, std::string softwareStatementId,
           std::optional<ClientKeys> developerKeys, SignInEvents events);

    void start();
    void cancel();

private:
    void registerInstallation(const std::string& code);
    void requestDeviceCode();
    void poll();
    void waitThenPoll(std::int64_t ms);
    // After a save of the keys: on, or the end when they were not kept.
    void whenSaved(bool saved, const std::function<void()>& then);
    void finish(bool signedIn, const std::string& text);

    Session& m_session;
    std::string m_softwareStatementId;
    std::optional<ClientKeys> m_developerKeys;
    SignInEvents m_events;
    std::optional<DeviceFlow> m_flow;
    bool m_finished = false;
    Lifeline m_lifeline;
};

} // namespace lotrix::publish
