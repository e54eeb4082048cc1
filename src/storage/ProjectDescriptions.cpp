#include "storage/ProjectDescriptions.h"

#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/ProjectFile.h"

#include <filesystem>
#include <system_error>

namespace lotrix {

namespace fs = std::filesystem;

std::vector<nlohmann::ordered_json> projectDescriptions(const std::string& appDir,
                                                        MessageSink& messages) {
    std::vector<nlohmann::ordered_json> descriptions;
    std::error_code ec;
    for (fs::directory_iterator it(os::toPath(ProjectFile::folder(appDir)), ec), end;
         !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (!it->is_regular_file(ec) || os::toUtf8(path.extension()) != ProjectFile::kExtension) {
            continue;
        }
        auto project = nlohmann::ordered_json::parse(
            datafile::readBytes(os::toUtf8(path), messages), nullptr, false);
        if (project.is_object() && project.contains("marketplace")) {
            descriptions.push_back(std::move(project["marketplace"]));
        }
    }
    return descriptions;
}

} // namespace lotrix
