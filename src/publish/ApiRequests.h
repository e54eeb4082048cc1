#pragma once

#include "publish/Credentials.h"
#include "publish/PublishServices.h"
#include "publish/SiteEndpoints.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The requests the program makes, each as it goes on the wire. The bearer
// token is not part of them: the session adds it when it sends one.
namespace lotrix::publish {

inline constexpr std::string_view kVendorType = "application/vnd.allegro.public.v1+json";
inline constexpr std::string_view kScopes =
    "allegro:api:sale:offers:read allegro:api:sale:offers:write";
inline constexpr std::size_t kOffersPageSize = 100;

// "Lotrix/<version> (+<homepage>)", the form the site requires on its API.
std::string userAgent();

// Percent-encoding of a form value or query value (RFC 3986 unreserved kept).
std::string percentEncoded(std::string_view text);

// Dynamic registration of this installation with the one-time code.
HttpRequest registerRequest(const SiteEndpoints& site, std::string_view code,
                            std::string_view clientName, std::string_view softwareStatementId);
// "Lotrix-" and a random suffix, the name the registration asks for.
std::string newClientName();

HttpRequest deviceCodeRequest(const SiteEndpoints& site, const ClientKeys& client);
HttpRequest deviceTokenRequest(const SiteEndpoints& site, const ClientKeys& client,
                               std::string_view deviceCode);
HttpRequest refreshRequest(const SiteEndpoints& site, const ClientKeys& client,
                           std::string_view refreshToken);

HttpRequest offersRequest(const SiteEndpoints& site, std::string_view search,
                          const std::vector<std::string>& statuses, std::size_t offset);
HttpRequest offerRequest(const SiteEndpoints& site, std::string_view offerId);
HttpRequest patchOfferRequest(const SiteEndpoints& site, std::string_view offerId,
                              std::string body);
// The state of the offer's change at the Location the site gave, made
// absolute; nothing when it names another host or no operation of the offer.
std::optional<HttpRequest> operationRequest(const SiteEndpoints& site, std::string_view offerId,
                                            std::string_view location);
// Whether a Location names the offer itself on the API's host, as the site's
// 303 ends a change.
bool isOfferAddress(const SiteEndpoints& site, std::string_view offerId, std::string_view location);
// A look at an uploaded photo on the photo host, which shows it to anyone
// while the site keeps it; no token goes with it.
HttpRequest photoLookRequest(const SiteEndpoints& site, std::string_view address);
HttpRequest uploadRequest(const SiteEndpoints& site, std::string bytes, std::string_view mediaType);

} // namespace lotrix::publish
