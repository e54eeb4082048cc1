#pragma once

#include "publish/Credentials.h"
#include "publish/HttpMessage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lotrix::publish {

// How requests reach the site. Every call returns at once; the answer comes
// later through the callback, so a window stays responsive.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
    virtual void after(std::int64_t ms, std::function<void()> then) = 0;
    virtual std::int64_t nowMs() const = 0;
};

// Where the keys of one environment are kept.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual void load(std::function<void(std::optional<Credentials>)> done) = 0;
    virtual void save(const Credentials& credentials, std::function<void(bool)> done) = 0;
    virtual void forget(std::function<void(bool)> done) = 0;
};

// A photo made ready for upload: its bytes and their media type, or why not.
struct PreparedPhoto {
    std::string bytes;
    std::string mediaType;
    int longerSide = 0;
    std::string error;
};
class PhotoPreparer {
public:
    virtual ~PhotoPreparer() = default;
    virtual PreparedPhoto prepare(const std::string& path) = 0;
};

// The media type the site takes that the bytes are, by their content;
// empty for any other format.
std::string uploadMediaType(std::string_view bytes);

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

} // namespace lotrix::publish
