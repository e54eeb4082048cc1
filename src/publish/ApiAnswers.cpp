#include "publish/ApiAnswers.h"

#include "publish/SiteLimits.h"
#include "text/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <variant>

namespace lotrix::publish {

namespace {

using Tree = json::Tree;

// Depth and tree size bounded as the site's answers are; the transport has
// capped the bytes already.
constexpr json::Limits kAnswerLimits{limits::kMaxJsonDepth, json::Limits{}.smallTreeBytes,
                                     limits::kMaxAnswerTreeBytes};

// An answer the reader refuses holds nothing, like one of the wrong shape.
Tree parsed(std::string_view body) {
    std::variant<Tree, json::Refusal> read = json::read(body, kAnswerLimits);
    if (Tree* tree = std::get_if<Tree>(&read)) {
        return std::move(*tree);
    }
    return Tree::value_t::discarded;
}

std::string textAt(const Tree& object, const char* key) {
    if (!object.is_object()) {
        return {};
    }
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A whole number, those beyond the signed range taken as its end.
std::optional<std::int64_t> numberAt(const Tree& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    if (found->is_number_unsigned()) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(
            found->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
    }
    return found->get<std::int64_t>();
}

} // namespace

std::optional<DeviceCode> readDeviceCode(std::string_view body) {
    const Tree answer = parsed(body);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    DeviceCode code{textAt(answer, "device_code"), textAt(answer, "user_code"),
                    textAt(answer, "verification_uri"),
                    textAt(answer, "verification_uri_complete")};
    const auto expires = numberAt(answer, "expires_in");
    if (code.deviceCode.empty() || code.userCode.empty() || code.verificationUri.empty() ||
        !expires || *expires <= 0) {
        return std::nullopt;
    }
    code.expiresInSeconds = std::min(*expires, limits::kMaxDeviceCodeSeconds);
    // RFC 8628: 5 s when the server names no interval.
    code.intervalSeconds = std::max<std::int64_t>(numberAt(answer, "interval").value_or(5), 0);
    return code;
}

std::optional<Tokens> readTokens(std::string_view body, std::int64_t nowMs) {
    const Tree answer = parsed(body);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    Tokens tokens{textAt(answer, "access_token"), textAt(answer, "refresh_token"), 0};
    const auto expires = numberAt(answer, "expires_in");
    if (tokens.access.empty() || tokens.refresh.empty() || !expires) {
        return std::nullopt;
    }
    tokens.expiresAtMs =
        nowMs + std::clamp<std::int64_t>(*expires, 0, limits::kMaxTokenLifeSeconds) * 1000;
    return tokens;
}

std::optional<ClientKeys> readRegistration(std::string_view body) {
    const Tree answer = parsed(body);
    ClientKeys keys{textAt(answer, "client_id"), textAt(answer, "client_secret")};
    if (keys.clientId.empty() || keys.clientSecret.empty()) {
        return std::nullopt;
    }
    return keys;
}

std::string authError(std::string_view body) {
    return textAt(parsed(body), "error");
}

std::optional<OffersPage> readOffersPage(std::string_view body) {
    const Tree answer = parsed(body);
    if (!answer.is_object() || !answer.contains("offers") || !answer["offers"].is_array()) {
        return std::nullopt;
    }
    OffersPage page;
    for (const Tree& offer : answer["offers"]) {
        OfferSummary summary{textAt(offer, "id"), textAt(offer, "name"), {}, {}};
        if (summary.id.empty()) {
            return std::nullopt;
        }
        if (offer.contains("publication")) {
            summary.status = textAt(offer["publication"], "status");
        }
        if (offer.contains("primaryImage")) {
            summary.photoUrl = textAt(offer["primaryImage"], "url");
        }
        page.offers.push_back(std::move(summary));
    }
    page.totalCount = static_cast<std::size_t>(
        std::max<std::int64_t>(numberAt(answer, "totalCount").value_or(0), 0));
    return page;
}

std::optional<Offer> readOffer(std::string_view body) {
    const Tree answer = parsed(body);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    Offer offer{textAt(answer, "name"), {}, {}};
    if (const auto images = answer.find("images"); images != answer.end() && images->is_array()) {
        for (const Tree& image : *images) {
            // The offer model gives addresses; older answers give {"url": ...}.
            const std::string url =
                image.is_string() ? image.get<std::string>() : textAt(image, "url");
            if (!url.empty()) {
                offer.images.push_back(url);
            }
        }
    }
    const auto description = answer.find("description");
    // The copy's keys sorted, as it has always been written.
    offer.copy =
        nlohmann::json{{"images", offer.images},
                       {"description", description != answer.end() ? nlohmann::json(*description)
                                                                   : nlohmann::json()}}
            .dump(2) +
        "\n";
    return offer;
}

std::optional<std::string> readUploadLocation(std::string_view body) {
    std::string location = textAt(parsed(body), "location");
    if (location.empty()) {
        return std::nullopt;
    }
    return location;
}

std::int64_t retryAfterSeconds(const HttpResponse& response, std::int64_t fallback) {
    const std::optional<std::string> value = headerValue(response.headers, "Retry-After");
    if (!value || value->empty() ||
        !std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return fallback;
    }
    std::int64_t seconds = 0;
    const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), seconds);
    // All digits, so the only failure is a number past the range.
    return ec == std::errc() ? seconds : std::numeric_limits<std::int64_t>::max();
}

std::optional<std::int64_t> siteWaitMs(std::int64_t seconds, const SitePace& pace) {
    if (seconds > limits::kMaxWaitSeconds) {
        return std::nullopt;
    }
    return std::max(std::max<std::int64_t>(seconds, 0) * 1000, pace.minWaitMs);
}

std::vector<SiteError> readSiteErrors(std::string_view body) {
    const Tree answer = parsed(body);
    std::vector<SiteError> errors;
    if (!answer.is_object() || !answer.contains("errors") || !answer["errors"].is_array()) {
        return errors;
    }
    for (const Tree& error : answer["errors"]) {
        errors.push_back({textAt(error, "code"), textAt(error, "message"),
                          textAt(error, "userMessage"), textAt(error, "path")});
    }
    return errors;
}

std::vector<marketplace::Finding> siteFindings(const std::vector<SiteError>& errors) {
    // Six digits at most keep std::stoul within range, and the trailing .* accepts any deeper
    // field of the item.
    static const std::regex kItem(R"(^description\.sections\[(\d{1,6})\]\.items\[(\d{1,6})\].*)");
    static const std::regex kSection(R"(^description\.sections\[(\d{1,6})\].*)");
    std::vector<marketplace::Finding> findings;
    for (const SiteError& error : errors) {
        std::smatch match;
        std::string path;
        // The item pattern goes first because the section pattern matches item paths as well and
        // would lose the item index.
        if (std::regex_match(error.path, match, kItem)) {
            path = marketplace::itemPath(std::stoul(match[1]), std::stoul(match[2]));
        } else if (std::regex_match(error.path, match, kSection)) {
            path = marketplace::sectionPath(std::stoul(match[1]));
        } else {
            path = error.path.empty() ? "oferta" : error.path;
        }
        // The text meant for users wins over the technical one. With message "Too long" and code
        // "X1" the finding reads "Too long (X1)".
        std::string message = error.userMessage.empty() ? error.message : error.userMessage;
        if (!error.code.empty()) {
            message += " (" + error.code + ")";
        }
        findings.push_back(
            {marketplace::Finding::Level::Error, std::move(path), std::move(message)});
    }
    return findings;
}

} // namespace lotrix::publish
