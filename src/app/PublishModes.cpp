/*
 * Runs one publishing command from start to exit code. What needs only local files is done first:
 * site settings, the input of a publish or restore, the import folder and the list of projects, so
 * trouble there returns before an event loop exists. Then a session is loaded, and its callback
 * picks the mode, fills in that mode's events and starts its job. The jobs report through those
 * events, which print results to standard output and messages to standard error, and the done
 * event ends the loop with the exit code. For a run over many projects, ManyProjects turns the
 * job's indices into files, holding the project in work between its load and its record.
 */
#include "app/PublishModes.h"

#include "cli/MarketplaceMode.h"
#include "cli/PageMode.h"
#include "cli/StreamMessageSink.h"
#include "description/PublishFingerprint.h"
#include "net/qt/QtTransport.h"
#include "publish/ImportFolder.h"
#include "publish/OfferCopy.h"
#include "publish/OfferImport.h"
#include "publish/OfferImportTexts.h"
#include "publish/OfferSearch.h"
#include "publish/PublishAll.h"
#include "publish/PublishAllTexts.h"
#include "publish/PublishJob.h"
#include "publish/PublishTexts.h"
#include "publish/SignIn.h"
#include "publish/SiteSettings.h"
#include "publish/UndoTexts.h"
#include "publish/qt/KeychainStore.h"
#include "publish/qt/PhotoConversion.h"
#include "storage/DataDirectory.h"
#include "storage/DataFile.h"
#include "storage/KeywordsFile.h"
#include "storage/PhotoCache.h"
#include "text/Format.h"
#include "text/Printable.h"

#include <QCoreApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace lotrix::publish {

namespace {

// The project's description with its photos, as --marketplace exports it;
// nothing after saying why.
std::optional<PublishInput> projectInput(const CommandLine& options, MessageSink& messages) {
    const std::optional<Project> saved = loadSavedProject(options, messages);
    if (!saved) {
        return std::nullopt;
    }
    marketplace::ProjectDescription chosen = marketplace::projectDescription(*saved);
    // Findings are printed only when at least one of them is an error; lesser ones do not stop the
    // project here and are not shown at this point.
    if (marketplace::hasError(chosen.findings)) {
        marketplace::writeFindings(chosen.findings, std::cerr);
        return std::nullopt;
    }
    if (chosen.converted) {
        // Converted again with the photo folder, so relative photo paths find their files.
        return publishInputFromForm(
            saved->form,
            DataDirectory::locate(DataDirectory::programFile(nullptr), options.dataDir).appDir);
    }
    // The description belongs to this function alone, so it can be moved out; inputOf below has to
    // copy because its caller still needs it.
    return publishInputFromDescription(std::move(chosen.description));
}

// The publishing input of a loaded project; nothing after its findings.
std::optional<PublishInput> inputOf(const Project& project,
                                    const marketplace::ProjectDescription& chosen) {
    if (chosen.converted) {
        return publishInputFromForm(project.form, project.form.m_appDir);
    }
    // Copied, not moved: load() takes the fingerprint from the same description after this call.
    return publishInputFromDescription(chosen.description);
}

// The projects of --publish-all, read one at a time as the run reaches
// them, so a run of thousands holds one.
class ManyProjects {
public:
    // The options are kept by reference and must outlive this object; the start project is taken
    // over by value.
    ManyProjects(const CommandLine& options, Project started)
        : m_options(options), m_started(std::move(started)) {}

    // The index is a position in options.projects and is not checked, so it must be below the
    // list's size.
    const std::string& path(std::size_t index) const { return m_options.projects[index]; }

    // Each project's offer, empty for one that has none or cannot be read
    // (said when its turn comes).
    std::vector<PublishAll::Target> targets() {
        // One entry is added for each project, readable or not, so that position i here and in
        // options.projects mean the same file. Leaving out an unreadable one would shift the
        // indices that load(), record() and line() get later.
        std::vector<PublishAll::Target> all;
        for (std::size_t i = 0; i < m_options.projects.size(); ++i) {
            // Each project is opened over a fresh copy of the start project, so nothing read from
            // the one before it can remain.
            Project project = m_started;
            QuietMessageSink quiet;
            std::string offer;
            if (openProject(path(i), project, quiet, keywords())) {
                offer = project.keys.offer();
            }
            all.push_back({path(i), offer});
        }
        return all;
    }

