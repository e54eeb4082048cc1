#pragma once

#include "net/Transport.h"

#include <QNetworkAccessManager>

namespace lotrix::net {

// Requests through Qt Network, answered in the event loop. Redirects are
// given to the caller as they come: the site's 303 ends an operation.
class QtTransport final : public Transport {
public:
    QtTransport();
    void send(HttpRequest request, std::function<void(HttpResponse)> done) override;
    void after(std::int64_t ms, std::function<void()> then) override;
    std::int64_t nowMs() const override;

private:
    QNetworkAccessManager m_network;
    QObject m_timers;
};

} // namespace lotrix::net
