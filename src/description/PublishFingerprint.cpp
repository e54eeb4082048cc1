/*
 * Hashes bytes with OpenSSL and writes the digest as hex; a description's fingerprint is that hash
 * of its export, so equal exports give equal fingerprints.
 */
#include "description/PublishFingerprint.h"

#include "description/CompactJson.h"

#include <array>
#include <openssl/evp.h>
#include <stdexcept>

namespace lotrix::marketplace {

std::string sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success; anything else throws, so no caller gets the hash of a
    // failed call.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
        1) {
        throw std::runtime_error("SHA-256 unavailable");
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string hex;
    hex.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte goes first: 0x3f gives "3", then "f".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

std::string publishFingerprint(const MarketplaceDescription& expanded) {
    return sha256Hex(exportJson(expanded));
}

} // namespace lotrix::marketplace
