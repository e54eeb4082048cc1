/*
 * Walks the folder of projects once, parses each regular file with the project extension and
 * collects its "marketplace" value, whatever JSON type that has. The list follows the directory's
 * own order, which is not sorted.
 */
#include "storage/ProjectDescriptions.h"

#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/ProjectFile.h"
#include "text/JsonReader.h"

#include <filesystem>
#include <system_error>
#include <variant>

namespace lotrix {

namespace fs = std::filesystem;

std::vector<nlohmann::ordered_json> projectDescriptions(const std::string& appDir,
                                                        MessageSink& messages) {
    std::vector<nlohmann::ordered_json> descriptions;
    std::error_code ec;
    for (fs::directory_iterator it(os::toPath(ProjectFile::folder(appDir)), ec), end;
         !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        // A failed type check skips this entry alone: increment sets ec anew before the loop tests
        // it.
        if (!it->is_regular_file(ec) || os::toUtf8(path.extension()) != ProjectFile::kExtension) {
            continue;
        }
        auto read = json::read(datafile::readBytes(os::toUtf8(path), messages), json::Limits{});
        auto* project = std::get_if<nlohmann::ordered_json>(&read);
        // Text that is not JSON, or not an object, is passed over without a message.
        if (project == nullptr || !project->is_object()) {
            continue;
        }
        if (const auto marketplace = project->find("marketplace"); marketplace != project->end()) {
            descriptions.push_back(std::move(*marketplace));
        }
    }
    return descriptions;
}

} // namespace lotrix
