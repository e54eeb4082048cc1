#pragma once

#include "publish/Credentials.h"
#include "publish/SiteEndpoints.h"

#include <optional>
#include <string>

namespace lotrix::publish {

// Who the program is to the site and where it goes, from the build and the
// environment.
struct SiteSettings {
    SiteEndpoints site;
    std::string softwareStatementId; // LOTRIX_ALLEGRO_SOFTWARE_STATEMENT_ID wins over the build's
    std::optional<ClientKeys> developerKeys; // the sandbox's LOTRIX_ALLEGRO_CLIENT_ID and _SECRET
};

// Nothing when LOTRIX_ALLEGRO_BASE_URL names an address off the loopback
// interface; with such a base, LOTRIX_ALLEGRO_PACE=quick sets the quick pace.
std::optional<SiteSettings> siteSettingsFromEnvironment(Environment environment);

} // namespace lotrix::publish
