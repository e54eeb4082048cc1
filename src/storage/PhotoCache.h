#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace lotrix {

// The photos already on the site: a photo's content hash and the address
// the site gave it, so a photo many offers show is uploaded once. Only a
// help: a cache that is missing, broken or cannot be written is an empty
// one, never an error; whether an address still works is the publishing's
// to check before use.
class PhotoCache {
public:
    static constexpr const char* kFileName = "zdjecia.json";
    static constexpr int kFormat = 1;
    // A cache of many thousand photos; a larger file is not read.
    static constexpr std::uint64_t kMaxFileSize = std::uint64_t{8} << 20;
    // Photos remembered at most, so the file stays well below that size.
    static constexpr std::size_t kMaxEntries = 20000;

    // $XDG_CACHE_HOME/lotrix/ when that is absolute, else ~/.cache/lotrix/
    // (%LOCALAPPDATA%\lotrix\ on Windows); empty when the environment does
    // not tell.
    static std::string folder(const std::string& xdgCacheHome, const std::string& home);
    static std::string folder();

    // The cache of the file at `path`.
    static PhotoCache load(const std::string& path);
    // The cache of a file's bytes: {"format": 1, "photos": {HASH: ADDRESS}}.
    static PhotoCache parse(std::string_view bytes);
    std::string text() const;
    // Replaces the file atomically, making its folder; false when it could not.
    bool save(const std::string& path) const;

    std::optional<std::string> lookup(const std::string& hash) const;
    // A new photo beyond kMaxEntries pushes out another; it is uploaded
    // again when next needed.
    void remember(const std::string& hash, const std::string& address);
    void forget(const std::string& hash);
    std::size_t size() const { return m_addresses.size(); }

private:
    std::map<std::string, std::string> m_addresses;
};

} // namespace lotrix
