#include "app/PublishModes.h"

#include "cli/MarketplaceMode.h"
#include "cli/PageMode.h"
#include "cli/StreamMessageSink.h"
#include "net/qt/QtTransport.h"
#include "publish/OfferCopy.h"
#include "publish/OfferSearch.h"
#include "publish/PublishJob.h"
#include "publish/PublishTexts.h"
#include "publish/SignIn.h"
#include "publish/SiteSettings.h"
#include "publish/UndoTexts.h"
#include "publish/qt/KeychainStore.h"
#include "publish/qt/PhotoConversion.h"
#include "storage/DataDirectory.h"
#include "storage/FileSystem.h"
#include "text/Format.h"

#include <QCoreApplication>
#include <array>
#include <cstdio>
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
    return publishInputFromDescription(std::move(chosen.description));
}

bool onTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return ::isatty(STDIN_FILENO) != 0;
#endif
}

} // namespace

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

    QCoreApplication application(argc, argv);
    net::QtTransport transport;
    KeychainStore store(environment, messages);
    Session session(settings->site, transport, store, messages);
    PhotoConversion photos;
    std::unique_ptr<SignIn> signIn;
    std::unique_ptr<OfferSearch> search;
    std::unique_ptr<PublishJob> job;
    const auto say = [&messages](const std::string& text) { messages.show(texts::kCaption, text); };
    const auto exitWith = [](bool ok) { QCoreApplication::exit(ok ? 0 : 1); };

    session.load([&](bool signedIn) {
        switch (publishing.mode) {
        case PublishMode::SignIn: {
            SignInEvents events;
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
                const std::string& address = code.verificationUriComplete.empty()
                                                 ? code.verificationUri
                                                 : code.verificationUriComplete;
                std::cout << formatted(texts::kApprove, address, code.userCode) << '\n'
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
                    for (const OfferSummary& offer : offers) {
                        std::cout << offer.id << '\t' << offer.status << '\t' << offer.name << '\n';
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
            const bool restoring = publishing.mode == PublishMode::Restore;
            PublishEvents events;
            events.progress = [&](const std::string& text, int, int) { say(text); };
            events.findings = [](const std::vector<marketplace::Finding>& findings) {
                marketplace::writeFindings(findings, std::cerr);
            };
            events.say = [&, restoring](const std::string& text) {
                // The site's word of success reads as the undo it is.
                say(restoring && text == formatted(texts::kPublished, publishing.offerId)
                        ? formatted(texts::kRestored, publishing.offerId)
                        : text);
            };
            events.done = exitWith;
            if (!restoring) {
                events.keepOffer = [&](const std::string& copy) {
                    if (!keepOfferCopy(copyPath, copy, messages)) {
                        return false;
                    }
                    say(formatted(texts::kOfferKept, copyPath));
                    return true;
                };
            }
            job = std::make_unique<PublishJob>(session, photos, std::move(*input),
                                               publishing.offerId, std::move(events));
            job->start();
            return;
        }
        case PublishMode::SignOut:
            session.forget([&](bool ok) {
                if (ok) {
                    say(texts::kSignedOut);
                }
                exitWith(ok);
            });
            return;
        }
    });
    return QCoreApplication::exec();
}

} // namespace lotrix::publish
