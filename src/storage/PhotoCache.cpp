/*
 * Keeps a map from photo hash to site address and carries it to and from a small JSON file.
 * Reading goes from a size-limited file read through parse, which hands each usable entry to
 * remember; writing goes from text() into an atomic replacement. A failed read or a tree of the
 * wrong shape ends as an empty cache, so a caller of load has no error to handle. Changes stay in
 * memory until save is called.
 */
#include "storage/PhotoCache.h"

#include "storage/DataDirectory.h"
#include "storage/FileSystem.h"
#include "text/JsonReader.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

namespace lotrix {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormatKey = "format";
constexpr const char* kPhotosKey = "photos";

} // namespace

std::string PhotoCache::folder(const std::string& xdgCacheHome, const std::string& home) {
    // Relative values are not valid here and are ignored.
    if (!xdgCacheHome.empty() && xdgCacheHome.front() == '/') {
        return DataDirectory::withSlash(xdgCacheHome) + "lotrix/";
    }
    return home.empty() ? std::string() : DataDirectory::withSlash(home) + ".cache/lotrix/";
}

std::string PhotoCache::folder() {
#ifdef _WIN32
    const std::string local = os::environmentValue("LOCALAPPDATA");
    return local.empty() ? std::string() : DataDirectory::withSlash(local) + "lotrix/";
#else
    return folder(os::environmentValue("XDG_CACHE_HOME"), os::environmentValue("HOME"));
#endif
}

PhotoCache PhotoCache::load(const std::string& path) {
    const os::FileRead read = os::readRegularFile(path, kMaxFileSize);
    return read.outcome == os::FileRead::Outcome::Read ? parse(read.bytes) : PhotoCache();
}

PhotoCache PhotoCache::parse(std::string_view bytes) {
    PhotoCache cache;
    auto parsed = json::read(bytes, json::Limits{});
    if (!std::holds_alternative<Json>(parsed)) {
        return cache;
    }
    const Json& root = std::get<Json>(parsed);
    // The order of the tests matters: value() throws on anything but an object, and indexing a
    // const tree needs the key to be there. A file with "format": 2 gives an empty cache.
    if (!root.is_object() || root.value(kFormatKey, Json()) != kFormat ||
        !root.contains(kPhotosKey) || !root[kPhotosKey].is_object()) {
        return cache;
    }
    for (const auto& [hash, address] : root[kPhotosKey].items()) {
        // Entries are judged one by one: a number as address loses that photo alone.
        if (address.is_string() && !hash.empty()) {
            cache.remember(hash, address.get<std::string>());
        }
    }
    return cache;
}

std::string PhotoCache::text() const {
    Json photos = Json::object();
    for (const auto& [hash, address] : m_addresses) {
        photos[hash] = address;
    }
    const Json root = {{kFormatKey, kFormat}, {kPhotosKey, std::move(photos)}};
    return root.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool PhotoCache::save(const std::string& path) const {
    std::error_code ec;
    // The result in ec is not used: without the folder the replacement below fails and gives the
    // false.
    std::filesystem::create_directories(os::toPath(path).parent_path(), ec);
    return !os::replaceAtomically(path, text(), os::SpecialFiles::Refuse).has_value();
}

std::optional<std::string> PhotoCache::lookup(const std::string& hash) const {
    const auto found = m_addresses.find(hash);
    return found == m_addresses.end() ? std::nullopt : std::optional(found->second);
}

void PhotoCache::remember(const std::string& hash, const std::string& address) {
    // A known hash can be updated in a full map without pushing anything out. What goes is the
    // first hash in sort order, not the oldest entry.
    if (m_addresses.size() >= kMaxEntries && !m_addresses.contains(hash)) {
        m_addresses.erase(m_addresses.begin());
    }
    m_addresses[hash] = address;
}

void PhotoCache::forget(const std::string& hash) {
    m_addresses.erase(hash);
}

} // namespace lotrix
