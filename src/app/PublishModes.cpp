#include "app/PublishModes.h"

#include "cli/PageMode.h"
#include "cli/PublishModeNames.h"
#include "description/StoredDescription.h"
#include "net/qt/QtTransport.h"
#include "publish/OfferSearch.h"
#include "publish/PublishJob.h"
#include "publish/PublishTexts.h"
#include "publish/SignIn.h"
#include "publish/SiteSettings.h"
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

enum class Mode { Login, Offers, Publish, Logout };

struct PublishOptions {
    Mode mode = Mode::Login;
    bool sandbox = false;
    std::optional<std::string> code;
    std::string search;
    std::vector<std::string> statuses;
    std::string offerId;
    std::optional<std::string> dataDir;
    std::optional<std::string> project;
};

// One message a line, as the other modes without a window write them.
class ErrorStreamSink final : public MessageSink {
public:
    void show(const std::string& caption, const std::string& text) override {
        std::string line = caption + ": " + text;
        for (char& c : line) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        std::cerr << line << '\n' << std::flush;
    }
};

std::string usage() {
    return "Użycie: lotrix --allegro-login [--sandbox] [--code KOD]\n"
           "        lotrix --allegro-offers [--sandbox] [--search TEKST] [--status STATUS]\n"
           "        lotrix --publish NUMER_OFERTY [--sandbox] [--data-dir KATALOG] [--project "
           "PLIK]\n"
           "        lotrix --allegro-logout [--sandbox]\n";
}

// The options, or the usage error's text.
std::variant<PublishOptions, std::string> parse(const std::vector<std::string>& args) {
    PublishOptions options;
    int modes = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < args.size() && !args[i + 1].empty()) {
                return args[++i];
            }
            return std::nullopt;
        };
        if (arg == kModeNames[0] || arg == kModeNames[1] || arg == kModeNames[3]) {
            ++modes;
            options.mode = arg == kModeNames[0]   ? Mode::Login
                           : arg == kModeNames[1] ? Mode::Offers
                                                  : Mode::Logout;
        } else if (arg == kModeNames[2]) {
            ++modes;
            options.mode = Mode::Publish;
            const auto id = value();
            if (!id) {
                return std::string("--publish wymaga numeru oferty");
            }
            options.offerId = *id;
        } else if (arg == "--sandbox") {
            options.sandbox = true;
        } else if (arg == "--code" || arg == "--search" || arg == "--status" ||
                   arg == "--data-dir" || arg == "--project") {
            const auto text = value();
            if (!text) {
                return arg + " wymaga wartości";
            }
            if (arg == "--code") {
                options.code = *text;
            } else if (arg == "--search") {
                options.search = *text;
            } else if (arg == "--status") {
                options.statuses.push_back(*text);
            } else if (arg == "--data-dir") {
                options.dataDir = *text;
            } else {
                options.project = *text;
            }
        } else {
            return "nieznany argument: " + arg;
        }
    }
    if (modes != 1) {
        return std::string(
            "--allegro-login, --allegro-offers, --publish i --allegro-logout działają tylko "
            "pojedynczo");
    }
    if (options.code && options.mode != Mode::Login) {
        return std::string("--code działa tylko z --allegro-login");
    }
    if ((!options.search.empty() || !options.statuses.empty()) && options.mode != Mode::Offers) {
        return std::string("--search i --status działają tylko z --allegro-offers");
    }
    if ((options.dataDir || options.project) && options.mode != Mode::Publish) {
        return std::string("--data-dir i --project działają tu tylko z --publish");
    }
    return options;
}

bool onTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return ::isatty(STDIN_FILENO) != 0;
#endif
}

} // namespace

std::optional<int> runPublishModes(const std::vector<std::string>& args, int argc, char** argv) {
    const bool named = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
        return std::find(kModeNames.begin(), kModeNames.end(), arg) != kModeNames.end();
    });
    if (!named) {
        return std::nullopt;
    }
    // A program built for the window's subsystem writes to the console it was started from.
    os::attachParentConsole();
    const auto parsed = parse(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "lotrix: " << *error << "\n\n" << usage();
        return 2;
    }
    const PublishOptions& options = std::get<PublishOptions>(parsed);
    const Environment environment =
        options.sandbox ? Environment::Sandbox : Environment::Production;
    const std::optional<SiteSettings> settings = siteSettingsFromEnvironment(environment);
    if (!settings) {
        std::cerr << "lotrix: " << texts::kBaseUrlRefused << '\n';
        return 2;
    }

    ErrorStreamSink messages;
    std::optional<PublishInput> input;
    if (options.mode == Mode::Publish) {
        CommandLine project;
        project.dataDir = options.dataDir;
        project.project = options.project;
        const std::optional<Project> saved = loadSavedProject(project, messages);
        if (!saved) {
            return 1;
        }
        if (saved->keys.marketplace().is_null()) {
            input = publishInputFromForm(
                saved->form,
                DataDirectory::locate(DataDirectory::programFile(nullptr), options.dataDir).appDir);
        } else {
            // The edited description, as --marketplace exports it.
            marketplace::ReadResult stored =
                marketplace::readStoredDescription(saved->keys.marketplace().dump());
            if (marketplace::hasError(stored.findings)) {
                for (const marketplace::Finding& finding : stored.findings) {
                    std::cerr << marketplace::findingLine(finding) << '\n';
                }
                return 1;
            }
            input = publishInputFromDescription(std::move(stored.description));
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
        switch (options.mode) {
        case Mode::Login: {
            SignInEvents events;
            events.askCode = [&](const std::string&,
                                 const std::function<void(std::optional<std::string>)>& answer) {
                if (options.code) {
                    answer(options.code);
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
        case Mode::Offers:
            if (!signedIn) {
                say(texts::kNotSignedIn);
                exitWith(false);
                return;
            }
            search = std::make_unique<OfferSearch>(
                session, options.search, options.statuses,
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
        case Mode::Publish: {
            PublishEvents events;
            events.progress = [&](const std::string& text, int, int) { say(text); };
            events.findings = [](const std::vector<marketplace::Finding>& findings) {
                for (const marketplace::Finding& finding : findings) {
                    std::cerr << marketplace::findingLine(finding) << '\n';
                }
                std::cerr << std::flush;
            };
            events.say = say;
            events.done = exitWith;
            job = std::make_unique<PublishJob>(session, photos, std::move(*input), options.offerId,
                                               std::move(events));
            job->start();
            return;
        }
        case Mode::Logout:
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
