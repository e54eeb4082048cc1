/*
 * Keeps the addresses of each environment and decides which addresses belong to the site. Session
 * asks takesToken before it signs a request, which makes onBase the rule for where the bearer
 * token may go. The checks compare text exactly and rely on bases that have no trailing slash.
 * endpointsAt builds the same structure from one loopback base, after isLoopbackBase has accepted
 * it.
 */
#include "publish/SiteEndpoints.h"

#include <array>

namespace lotrix::publish {

SiteEndpoints endpointsFor(Environment environment) {
    if (environment == Environment::Sandbox) {
        return {environment,
                "https://allegro.pl.allegrosandbox.pl",
                "https://api.allegro.pl.allegrosandbox.pl",
                "https://upload.allegro.pl.allegrosandbox.pl",
                "https://allegro.pl.allegrosandbox.pl/uzytkownik/bezpieczenstwo/wygeneruj-kod",
                "https://a.allegroimg.allegrosandbox.pl",
                SitePace{}};
    }
    return {environment,
            "https://allegro.pl",
            "https://api.allegro.pl",
            "https://upload.allegro.pl",
            "https://allegro.pl/uzytkownik/bezpieczenstwo/wygeneruj-kod",
            "https://a.allegroimg.com",
            SitePace{}};
}

SitePace quickPace() {
    // In order: no minimum wait, 1.5 s of silence, and 3 s for the whole request.
    return {0, 1'500, 3'000};
}

namespace {

bool onBase(std::string_view base, std::string_view url) {
    if (!url.starts_with(base)) {
        return false;
    }
    // A matching start is not enough, since a longer host name can begin with the base. The next
    // character must end the host: a dot, a letter, a port's colon or an @ is refused.
    const std::string_view rest = url.substr(base.size());
    return rest.empty() || rest.front() == '/' || rest.front() == '?';
}

} // namespace

std::optional<std::string> apiAddress(const SiteEndpoints& site, std::string_view location) {
    // "//host/..." names another host without a scheme.
    if (location.starts_with("/") && !location.starts_with("//")) {
        // The path brings its own slash, so it joins directly to the base.
        return site.apiBase + std::string(location);
    }
    if (onBase(site.apiBase, location)) {
        return std::string(location);
    }
    return std::nullopt;
}

bool isSitePhoto(const SiteEndpoints& site, std::string_view url) {
    // Needs at least one character after the slash: the production base has 24 characters, so 26
    // is the shortest address taken. The size test comes first because it also keeps the index
    // below in range.
    return url.size() > site.photoBase.size() + 1 && url.starts_with(site.photoBase) &&
           url[site.photoBase.size()] == '/' &&
           url.find_first_of(" \t\r\n\"<>\\") == std::string_view::npos;
}

bool takesToken(const SiteEndpoints& site, std::string_view url) {
    return onBase(site.apiBase, url) || onBase(site.uploadBase, url);
}

std::string offerPageAddress(const SiteEndpoints& site, std::string_view offerId) {
    std::string address = site.authBase + "/oferta/";
    for (const char c : offerId) {
        // An offer's number is digits; anything else stays out of the address.
        if (c >= '0' && c <= '9') {
            // An id of "12a3" gives 123; one without digits leaves the address ending in
            // "/oferta/".
            address += c;
        }
    }
    return address;
}

std::string_view environmentName(Environment environment) {
    return environment == Environment::Sandbox ? "sandbox" : "production";
}

bool isLoopbackBase(std::string_view base) {
    static constexpr std::string_view kScheme = "http://";
    if (!base.starts_with(kScheme)) {
        return false;
    }
    const std::string_view rest = base.substr(kScheme.size());
    static constexpr std::array<std::string_view, 3> kHosts = {"127.0.0.1", "localhost", "[::1]"};
    for (const std::string_view host : kHosts) {
        if (!rest.starts_with(host)) {
            continue;
        }
        const std::string_view after = rest.substr(host.size());
        if (after.empty() || after.front() == '/') {
            return true;
        }
        if (after.front() != ':') {
            // The host name goes on, as in "localhostx". No other entry can match, since the three
            // begin differently.
            return false;
        }
        // Counts from 1 to step over the colon. For ":8080/x" it stops at 5, on the slash, and the
        // base is accepted; for a lone ":" it stays at 1 and the base is refused.
        std::size_t digits = 1;
        while (digits < after.size() && after[digits] >= '0' && after[digits] <= '9') {
            ++digits;
        }
        return digits > 1 && (digits == after.size() || after[digits] == '/');
    }
    return false;
}

std::optional<SiteEndpoints> endpointsAt(Environment environment, std::string_view base) {
    if (!isLoopbackBase(base)) {
        return std::nullopt;
    }
    std::string trimmed(base);
    // Bases must end without a slash for onBase and for joining paths. The loop stops at the host
    // at the latest, because isLoopbackBase has made sure there is one.
    while (trimmed.ends_with('/')) {
        trimmed.pop_back();
    }
    // The pace is the default one here too; quickPace is not applied by this function.
    return SiteEndpoints{environment,
                         trimmed,
                         trimmed,
                         trimmed,
                         trimmed + "/uzytkownik/bezpieczenstwo/wygeneruj-kod",
                         trimmed,
                         SitePace{}};
}

} // namespace lotrix::publish
