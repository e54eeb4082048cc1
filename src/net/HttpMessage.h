#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lotrix::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

// How much of an answer the caller takes and how long it waits for it; the
// transport ends a request past any of them. Zero is no bound.
struct AnswerBounds {
    std::size_t maxBytes = 0;
    std::int64_t silenceMs = 0;  // with no byte coming
    std::int64_t deadlineMs = 0; // for the whole request
};

// One request as it goes on the wire; the transport adds nothing of its own.
struct HttpRequest {
    HttpRequest() = default;
    HttpRequest(std::string method_, std::string url_, Headers headers_ = {},
                std::string body_ = {}, AnswerBounds bounds_ = {})
        : method(std::move(method_)), url(std::move(url_)), headers(std::move(headers_)),
          body(std::move(body_)), bounds(bounds_) {}

    std::string method;
    std::string url;
    Headers headers;
    std::string body;
    AnswerBounds bounds;
};

// An answer; status 0 when no answer came, with `failure` and `error` saying
// why.
struct HttpResponse {
    enum class Failure { None, NoAnswer, TooLarge, TooSlow, Refused };
    int status = 0;
    Headers headers;
    std::string body;
    std::string error;
    Failure failure = Failure::None;
};

// A header's value, its name compared without regard to case.
std::optional<std::string> headerValue(const Headers& headers, std::string_view name);

} // namespace lotrix::net
