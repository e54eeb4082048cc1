/*
 * Builds the settings in layers: the build's endpoints and statement id come first, then each
 * non-empty variable replaces its own part. Only a base address that endpointsAt turns down ends
 * the call with nothing.
 */
#include "publish/SiteSettings.h"

#include "ProgramInfo.h"
#include "storage/FileSystem.h"

namespace lotrix::publish {

std::optional<SiteSettings> siteSettingsFromEnvironment(Environment environment) {
    SiteSettings settings{endpointsFor(environment), std::string(allegroSoftwareStatementId), {}};
    if (const std::string base = os::environmentValue("LOTRIX_ALLEGRO_BASE_URL"); !base.empty()) {
        const std::optional<SiteEndpoints> local = endpointsAt(environment, base);
        if (!local) {
            return std::nullopt;
        }
        settings.site = *local;
        // The stand-in's tests ask for no waits and end slow answers soon.
        if (os::environmentValue("LOTRIX_ALLEGRO_PACE") == "quick") {
            settings.site.pace = quickPace();
        }
    }
    if (std::string id = os::environmentValue("LOTRIX_ALLEGRO_SOFTWARE_STATEMENT_ID");
        !id.empty()) {
        settings.softwareStatementId = std::move(id);
    }
    ClientKeys keys{os::environmentValue("LOTRIX_ALLEGRO_CLIENT_ID"),
                    os::environmentValue("LOTRIX_ALLEGRO_CLIENT_SECRET")};
    // Both halves are needed: an id without its secret leaves developerKeys empty, and in
    // production the pair is left out even when both are set.
    if (environment == Environment::Sandbox && !keys.clientId.empty() &&
        !keys.clientSecret.empty()) {
        settings.developerKeys = std::move(keys);
    }
    return settings;
}

} // namespace lotrix::publish
