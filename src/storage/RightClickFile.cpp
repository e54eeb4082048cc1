/*
 * Loads and saves the right-click message, passing it through the same oneLine() step in both
 * directions.
 */
#include "storage/RightClickFile.h"

#include "storage/DataFile.h"

namespace lotrix {

std::string RightClickFile::parse(std::string_view text) {
    return datafile::oneLine(text);
}

std::string RightClickFile::load(const std::string& appDir, const datafile::Reading& reading) {
    return parse(datafile::loadText(appDir + kFileName, reading));
}

bool RightClickFile::save(const std::string& appDir, const std::string& text,
                          MessageSink& messages) {
    return datafile::writeText(appDir + kFileName, datafile::oneLine(text), messages);
}

// Only the returned text gets the default; the stored message stays empty, so callers can still
// tell that none was set.
std::string RightClickFile::messageFor(const std::string& stored) {
    return stored.empty() ? std::string(kDefaultText) : stored;
}

} // namespace lotrix