    // Makes project `index` the current one and builds what the run needs to send it. On failure
    // the details go to standard error and one result line to standard output, and nothing is
    // returned.
    std::optional<ReadyProject> load(std::size_t index) {
        StreamMessageSink sink(std::cerr, path(index) + ": ");
        m_current = m_started;
        if (!openProject(path(index), *m_current, sink, keywords())) {
            line(index, texts::kProjectUnreadable);
            return std::nullopt;
        }
        const marketplace::ProjectDescription chosen = marketplace::projectDescription(*m_current);
        if (marketplace::hasError(chosen.findings)) {
            marketplace::writeFindings(chosen.findings, std::cerr, path(index) + ": ");
            line(index, formatted(texts::kNotSent, m_current->keys.offer(),
                                  std::string(texts::kDescriptionHasErrors)));
            return std::nullopt;
        }
        std::optional<PublishInput> input = inputOf(*m_current, chosen);
        // The fingerprint comes from the project's description in both cases, also when the input
        // itself was built from the form. The record of the last publishing goes along with it.
        return ReadyProject{std::move(*input), marketplace::publishFingerprint(chosen.description),
                            m_current->keys.published()};
    }

    // Must follow a successful load() of the same index: it writes the current project, whichever
    // that is, to the path of `index`. With project 4 loaded, a call for index 3 would put the
    // content of project 4 into the file of project 3.
    bool record(std::size_t index, const PublishRecord& record) {
        StreamMessageSink sink(std::cerr, path(index) + ": ");
        m_current->keys.setPublished(record);
        return ProjectFile::save(path(index), m_current->form, m_current->keys, sink);
    }

    // One result line: path, tab, text. The tab and the line end are added outside printable(),
    // and the flush lets a program reading the output see each project as it finishes.
    void line(std::size_t index, const std::string& text) const {
        std::cout << printable(path(index)) << '\t' << printable(text) << '\n' << std::flush;
    }

private:
    // The keywords text is read at the first call of the returned function and reused for the
    // projects after it. The function holds `this`, so it must not outlive the object or be kept
    // while the object moves.
    std::function<std::string()> keywords() {
        return [this] {
            if (!m_keywords) {
                QuietMessageSink quiet;
                m_keywords = KeywordsFile::loadKeywordsText(m_started.form.m_appDir,
                                                            datafile::Reading{quiet, false});
            }
            return *m_keywords;
        };
    }

    // Messages of the first look at the projects, said again when each is read.

    const CommandLine& m_options;
    // The base each project is opened over; it is copied from and not changed after construction.
    Project m_started;
    // Empty until the first load(), then replaced by each one, which keeps a single project in
    // memory during the run.
    std::optional<Project> m_current;
    // No value means not read yet. An empty text counts as read, so it is not looked for again.
    std::optional<std::string> m_keywords;
};

// Asks about standard input, not output: the question is whether someone can type an answer.
bool onTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return ::isatty(STDIN_FILENO) != 0;
#endif
}

} // namespace

