#pragma once

#include "publish/SiteLimits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lotrix::publish {

enum class Environment { Production, Sandbox };

// How long the program waits on the site. The stand-in's tests run quicker:
// no floor under the waits it asks for, and short deadlines.
struct SitePace {
    std::int64_t minWaitMs = limits::kMinWaitMs;
    std::int64_t silenceMs = limits::kSilenceMs;
    std::int64_t deadlineMs = limits::kRequestDeadlineMs;
};
SitePace quickPace();

// The three hosts a session talks to, as bases without a trailing slash.
struct SiteEndpoints {
    Environment environment = Environment::Production;
    std::string authBase;   // authorisation: device code and tokens
    std::string apiBase;    // the REST API
    std::string uploadBase; // photo uploads
    std::string codePage;   // where the seller makes the one-time registration code
    std::string photoBase;  // where the uploaded photos are
    SitePace pace;
};

SiteEndpoints endpointsFor(Environment environment);

// The address a Location names when it is on the API's host (a path, or an
// address on apiBase); nothing for any other place.
std::optional<std::string> apiAddress(const SiteEndpoints& site, std::string_view location);
// Whether the bearer token may go to the address: the API's and the upload
// host's only.
bool takesToken(const SiteEndpoints& site, std::string_view url);
// Whether an uploaded photo's address is on the site's photo host.
bool isSitePhoto(const SiteEndpoints& site, std::string_view url);

// The offer's page on the site, for the seller to see it.
std::string offerPageAddress(const SiteEndpoints& site, std::string_view offerId);

// "production" or "sandbox", as in the name of the file of keys.
std::string_view environmentName(Environment environment);

// True for an http address on the loopback interface: 127.0.0.1, localhost
// or [::1], with an optional port and path.
bool isLoopbackBase(std::string_view base);

// The endpoints with every host replaced by one loopback base (for tests);
// nothing when the base is not on the loopback interface.
std::optional<SiteEndpoints> endpointsAt(Environment environment, std::string_view base);

} // namespace lotrix::publish
