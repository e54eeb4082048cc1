/*
 * Judges photo addresses by their text alone and turns "file:" addresses into local paths; nothing
 * here keeps state. percentEncodedUrl and imageUrlProblem share needsEncoding, so an encoded
 * address always passes the test for raw characters and can fail only on its scheme or host.
 * pathFromFileUrl undoes such encoding for files on the disk.
 */
#include "description/ImageUrl.h"

#include <algorithm>
#include <cctype>

namespace lotrix::marketplace {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test guards std::equal, which reads as many bytes of `text` as the prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// What a URL never holds as it is: blanks, controls, bytes outside ASCII and
// the few marks that must be percent-encoded.
bool needsEncoding(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u >= 0x7F ||
           std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos;
}

} // namespace

std::string percentEncodedUrl(std::string_view url) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (const char c : url) {
        // '%' needs no encoding, so escapes already present stay and encoding twice changes
        // nothing. "ł" (C5 82) becomes "%C5%82".
        if (needsEncoding(c)) {
            const auto u = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[u >> 4U];
            out += kHex[u & 0x0FU];
        } else {
            out += c;
        }
    }
    return out;
}

ImageUrlProblem imageUrlProblem(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), needsEncoding)) {
        return ImageUrlProblem::NotWebAddress;
    }
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return ImageUrlProblem::NotWebAddress;
    }
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // User data is cut before the port, as it may hold a colon itself: "user:word@host:80" leaves
    // "host".
    if (const auto at = host.rfind('@'); at != std::string_view::npos) {
        host.remove_prefix(at + 1);
    }
    // A bracket opens an IPv6 address. It is tested before the port is cut, which would stop at a
    // colon inside the address.
    if (host.starts_with('[')) {
        return ImageUrlProblem::IpAddress;
    }
    if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    const auto hostChar = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) != 0 || c == '-' || c == '.';
    };
    if (host.empty() || !std::all_of(host.begin(), host.end(), hostChar)) {
        return ImageUrlProblem::NotWebAddress;
    }
    const bool numeric = std::all_of(host.begin(), host.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
    });
    // A host that is one bare number, such as "12345", counts as an IP address too.
    if (numeric) {
        return ImageUrlProblem::IpAddress;
    }
    // A name the site can look up has a dot and a top-level domain.
    const auto dot = host.find_last_of('.');
    // "localhost" has no dot, and "name." has nothing after it.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == host.size()) {
        return ImageUrlProblem::NotWebAddress;
    }
    return ImageUrlProblem::None;
}

bool isAbsoluteFilePath(std::string_view path) {
    // "C:a" is relative to the drive's current folder, so the slash is required.
    const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) != 0 &&
                       path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return path.starts_with('/') || path.starts_with("\\\\") || drive;
}

std::string pathFromFileUrl(std::string_view url) {
    if (!startsWithNoCase(url, "file:")) {
        return std::string(url);
    }
    std::string_view rest = url.substr(5);
    // All leading slashes go, and a path without a drive letter gets one back: "///home/a.jpg"
    // gives "/home/a.jpg", "///C:/a.jpg" gives "C:/a.jpg".
    while (rest.starts_with('/')) {
        rest.remove_prefix(1);
    }
    std::string path;
    // A drive letter starts a Windows path; anything else is absolute from "/".
    const bool drive = rest.size() >= 2 && rest[1] == ':' &&
                       std::isalpha(static_cast<unsigned char>(rest[0])) != 0;
    if (!drive) {
        path = "/";
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // A '%' without two hex digits after it is kept as it stands, so "100%.jpg" stays whole.
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0 &&
            hexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

} // namespace lotrix::marketplace
