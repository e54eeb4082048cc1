#include "publish/Credentials.h"

#include "publish/PublishTexts.h"
#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/PrivateFile.h"
#include "text/JsonReader.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

namespace lotrix::publish {

std::string credentialsJson(const Credentials& credentials) {
    const nlohmann::json json = {{"client_id", credentials.client.clientId},
                                 {"client_secret", credentials.client.clientSecret},
                                 {"access_token", credentials.tokens.access},
                                 {"refresh_token", credentials.tokens.refresh},
                                 {"expires_at_ms", credentials.tokens.expiresAtMs}};
    return json.dump(2) + "\n";
}

std::optional<Credentials> credentialsFromJson(std::string_view text) {
    // Five short fields; a file far beyond them is no keys file.
    constexpr std::size_t kMostKeysTreeBytes = std::size_t{64} << 10U;
    constexpr json::Limits kKeysLimits{2, kMostKeysTreeBytes, kMostKeysTreeBytes};
    std::variant<json::Tree, json::Refusal> read = json::read(text, kKeysLimits);
    const json::Tree* tree = std::get_if<json::Tree>(&read);
    if (tree == nullptr || !tree->is_object()) {
        return std::nullopt;
    }
    const json::Tree& json = *tree;
    const auto text_ = [&](const char* key) -> std::optional<std::string> {
        const auto found = json.find(key);
        if (found == json.end() || !found->is_string()) {
            return std::nullopt;
        }
        return found->get<std::string>();
    };
    const auto id = text_("client_id");
    const auto secret = text_("client_secret");
    const auto access = text_("access_token");
    const auto refresh = text_("refresh_token");
    const auto expires = json.find("expires_at_ms");
    if (!id || !secret || !access || !refresh || expires == json.end() ||
        !expires->is_number_integer()) {
        return std::nullopt;
    }
    return Credentials{{*id, *secret}, {*access, *refresh, expires->get<std::int64_t>()}};
}

std::string credentialsFilePath(Environment environment) {
    std::string base = os::environmentValue("XDG_CONFIG_HOME");
#ifdef _WIN32
    // APPDATA counts only while XDG_CONFIG_HOME is empty, so the latter wins on Windows too.
    if (base.empty()) {
        base = os::environmentValue("APPDATA");
    }
#endif
    if (base.empty()) {
        base = os::environmentValue("HOME") + "/.config";
    }
    return base + "/lotrix/allegro-" + std::string(environmentName(environment)) + ".json";
}

std::optional<Credentials> loadCredentialsFile(const std::string& path, MessageSink& messages) {
    std::error_code ec;
    // With the error code exists() does not throw, and a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(os::toPath(path), ec)) {
        return std::nullopt;
    }
    const std::string bytes = datafile::readBytes(path, messages);
    auto credentials = credentialsFromJson(bytes);
    // Empty bytes give no broken-file message; readBytes has the same sink for a failed read.
    if (!credentials && !bytes.empty()) {
        messages.show(texts::kCaption, texts::brokenKeysFile(path));
    }
    return credentials;
}

bool saveCredentialsFile(const std::string& path, const Credentials& credentials,
                         MessageSink& messages) {
    return storage::writePrivateFile(path, credentialsJson(credentials), messages);
}

bool removeCredentialsFile(const std::string& path, MessageSink& messages) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so it counts as success.
    std::filesystem::remove(os::toPath(path), ec);
    if (ec) {
        messages.show(texts::kCaption, texts::keysFileNotRemoved(path, ec.message()));
        return false;
    }
    return true;
}

} // namespace lotrix::publish
