#pragma once

#include "description/MarketplaceChecker.h"
#include "publish/Credentials.h"
#include "publish/PublishServices.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The site's answers, read. Each reader gives nothing for a body that does
// not hold what it should.
namespace lotrix::publish {

struct DeviceCode {
    std::string deviceCode;
    std::string userCode;
    std::string verificationUri;
    std::string verificationUriComplete;
    std::int64_t expiresInSeconds = 0;
    std::int64_t intervalSeconds = 5;
};
std::optional<DeviceCode> readDeviceCode(std::string_view body);

// The token pair with its expiry counted from `nowMs`.
std::optional<Tokens> readTokens(std::string_view body, std::int64_t nowMs);
std::optional<ClientKeys> readRegistration(std::string_view body);

// The "error" field of an authorisation answer.
std::string authError(std::string_view body);

struct OfferSummary {
    std::string id;
    std::string name;
    std::string status;
    std::string photoUrl;
    bool operator==(const OfferSummary&) const = default;
};
struct OffersPage {
    std::vector<OfferSummary> offers;
    std::size_t totalCount = 0;
};
std::optional<OffersPage> readOffersPage(std::string_view body);

struct Offer {
    std::string name;
    std::vector<std::string> images;
    // Its photos and description as an export holds them, to be sent back.
    std::string copy;
};
std::optional<Offer> readOffer(std::string_view body);

// The address of an uploaded photo.
std::optional<std::string> readUploadLocation(std::string_view body);

// Seconds from a Retry-After (or retry-after) header, those past the range
// taken as its end; `fallback` without one.
std::int64_t retryAfterSeconds(const HttpResponse& response, std::int64_t fallback);
// The milliseconds to wait for a wait the site asked for, at least the
// pace's floor; nothing when it is longer than the program waits.
std::optional<std::int64_t> siteWaitMs(std::int64_t seconds, const SitePace& pace);

struct SiteError {
    std::string code;
    std::string message;
    std::string userMessage;
    std::string path;
};
std::vector<SiteError> readSiteErrors(std::string_view body);

// The site's errors as findings at the section and item they name:
// "description.sections[2].items[1].content" is "sections[2].items[1]".
std::vector<marketplace::Finding> siteFindings(const std::vector<SiteError>& errors);

} // namespace lotrix::publish