// The callbacks below hold this function's locals by reference. That works because exec() at the
// end keeps the function from returning while they can still be called.
int runPublishModes(const CommandLine& options, int argc, char** argv) {
    const PublishOptions& publishing = options.publishing;
    const Environment environment =
        publishing.sandbox ? Environment::Sandbox : Environment::Production;
    const std::optional<SiteSettings> settings = siteSettingsFromEnvironment(environment);
    if (!settings) {
        std::cerr << "lotrix: " << texts::kBaseUrlRefused << '\n';
        return 2;
    }

    StreamMessageSink messages(std::cerr);
    // Worked out for every mode, but used only by Publish, which writes the copy there, and
    // Restore, which reads it.
    const std::string copyPath = offerCopyPath(
        DataDirectory::locate(DataDirectory::programFile(nullptr), options.dataDir).appDir,
        publishing.offerId);
    std::optional<PublishInput> input;
    if (publishing.mode == PublishMode::Publish || publishing.mode == PublishMode::Restore) {
        input = publishing.mode == PublishMode::Publish
                    ? projectInput(options, messages)
                    : restoreInput(copyPath, publishing.offerId, messages);
        if (!input) {
            return 1;
        }
    }

    // Opened before the session, so a folder that cannot be read ends the run with 2 before any
    // offer is fetched. Import needs options.outputDir to be set.
    std::optional<ImportFolder> folder;
    // Set when a project could not be made from an offer. The import goes on with the next offers,
    // and the exit code tells of it at the end.
    bool importFailed = false;
    if (publishing.mode == PublishMode::Import) {
        folder.emplace(*options.outputDir, publishing.replace);
        if (!folder->read()) {
            messages.show(datafile::kFileErrorCaption,
                          formatted(texts::kNoFolder, *options.outputDir));
            return 2;
        }
    }
    std::optional<ManyProjects> many;
    std::vector<PublishAll::Target> targets;
    if (publishing.mode == PublishMode::PublishAll) {
        std::optional<Project> started = startedProject(options, messages);
        if (!started) {
            return 1;
        }
        many.emplace(options, std::move(*started));
        targets = many->targets();
    }

    // Qt needs the application object before objects that work through its event loop. Being
    // declared before the transport and the session, it is also destroyed after them.
    QCoreApplication application(argc, argv);
    net::QtTransport transport;
    KeychainStore store(environment, messages);
    Session session(settings->site, transport, store, messages);
    PhotoConversion photos;
    // The jobs are held here and not in the callback, because their work goes on after the
    // callback returns. Declared after session, photos and cache, they are destroyed before the
    // things they use.
    std::unique_ptr<SignIn> signIn;
    std::unique_ptr<OfferSearch> search;
    std::unique_ptr<PublishJob> job;
    std::unique_ptr<PublishAll> all;
    std::unique_ptr<OfferImport> import;
    // An empty path means there is no cache folder: the run then starts with an empty cache and
    // does not write it.
    const std::string cachePath =
        PhotoCache::folder().empty() ? std::string() : PhotoCache::folder() + PhotoCache::kFileName;
    PhotoCache cache = cachePath.empty() ? PhotoCache() : PhotoCache::load(cachePath);
    const auto say = [&messages](const std::string& text) { messages.show(texts::kCaption, text); };
    // exit() only tells the event loop to end and then returns to its caller, so a branch that
    // gives up still needs its own return.
    const auto exitWith = [](bool ok) { QCoreApplication::exit(ok ? 0 : 1); };

    session.load([&](bool signedIn) {
        switch (publishing.mode) {
        case PublishMode::SignIn: {
            SignInEvents events;
            // A code given in the options is used first. Without one and without a terminal the
            // answer is no value, so a run from a script does not wait for typing. Otherwise the
            // prompt goes to standard error, keeping it out of redirected output, and getline
            // holds up the event loop until a line comes.
            events.askCode = [&](const std::string&,
                                 const std::function<void(std::optional<std::string>)>& answer) {
                if (publishing.code) {
                    answer(publishing.code);
                    return;
                }
                if (!onTerminal()) {
                    answer(std::nullopt);
                    return;
                }
                std::cerr << texts::kCodePrompt << std::flush;
                std::string line;
                std::getline(std::cin, line);
                answer(line);
            };
            events.showCode = [](const DeviceCode& code) {
                // The complete address is preferred when the site gives one; the user code is
                // shown beside it in either case.
                const std::string& address = code.verificationUriComplete.empty()
                                                 ? code.verificationUri
                                                 : code.verificationUriComplete;
                std::cout << printable(formatted(texts::kApprove, address, code.userCode)) << '\n'
                          << std::flush;
            };
            events.say = say;
            events.done = exitWith;
            signIn = std::make_unique<SignIn>(session, settings->softwareStatementId,
                                              settings->developerKeys, std::move(events));
            signIn->start();
            return;
        }
        case PublishMode::Offers:
            if (!signedIn) {
                say(texts::kNotSignedIn);
                exitWith(false);
                return;
            }
            search = std::make_unique<OfferSearch>(
                session, publishing.search, publishing.statuses,
                [&](bool ok, const std::vector<OfferSummary>& offers, const std::string& error) {
                    // Offers that came before a failure are still listed; the error follows them
                    // and the exit code becomes 1.
                    for (const OfferSummary& offer : offers) {
                        std::cout << printable(offer.id) << '\t' << printable(offer.status) << '\t'
                                  << printable(offer.name) << '\n';
                    }
                    std::cout << std::flush;
                    if (!ok) {
                        say(error);
                    }
                    exitWith(ok);
                });
            search->start();
            return;
        case PublishMode::Publish:
        case PublishMode::Restore: {
            // Both modes run the same job and differ in where the input came from, in one message
            // and in keepOffer. signedIn is not looked at here, unlike in the listing, import and
            // many-project modes.
            const bool restoring = publishing.mode == PublishMode::Restore;
            PublishEvents events;
            events.progress = [&](const std::string& text, int, int) { say(text); };
            events.findings = [](const std::vector<marketplace::Finding>& findings) {
                marketplace::writeFindings(findings, std::cerr);
            };
            // `restoring` is captured by value because it is local to this case and gone when the
            // event is called. The message is recognised by its whole text, so it is replaced only
            // while the job words it exactly as kPublished with this offer's id.
            events.say = [&, restoring](const std::string& text) {
                // The site's word of success reads as the undo it is.
                say(restoring && text == formatted(texts::kPublished, publishing.offerId)
                        ? formatted(texts::kRestored, publishing.offerId)
                        : text);
            };
            events.done = exitWith;
            // A restore reads its input from copyPath, so it sets no keepOffer that would write
            // over that file. When publishing, false tells the job that the copy could not be
            // kept.
            if (!restoring) {
                events.keepOffer = [&](const std::string& copy) {
                    if (!keepOfferCopy(copyPath, copy, messages)) {
                        return false;
                    }
                    say(formatted(texts::kOfferKept, copyPath));
                    return true;
                };
            }
            // The input is present here, since both modes returned early without one.
            job = std::make_unique<PublishJob>(session, photos, std::move(*input),
                                               publishing.offerId, std::move(events));
            job->start();
            return;
        }
        case PublishMode::Import: {
            if (!signedIn) {
                say(texts::kNotSignedIn);
                exitWith(false);
                return;
            }
            OfferImportEvents events;
            events.offer = [&](const OfferSummary& offer, const std::string& name,
                               const nlohmann::ordered_json& description) {
                // Made and replaced projects are the results on standard output. One that was kept
                // is mentioned on standard error but is no failure; only Failed changes the exit
                // code.
                const ImportedProject made = folder->add(offer, name, description);
                switch (made.outcome) {
                case ImportedProject::Outcome::Made:
                case ImportedProject::Outcome::Replaced:
                    std::cout << printable(made.path) << '\t' << printable(offer.id) << '\t'
                              << printable(name) << '\n'
                              << std::flush;
                    return;
                case ImportedProject::Outcome::Kept:
                    std::cerr << printable(made.path) << ": "
                              << printable(formatted(texts::kOfferHasProject, offer.id)) << '\n';
                    return;
                case ImportedProject::Outcome::Failed:
                    std::cerr << printable(made.path) << ": " << printable(made.reason) << '\n';
                    importFailed = true;
                    return;
                }
            };
            events.failed = [&](const OfferSummary& offer, const std::string& text) {
                say(offer.id + " " + offer.name + ": " + text);
            };
            events.say = say;
            // Both conditions count: if all offers were read but one project could not be written,
            // allRead is true, importFailed is true and the exit code is 1.
            events.done = [&](bool allRead) { exitWith(allRead && !importFailed); };
            import = std::make_unique<OfferImport>(session, publishing.search, publishing.statuses,
                                                   std::move(events));
            import->start();
            return;
        }
        case PublishMode::PublishAll: {
            if (!signedIn) {
                say(texts::kNotSignedIn);
                exitWith(false);
                return;
            }
            PublishAllEvents events;
            events.load = [&](std::size_t index) { return many->load(index); };
            // The cache is written with each record instead of once at the end, so a run cut short
            // keeps what was stored up to its last record. The result handed back is that of
            // saving the project alone.
            events.record = [&](std::size_t index, const PublishRecord& record) {
                if (!cachePath.empty()) {
                    cache.save(cachePath);
                }
                return many->record(index, record);
            };
            events.line = [&](std::size_t index, const std::string& text) {
                many->line(index, text);
            };
            events.say = [&](std::size_t index, const std::string& text) {
                std::cerr << printable(many->path(index)) << ": " << texts::kCaption << ": "
                          << printable(text) << '\n';
            };
            events.findings = [&](std::size_t index,
                                  const std::vector<marketplace::Finding>& findings) {
                marketplace::writeFindings(findings, std::cerr, many->path(index) + ": ");
            };
            events.now = utcNow;
            // Reads the counts through `all`, which is why the job is first stored there and only
            // then started.
            events.done = [&](bool allWent) {
                const PublishAllCount& count = all->count();
                std::cout << formatted(texts::kAllCount, count.sent, count.unchanged, count.skipped,
                                       count.failed)
                          << '\n'
                          << std::flush;
                exitWith(allWent);
            };
            // The targets are handed over in the order of options.projects, so the indices that
            // come back in the events fit the methods of ManyProjects.
            all = std::make_unique<PublishAll>(session, photos, cache, std::move(targets),
                                               publishing.force, std::move(events));
            all->start();
            return;
        }
        case PublishMode::SignOut:
            // Runs whether or not a sign-in was loaded; the confirmation is said only when
            // forgetting succeeded.
            session.forget([&](bool ok) {
                if (ok) {
                    say(texts::kSignedOut);
                }
                exitWith(ok);
            });
            return;
        }
    });
    // Blocks until exitWith is called and returns the 0 or 1 given there.
    return QCoreApplication::exec();
}

} // namespace lotrix::publish
