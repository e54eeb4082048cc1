#include "cli/ManyProjects.h"

#include "cli/OutputNameTexts.h"
#include "cli/PageMode.h"
#include "cli/StreamMessageSink.h"
#include "description/CompactJson.h"
#ifndef LOTRIX_NO_MARKETPLACE
#include "cli/MarketplaceMode.h"
#include "description/MarketplaceExport.h"
#include "description/MarketplaceJson.h"
#endif
#include "storage/DataFile.h"
#include "storage/DeviceNames.h"
#include "storage/FileSystem.h"
#include "storage/KeywordsFile.h"
#include "storage/TemporaryFiles.h"
#include "text/CaseFolding.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace lotrix {

namespace {

// One output of a project: the end of its name after NAME, and its bytes.
// A project's outputs are replaced together, renamed in their order.
struct Output {
    const char* suffix;
    std::string bytes;
};
// The two fields are independent: a page that cannot be built gives no outputs and failed, while a
// marketplace error finding gives failed with both files.
struct Built {
    std::vector<Output> outputs;
    bool failed = false; // written all the same, as the single run writes them
};
using Builder = std::function<Built(Project&, MessageSink&, std::ostream&, const std::string&)>;

// Outputs wait in memory for one flush to disk of many, so few flushes are
// waited for; at most this many files (each open until its flush, well
// below the usual limit of 1024 open files) and bytes.
constexpr std::size_t kFilesPerFlush = 512;
// 64 << 20 is 67108864 bytes, or 64 MiB. The limits are tested after a whole project is added, so
// the bytes can pass theirs by one project's outputs.
constexpr std::size_t kBytesPerFlush = std::size_t{64} << 20;

class Batch {
public:
    Batch(const CommandLine& options, std::ostream& err)
        : m_options(options), m_err(err), m_failed(options.projects.size(), false) {}

    int run(const Builder& build) {
        StreamMessageSink messages(m_err);
        const std::string& dir = *m_options.outputDir;
        std::error_code ec;
        if (!std::filesystem::is_directory(os::toPath(dir), ec)) {
            messages.show(datafile::kFileErrorCaption, (std::filesystem::exists(os::toPath(dir), ec)
                                                            ? "To nie jest katalog: "
                                                            : "Nie ma katalogu wyników: ") +
                                                           dir);
            return 2;
        }
        // What killed runs left in the folder; a running one's stay.
        tempfile::removeStale(dir);
        const std::optional<Project> started = startedProject(m_options, messages);
        if (!started) {
            return 1;
        }
        // The data directory's keywords, the same for every project: read once.
        std::optional<std::string> keywords;
        const auto readKeywords = [&keywords, &started, &messages] {
            if (!keywords) {
                keywords = KeywordsFile::loadKeywordsText(started->form.m_appDir,
                                                          datafile::Reading{messages, false});
            }
            return *keywords;
        };
        std::map<std::string, std::string> taken; // name key → the project that has it
        for (std::size_t i = 0; i < m_options.projects.size(); ++i) {
            const std::string& path = m_options.projects[i];
            StreamMessageSink sink(m_err, path + ": ");
            const std::string name = outputName(path);
            // Windows takes such a name for a device, whatever the extension.
            if (isWindowsDeviceName(name)) {
                sink.show(datafile::kFileErrorCaption, reservedOutputNameText(name));
                m_failed[i] = true;
                continue;
            }
            // Names that differ only in case are one file on Windows and macOS.
            if (const auto [it, added] = taken.emplace(foldedCase(name), path); !added) {
                sink.show(datafile::kFileErrorCaption, takenOutputNameText(name, it->second));
                m_failed[i] = true;
                continue;
            }
            Project project = *started;
            if (!openProject(path, project, sink, readKeywords)) {
                m_failed[i] = true;
                continue;
            }
            Built built = build(project, sink, m_err, path + ": ");
            m_failed[i] = built.failed;
            for (std::size_t o = 0; o < built.outputs.size(); ++o) {
                Output& output = built.outputs[o];
                m_pendingBytes += output.bytes.size();
                m_pending.push_back({os::toUtf8(os::toPath(dir) / os::toPath(name + output.suffix)),
                                     std::move(output.bytes),
                                     o > 0,
                                     {}});
                m_owners.push_back(i);
            }
            if (m_pending.size() >= kFilesPerFlush || m_pendingBytes >= kBytesPerFlush) {
                flush();
            }
        }
        flush();
        const auto failures = std::count(m_failed.begin(), m_failed.end(), true);
        if (failures == 0) {
            return 0;
        }
        messages.show(datafile::kFileErrorCaption,
                      "Projekty z błędem: " + std::to_string(failures) + " z " +
                          std::to_string(m_failed.size()));
        return 1;
    }

private:
    void flush() {
        // An output name that is a link gets a file of its own: a link
        // planted in the folder never leads the page out of it.
        os::replaceAllAtomically(m_pending, os::Links::Replace);
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            if (const auto& failure = m_pending[i].failure) {
                StreamMessageSink sink(m_err, m_options.projects[m_owners[i]] + ": ");
                sink.show(datafile::kFileErrorCaption,
                          datafile::writeFailureText(m_pending[i].path, *failure));
                m_failed[m_owners[i]] = true;
            }
        }
        m_pending.clear();
        m_owners.clear();
        m_pendingBytes = 0;
    }

