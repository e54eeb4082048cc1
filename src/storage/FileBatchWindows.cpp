#include "storage/FileSystem.h"
#include "storage/TemporaryFiles.h"

namespace lotrix::os {

// Each file flushed on its own, as a single replacement is; a group is
// renamed once all of it is staged, under a journal of its renames.
void replaceAllAtomically(std::vector<BatchFile>& files, Links links) {
    for (std::size_t first = 0; first < files.size();) {
        std::size_t end = first + 1;
        while (end < files.size() && files[end].withPrevious) {
            ++end;
        }
        std::vector<StagedReplacement> staged;
        for (std::size_t i = first; i < end; ++i) {
            std::variant<StagedReplacement, FileFailure> next =
                stageReplacement(files[i].path, files[i].bytes, links);
            if (auto* failure = std::get_if<FileFailure>(&next)) {
                files[i].failure = std::move(*failure);
                break;
            }
            files[i].failure.reset();
            staged.push_back(std::get<StagedReplacement>(std::move(next)));
        }
        if (staged.size() < end - first) {
            for (auto it = staged.rbegin(); it != staged.rend(); ++it) {
                discardReplacement(*it);
            }
            first = end;
            continue;
        }
        std::optional<std::string> journal;
        if (staged.size() > 1) {
            std::vector<std::string> temps;
            for (const StagedReplacement& each : staged) {
                temps.push_back(toUtf8(toPath(each.temp).filename()));
            }
            journal =
                tempfile::writeJournal(toUtf8(toPath(staged.front().temp).parent_path()), temps);
        }
        for (std::size_t i = first; i < end; ++i) {
            files[i].failure = commitReplacement(staged[i - first]);
        }
        if (journal) {
            tempfile::removeJournal(*journal);
        }
        first = end;
    }
}

} // namespace lotrix::os
