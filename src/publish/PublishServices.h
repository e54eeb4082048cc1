#pragma once

#include "net/HttpMessage.h"
#include "net/Transport.h"
#include "publish/Credentials.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lotrix::publish {

using net::Headers;
using net::headerValue;
using net::HttpRequest;
using net::HttpResponse;
using net::Lifeline;
using net::Transport;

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

} // namespace lotrix::publish
