#include "publish/ApiRequests.h"

#include "ProgramInfo.h"
#include "publish/SiteLimits.h"

#include <array>
#include <nlohmann/json.hpp>
#include <random>

namespace lotrix::publish {

namespace {

// Standard C++ has no Base64; Basic authentication needs only the encoder.
std::string base64(std::string_view bytes) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each started group of three bytes gives four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast to unsigned char matters for bytes above 127: a negative char would be
        // sign-extended and overwrite the other bits of the chunk.
        std::uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16U;
        if (left > 1) {
            chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8U;
        }
        if (left > 2) {
            chunk |= static_cast<unsigned char>(bytes[i + 2]);
        }
        out += kAlphabet[(chunk >> 18U) & 63U];
        out += kAlphabet[(chunk >> 12U) & 63U];
        // Missing bytes are marked with '=': "M" gives "TQ==" and "Ma" gives "TWE=".
        out += left > 1 ? kAlphabet[(chunk >> 6U) & 63U] : '=';
        out += left > 2 ? kAlphabet[chunk & 63U] : '=';
    }
    return out;
}

net::AnswerBounds boundsFor(const SiteEndpoints& site) {
    return {limits::kMaxAnswerBytes, site.pace.silenceMs, site.pace.deadlineMs};
}

HttpRequest formRequest(const SiteEndpoints& site, std::string url, const ClientKeys& client,
                        std::string body) {
    return {"POST",
            std::move(url),
            {{"Authorization", "Basic " + base64(client.clientId + ":" + client.clientSecret)},
             {"Content-Type", "application/x-www-form-urlencoded"},
             {"Accept", "application/json"},
             {"User-Agent", userAgent()}},
            std::move(body),
            boundsFor(site)};
}

HttpRequest apiRequest(const SiteEndpoints& site, std::string method, std::string url) {
    return {std::move(method),
            std::move(url),
            {{"Accept", std::string(kVendorType)},
             {"Accept-Language", "pl-PL"},
             {"User-Agent", userAgent()}},
            {},
            boundsFor(site)};
}

} // namespace

std::string userAgent() {
    return "Lotrix/" + std::string(programVersion) + " (+" + std::string(programHomepage) + ")";
}

// Works on bytes, not letters: "ł" is two bytes in UTF-8 and gives "%C5%82". A space gives "%20",
// not "+". The ranges are spelled out so the result does not depend on the locale.
std::string percentEncoded(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // As an unsigned value, byte >> 4 stays within 0 to 15, the range of kHex.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4U];
            out += kHex[byte & 15U];
        }
    }
    return out;
}

HttpRequest registerRequest(const SiteEndpoints& site, std::string_view code,
                            std::string_view clientName, std::string_view softwareStatementId) {
    const nlohmann::json body = {{"code", code},
                                 {"client_name", clientName},
                                 {"redirect_uris", nlohmann::json::array({"http://localhost"})},
                                 {"software_statement_id", softwareStatementId}};
    return {"POST",
            site.apiBase + "/register",
            {{"Content-Type", "application/json"},
             {"Accept", "application/json"},
             {"User-Agent", userAgent()}},
            body.dump(),
            boundsFor(site)};
}

std::string newClientName() {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    // The distribution includes both ends, hence the - 1. Twelve characters after "Lotrix-" make a
    // name of 19.
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name = "Lotrix-";
    for (int i = 0; i < 12; ++i) {
        name += kLetters[pick(random)];
    }
    return name;
}

HttpRequest deviceCodeRequest(const SiteEndpoints& site, const ClientKeys& client) {
    return formRequest(site, site.authBase + "/auth/oauth/device", client,
                       "client_id=" + percentEncoded(client.clientId) +
                           "&scope=" + percentEncoded(kScopes));
}

HttpRequest deviceTokenRequest(const SiteEndpoints& site, const ClientKeys& client,
                               std::string_view deviceCode) {
    return formRequest(
        site, site.authBase + "/auth/oauth/token", client,
        "grant_type=" + percentEncoded("urn:ietf:params:oauth:grant-type:device_code") +
            "&device_code=" + percentEncoded(deviceCode));
}

HttpRequest refreshRequest(const SiteEndpoints& site, const ClientKeys& client,
                           std::string_view refreshToken) {
    return formRequest(site, site.authBase + "/auth/oauth/token", client,
                       "grant_type=refresh_token&refresh_token=" + percentEncoded(refreshToken));
}

HttpRequest offersRequest(const SiteEndpoints& site, std::string_view search,
                          const std::vector<std::string>& statuses, std::size_t offset) {
    std::string url = site.apiBase + "/sale/offers?limit=" + std::to_string(kOffersPageSize) +
                      "&offset=" + std::to_string(offset);
    if (!search.empty()) {
        url += "&name=" + percentEncoded(search);
    }
    for (const std::string& status : statuses) {
        url += "&publication.status=" + percentEncoded(status);
    }
    return apiRequest(site, "GET", std::move(url));
}

HttpRequest photoLookRequest(const SiteEndpoints& site, std::string_view address) {
    return {"GET", std::string(address), {{"User-Agent", userAgent()}}, {}, boundsFor(site)};
}

HttpRequest offerRequest(const SiteEndpoints& site, std::string_view offerId) {
    return apiRequest(site, "GET",
                      site.apiBase + "/sale/product-offers/" + percentEncoded(offerId));
}

HttpRequest patchOfferRequest(const SiteEndpoints& site, std::string_view offerId,
                              std::string body) {
    HttpRequest request =
        apiRequest(site, "PATCH", site.apiBase + "/sale/product-offers/" + percentEncoded(offerId));
    request.headers.emplace_back("Content-Type", std::string(kVendorType));
    request.body = std::move(body);
    return request;
}

std::optional<HttpRequest> operationRequest(const SiteEndpoints& site, std::string_view offerId,
                                            std::string_view location) {
    std::optional<std::string> address = apiAddress(site, location);
    const std::string operations =
        site.apiBase + "/sale/product-offers/" + percentEncoded(offerId) + "/operations/";
    if (!address || !address->starts_with(operations) || address->size() == operations.size()) {
        return std::nullopt;
    }
    return apiRequest(site, "GET", std::move(*address));
}

bool isOfferAddress(const SiteEndpoints& site, std::string_view offerId,
                    std::string_view location) {
    return apiAddress(site, location) ==
           site.apiBase + "/sale/product-offers/" + percentEncoded(offerId);
}

HttpRequest uploadRequest(const SiteEndpoints& site, std::string bytes,
                          std::string_view mediaType) {
    HttpRequest request = apiRequest(site, "POST", site.uploadBase + "/sale/images");
    request.bounds.deadlineMs +=
        static_cast<std::int64_t>(bytes.size()) / limits::kSlowestUploadBytesPerMs;
    request.headers.emplace_back("Content-Type", std::string(mediaType));
    request.body = std::move(bytes);
    return request;
}

} // namespace lotrix::publish
