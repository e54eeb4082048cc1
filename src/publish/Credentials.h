#pragma once

#include "form/MessageSink.h"
#include "publish/SiteEndpoints.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lotrix::publish {

// The installation's registration with the site.
struct ClientKeys {
    std::string clientId;
    std::string clientSecret;
    bool operator==(const ClientKeys&) const = default;
};

struct Tokens {
    std::string access;
    std::string refresh;
    std::int64_t expiresAtMs = 0; // when the access token stops working
    bool operator==(const Tokens&) const = default;
};

// Everything kept secret for one environment.
struct Credentials {
    ClientKeys client;
    Tokens tokens;
    bool operator==(const Credentials&) const = default;
    bool signedIn() const { return !tokens.refresh.empty(); }
};

std::string credentialsJson(const Credentials& credentials);
// Nothing when the text is not such a record.
std::optional<Credentials> credentialsFromJson(std::string_view text);

// $XDG_CONFIG_HOME/lotrix/allegro-<environment>.json (~/.config without it;
// %APPDATA% on Windows).
std::string credentialsFilePath(Environment environment);

// The file kept by storage's rules, readable by its owner only; a missing
// file reads as nothing, a broken one too with a message.
std::optional<Credentials> loadCredentialsFile(const std::string& path, MessageSink& messages);
bool saveCredentialsFile(const std::string& path, const Credentials& credentials,
                         MessageSink& messages);
bool removeCredentialsFile(const std::string& path, MessageSink& messages);

} // namespace lotrix::publish
