#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lotrix::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

// One request as it goes on the wire; the transport adds nothing of its own.
struct HttpRequest {
    std::string method;
    std::string url;
    Headers headers;
    std::string body;
};

// An answer; status 0 when no answer came (no connection, a timeout), with
// `error` saying why.
struct HttpResponse {
    int status = 0;
    Headers headers;
    std::string body;
    std::string error;
};

// A header's value, its name compared without regard to case.
std::optional<std::string> headerValue(const Headers& headers, std::string_view name);

} // namespace lotrix::net
