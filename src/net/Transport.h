#pragma once

#include "net/HttpMessage.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace lotrix::net {

// How requests reach the site. Every call returns at once; the answer comes
// later through the callback, so a window stays responsive.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
    virtual void after(std::int64_t ms, std::function<void()> then) = 0;
    virtual std::int64_t nowMs() const = 0;
};

// A callback that does nothing once its owner is gone, for answers that come
// after a dialog or job has ended.
class Lifeline {
public:
    template <typename F> auto guard(F f) const {
        return
            [alive = std::weak_ptr<const char>(m_alive), f = std::move(f)](auto&&... args) mutable {
                if (alive.lock()) {
                    f(std::forward<decltype(args)>(args)...);
                }
            };
    }

private:
    std::shared_ptr<const char> m_alive = std::make_shared<const char>('\0');
};

} // namespace lotrix::net
