#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lotrix::publish {

enum class Environment { Production, Sandbox };

// The three hosts a session talks to, as bases without a trailing slash.
struct SiteEndpoints {
    Environment environment = Environment::Production;
    std::string authBase;   // authorisation: device code and tokens
    std::string apiBase;    // the REST API
    std::string uploadBase; // photo uploads
    std::string codePage;   // where the seller makes the one-time registration code
};

SiteEndpoints endpointsFor(Environment environment);

// "production" or "sandbox", as in the name of the file of keys.
std::string_view environmentName(Environment environment);

// True for an http address on the loopback interface: 127.0.0.1, localhost
// or [::1], with an optional port and path.
bool isLoopbackBase(std::string_view base);

// The endpoints with every host replaced by one loopback base (for tests);
// nothing when the base is not on the loopback interface.
std::optional<SiteEndpoints> endpointsAt(Environment environment, std::string_view base);

} // namespace lotrix::publish
