/*
 * Loads a project without a window and turns it into a page or, in builds with the marketplace,
 * into an export. Loading has a fixed order: startedProject fills the form with start-up values,
 * then savedProject lays the saved state or the --project file over them. builtPageParts applies
 * the command line's layout, refuses overlong transition times and generates the page. Failures
 * travel up as empty optionals or false, which the run functions turn into exit code 1; a
 * marketplace mode in a build without it gives 2.
 */
#include "cli/PageMode.h"

#include "cli/StreamMessageSink.h"
#include "form/DurationRule.h"
#include "form/SchemePresets.h"
#include "generator/PageGenerator.h"
#ifndef LOTRIX_NO_MARKETPLACE
#include "cli/MarketplaceMode.h"
#include "description/MarketplaceExport.h"
#endif
#include "storage/DataDirectory.h"
#include "storage/DataFile.h"
#include "storage/FileSystem.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectSnapshot.h"
#include "storage/StartupFiles.h"
#include "text/Windows1250.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace lotrix {

namespace {

std::string missingDataDirText(const std::string& dataDir) {
    return "Nie ma katalogu danych: " + dataDir;
}

} // namespace

std::optional<Project> startedProject(const CommandLine& options, MessageSink& messages) {
    const DataDirectory::Choice dir =
        DataDirectory::locate(DataDirectory::programFile(nullptr), options.dataDir);
    std::error_code ec;
    // Only a directory named on the command line is tested; a located default may be missing and
    // start-up still goes on. The error_code overload does not throw, so a path that cannot be
    // examined counts as no directory.
    if (options.dataDir && !std::filesystem::is_directory(os::toPath(dir.appDir), ec)) {
        messages.show(datafile::kFileErrorCaption, missingDataDirText(*options.dataDir));
        return std::nullopt;
    }
    Project project;
    // Preset 0 goes in before the start-up files, so that anything they set wins over it.
    applySchemePreset(project.form, 0);
    loadStartupFiles(project.form, dir.appDir, datafile::Reading{messages, false});
    return project;
}

bool openProject(const std::string& path, Project& project, MessageSink& messages,
                 const std::function<std::string()>& readKeywords) {
    std::optional<ProjectFile::Opened> opened =
        ProjectFile::open(path, project.form, datafile::Reading{messages, false}, readKeywords);
    if (!opened) {
        return false;
    }
    // The form was handed to open directly, while the keys come back in the result and are moved
    // over only on success. After false, project.keys still holds what it had.
    project.keys = std::move(opened->keys);
    return true;
}

std::optional<PageParts> builtPageParts(const CommandLine& options, AuctionForm& form,
                                        MessageSink& messages) {
    // Written into the caller's form, so the layout stays changed after the call. It has to happen
    // before the page is generated below.
    if (options.layout) {
        form.m_layout = *options.layout;
    }
    // The window's pull refuses a transition time longer than 3 characters,
    // and with it the page.
    if (!allDurationsFit(form)) {
        messages.show(kProgramCaption, kDurationTooLong);
        return std::nullopt;
    }
    std::optional<PageParts> parts = PageGenerator(messages).BuildPageParts(form);
    // Conversion needs the page as one string, so the description is joined in first and the
    // encoded bytes are returned in text alone. A page that failed to build skips this and is
    // returned empty.
    if (parts && options.windows1250Output) {
        PageParts encoded;
        encoded.text = cp1250::fromUtf8(std::move(*parts).joined(form.m_description));
        return encoded;
    }
    return parts;
}

std::optional<std::string> builtPage(const CommandLine& options, AuctionForm& form,
                                     MessageSink& messages) {
    std::optional<PageParts> parts = builtPageParts(options, form, messages);
    if (!parts) {
        return std::nullopt;
    }
    // Puts the whole page into one string for callers that need its bytes; runPageMode writes the
    // pieces one after another instead.
    return std::move(*parts).joined(form.m_description);
}

namespace {

// The project as the window holds it after start-up and loading zapis.dk,
// or opening the project file of --project. Only reads: a mistyped
// directory is an error, not an empty start, and so is a zapis.dk that is
// there but cannot be read (a missing one is the start-up form).
std::optional<Project> savedProject(const CommandLine& options, MessageSink& messages) {
    std::optional<Project> project = startedProject(options, messages);
    if (!project) {
        return std::nullopt;
    }
    if (!options.project) {
        if (ProjectSnapshot::load(project->form, datafile::Reading{messages, false}).unreadable) {
            return std::nullopt;
        }
        return project;
    }
    // With --project the snapshot is not loaded at all: the file is opened over the start-up form.
    if (!openProject(*options.project, *project, messages)) {
        return std::nullopt;
    }
    return project;
}

#ifdef LOTRIX_NO_MARKETPLACE
constexpr const char* kNoMarketplace = "lotrix: built without the marketplace description\n";
#endif

} // namespace

int runPageMode(const CommandLine& options, std::ostream& out, std::ostream& err) {
    // Done before loading, so leftovers are cleared even when this run then fails to build a page.
    if (options.output) {
        // What killed runs left in the output's folder.
        datafile::removeStaleTemporariesBeside(*options.output);
    }
    StreamMessageSink messages(err);
    std::optional<Project> loaded = savedProject(options, messages);
    if (!loaded) {
        return 1;
    }
    const std::optional<PageParts> page = builtPageParts(options, loaded->form, messages);
    if (!page) {
        return 1;
    }
    // The description goes out from the form, never copied into the page.
    const std::array<std::string_view, 3> pieces = page->pieces(loaded->form.m_description);
    // The pieces are views, so the page and the loaded form must stay alive and unchanged until
    // the write returns.
    if (options.output) {
        return datafile::writeOutput(*options.output, pieces, messages) ? 0 : 1;
    }
    return datafile::writeStandardOutput(out, pieces, "strony", messages) ? 0 : 1;
}

int runMarketplacePageMode(const CommandLine& options, std::ostream& out, std::ostream& err) {
#ifdef LOTRIX_NO_MARKETPLACE
    (void)options;
    (void)out;
    err << kNoMarketplace;
    return 2;
#else
    if (options.output) {
        datafile::removeStaleTemporariesBeside(*options.output);
    }
    StreamMessageSink messages(err);
    const std::optional<Project> project = savedProject(options, messages);
    if (!project) {
        return 1;
    }
    // The form does not pass through builtPageParts, so neither --layout nor the limit on
    // transition times has a say in the export.
    return marketplace::runMarketplaceExport(*project, options.output, out, err, messages);
#endif
}

std::optional<Project> loadSavedProject(const CommandLine& options, MessageSink& messages) {
    // Gives other files access to savedProject, which is local to this one.
    return savedProject(options, messages);
}

int runCheckMode(const CommandLine& options, std::ostream& err) {
#ifdef LOTRIX_NO_MARKETPLACE
    (void)options;
    err << kNoMarketplace;
    return 2;
#else
    // No project or data directory is loaded for a check; the file named on the command line is
    // the only input.
    StreamMessageSink messages(err);
    return marketplace::runMarketplaceCheck(options.checkFile, err, messages);
#endif
}

} // namespace lotrix