    const CommandLine& m_options;
    std::ostream& m_err;
    std::vector<bool> m_failed;
    std::vector<os::BatchFile> m_pending;
    std::vector<std::size_t> m_owners; // the project of each pending file
    std::size_t m_pendingBytes = 0;
};

} // namespace

// "dir/a.lotrix" gives "a", while "a.txt" keeps its ending, so its page is a.txt.html. The size
// must be greater, not equal, so a file named just ".lotrix" does not lose its whole name.
std::string outputName(const std::string& projectPath) {
    std::string name = os::toUtf8(os::toPath(projectPath).filename());
    const std::string_view extension = ProjectFile::kExtension;
    if (name.size() > extension.size() && name.ends_with(extension)) {
        name.resize(name.size() - extension.size());
    }
    return name;
}

// The page is joined into one string here, since the form holding its description is gone before
// the flush.
int runPageBatch(const CommandLine& options, std::ostream& err) {
    return Batch(options, err)
        .run(
            [&options](Project& project, MessageSink& messages, std::ostream&, const std::string&) {
                Built built;
                if (std::optional<std::string> page = builtPage(options, project.form, messages)) {
                    built.outputs.push_back({".html", std::move(*page)});
                } else {
                    built.failed = true;
                }
                return built;
            });
}

int runMarketplaceBatch(const CommandLine& options, std::ostream& err) {
#ifdef LOTRIX_NO_MARKETPLACE
    (void)options;
    err << "lotrix: built without the marketplace description\n";
    return 2;
#else
    // Each data directory's blocks read once for the whole run.
    std::map<std::string, marketplace::DirectoryBlocks> blocks;
    return Batch(options, err)
        .run([&blocks](Project& project, MessageSink&, std::ostream& findings,
                       const std::string& prefix) {
            auto [place, made] = blocks.try_emplace(project.form.m_appDir, project.form.m_appDir);
            const marketplace::ProjectExport exported =
                marketplace::projectExport(project, std::ref(place->second));
            Built built;
            built.failed = marketplace::writeFindings(exported.findings, findings, prefix);
            if (exported.refused) {
                return built;
            }
            // The description last: a reader that finds no NAME.json knows
            // the export is not there, whatever NAME.html holds.
            built.outputs.push_back({".html", marketplace::exportHtml(exported.description)});
            built.outputs.push_back({".json", marketplace::exportJson(exported.description)});
            return built;
        });
#endif
}

} // namespace lotrix
