/*
 * Checks parseCommandLine, which turns a list of arguments into a CommandLine, and usageText,
 * which writes the help. Good lists are compared field by field; bad ones must give
 * Mode::UsageError and a Polish message in the error field. Program::PageOnly selects the rules of
 * lotrix-page, and calls without a program get those of the program with a window. The tables pair
 * arguments with the exact message, so they also fix which complaint wins when a list breaks
 * several rules at once: changing the order of the parser's checks can fail a row although each
 * check still works.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

using Mode = CommandLine::Mode;

TEST(CommandLine, ModesAndOptions) {
    EXPECT_EQ(parseCommandLine({}).mode, Mode::Window);
    EXPECT_EQ(parseCommandLine({"--help"}).mode, Mode::Help);
    // Asking for the version wins over a mode named before it.
    EXPECT_EQ(parseCommandLine({"--page", "--version"}).mode, Mode::Version);

    // Options take their value as the next word or after "=", and both forms are mixed here. A
    // value with a space stays whole, since the list is already split into words.
    const CommandLine page = parseCommandLine({"--page", "--data-dir", "/tmp/a b", "--layout=5",
                                               "--output", "o.html", "--encoding", "windows-1250"});
    EXPECT_EQ(page.mode, Mode::Page);
    EXPECT_EQ(page.dataDir, "/tmp/a b");
    EXPECT_EQ(page.layout, 5);
    EXPECT_EQ(page.output, "o.html");
    EXPECT_TRUE(page.windows1250Output);

    const CommandLine window = parseCommandLine({"--data-dir=/d"});
    EXPECT_EQ(window.mode, Mode::Window);
    EXPECT_EQ(window.dataDir, "/d");

    // The window system's own options are left to it, with their values.
    const CommandLine qt = parseCommandLine(
        {"-platform", "offscreen", "--data-dir", "/d", "-style=fusion", "-reverse", "--sync"});
    // "offscreen" has to be consumed as the value of -platform; otherwise it would stand as a bare
    // word, the way a project for the window is named. "-style=fusion" carries its value, and the
    // last two options have none.
    EXPECT_EQ(qt.mode, Mode::Window);
    EXPECT_EQ(qt.dataDir, "/d");
}

TEST(CommandLine, ProjectFiles) {
    const CommandLine page = parseCommandLine({"--page", "--project", "rower.lotrix"});
    EXPECT_EQ(page.mode, Mode::Page);
    EXPECT_EQ(page.project, "rower.lotrix");
    EXPECT_EQ(parseCommandLine({"--marketplace", "--project=a b.lotrix"}).project, "a b.lotrix");
    // lotrix-page takes --project without --page, because building the page is its mode anyway.
    EXPECT_EQ(parseCommandLine({"--project", "r.lotrix"}, Program::PageOnly).project, "r.lotrix");
    // The window opens a project named alone, as a file manager passes it.
    const CommandLine window = parseCommandLine({"--data-dir", "/d", "rower.lotrix"});
    EXPECT_EQ(window.mode, Mode::Window);
    EXPECT_EQ(window.project, "rower.lotrix");
    // With no file named the field is unset, and it is tested here as a condition.
    EXPECT_FALSE(parseCommandLine({}).project);

    // The window takes a project as a bare word but not through --project; --page and
    // --marketplace take it the other way round. A second bare word is refused by name: "a.lotrix"
    // is accepted, "b.lotrix" is reported.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--page", "--project"}, "--project wymaga nazwy pliku projektu"},
        {{"--project", "a.lotrix"}, "--project działa tylko z --page albo --marketplace"},
        {{"--check", "a.json", "--project", "a.lotrix"}, "--check przyjmuje tylko nazwę pliku"},
        {{"a.lotrix", "b.lotrix"}, "nieznany argument: b.lotrix"},
        {{"--marketplace", "a.lotrix"}, "nieznany argument: a.lotrix"},
    };
    for (const auto& [args, error] : bad) {
        const CommandLine result = parseCommandLine(args);
        EXPECT_EQ(result.mode, Mode::UsageError) << args.back();
        EXPECT_EQ(result.error, error);
    }
}

TEST(CommandLine, ManyProjects) {
    // --project takes the bare words after it up to the next option, and a repeated --project adds
    // to the list: a.lotrix and b.lotrix from the first, c from the second.
    const CommandLine page = parseCommandLine(
        {"--page", "--project", "a.lotrix", "b.lotrix", "--output-dir", "out", "--project=c"});
    EXPECT_EQ(page.mode, Mode::Page);
    EXPECT_EQ(page.projects, (std::vector<std::string>{"a.lotrix", "b.lotrix", "c"}));
    EXPECT_EQ(page.outputDir, "out");
    // With --output-dir the files go to the projects list and the single project field stays
    // unset.
    EXPECT_FALSE(page.project);
    const CommandLine one =
        parseCommandLine({"--output-dir=o", "--project", "a.lotrix"}, Program::PageOnly);
    // Even one file goes to the list once --output-dir is given, and the option may come before
    // --project.
    EXPECT_EQ(one.projects, std::vector<std::string>{"a.lotrix"});
    EXPECT_EQ(parseCommandLine({"--marketplace", "--project", "a", "b", "--output-dir", "o"}).mode,
              Mode::Marketplace);

    // Each row breaks the pairing of several projects with an output directory in its own way. An
    // empty "--output-dir=" counts the same as a missing value, and --output cannot be joined with
    // --output-dir.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--page", "--project", "a", "b"}, "kilka plików projektów wymaga --output-dir"},
        {{"--page", "--output-dir", "o"}, "--output-dir wymaga plików projektów z --project"},
        {{"--page", "--project", "a", "--output-dir"}, "--output-dir wymaga katalogu"},
        {{"--page", "--project", "a", "--output-dir="}, "--output-dir wymaga katalogu"},
        {{"--page", "--project", "a", "--output", "x", "--output-dir", "o"},
         "--output i --output-dir nie działają razem"},
        {{"--output-dir", "o", "--project", "a"},
         "--project działa tylko z --page albo --marketplace"},
        {{"--check", "f.json", "--output-dir", "o"}, "--check przyjmuje tylko nazwę pliku"},
    };
    for (const auto& [args, error] : bad) {
        const CommandLine result = parseCommandLine(args);
        EXPECT_EQ(result.mode, Mode::UsageError) << args.back();
        EXPECT_EQ(result.error, error) << args.back();
    }
    // Alone, --output-dir gets a complaint of its own. With --project also present and no mode, as
    // in the table above, the complaint about --project comes first.
    EXPECT_EQ(parseCommandLine({"--output-dir", "o"}).error,
              "--output-dir działa tylko z --page albo --marketplace");
}

TEST(CommandLine, UsageErrors) {
    // Layouts run from 0 to 5, so 6 and -1 fall just outside, and "2x" shows that the whole word
    // must be a number. The window system's options fail beside --page, without a needed value,
    // with a value they do not take, or when the name merely begins like a known one.
    const std::vector<std::vector<std::string>> bad = {
        {"--page", "--layout", "6"},
        {"--page", "--layout", "-1"},
        {"--page", "--layout", "2x"},
        {"--page", "--layout"},
        {"--page", "--data-dir"},
        {"--page", "--encoding", "latin1"},
        {"--bogus"},
        {"--layout", "1"},
        {"--page", "extra"},
        {"--page", "-platform", "offscreen"},
        {"-platform"},
        {"-reverse=1"},
        {"-platformx", "a"},
    };
    for (const auto& args : bad) {
        const CommandLine result = parseCommandLine(args);
        EXPECT_EQ(result.mode, Mode::UsageError) << args.back();
        // Only the presence of a message is checked here; exact texts are compared in the other
        // tests.
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(CommandLine, SpeaksPolish) {
    EXPECT_EQ(parseCommandLine({"--bogus"}).error, "nieznany argument: --bogus");
    EXPECT_EQ(parseCommandLine({"--page", "--layout", "7"}).error,
              "--layout wymaga liczby od 0 do 5");
    const std::string usage = usageText("lotrix", Program::Window);
    // The first line is compared up to its line break, so anything added to the window's own usage
    // line fails here.
    EXPECT_TRUE(usage.starts_with("Użycie: lotrix [--data-dir KATALOG] [PROJEKT.lotrix]\n"))
        << usage;
    // The spaces are part of the comparison: they keep the descriptions of the options in one
    // column.
    EXPECT_NE(usage.find("  --help              pokazuje ten tekst\n"), std::string::npos);
    const std::string pageUsage = usageText("lotrix-page", Program::PageOnly);
    EXPECT_TRUE(pageUsage.starts_with("Użycie: lotrix-page [--page] [--data-dir KATALOG]"))
        << pageUsage;
}

TEST(CommandLine, PublishingModes) {
    // The code comes after "=" here, while --sandbox is a plain flag that takes no value.
    const CommandLine signIn = parseCommandLine({"--allegro-login", "--sandbox", "--code=K1"});
    EXPECT_EQ(signIn.mode, Mode::Publishing);
    EXPECT_EQ(signIn.publishing.mode, PublishMode::SignIn);
    EXPECT_TRUE(signIn.publishing.sandbox);
    EXPECT_EQ(signIn.publishing.code, "K1");

    // --status may be repeated, in either form, and its values are kept in the order given. The
    // search text holds a space and a Polish letter and must come through unchanged.
    const CommandLine offers = parseCommandLine(
        {"--allegro-offers", "--search", "rower górski", "--status", "ACTIVE", "--status=ENDED"});
    EXPECT_EQ(offers.publishing.mode, PublishMode::Offers);
    EXPECT_FALSE(offers.publishing.sandbox);
    EXPECT_EQ(offers.publishing.search, "rower górski");
    EXPECT_EQ(offers.publishing.statuses, (std::vector<std::string>{"ACTIVE", "ENDED"}));

    // The mode need not come first. The word after --publish is the offer's number, and a single
    // project stays in the project field, not in the list.
    const CommandLine publish =
        parseCommandLine({"--data-dir", "/d", "--publish", "1001", "--project", "r.lotrix"});
    EXPECT_EQ(publish.mode, Mode::Publishing);
    EXPECT_EQ(publish.publishing.mode, PublishMode::Publish);
    EXPECT_EQ(publish.publishing.offerId, "1001");
    EXPECT_EQ(publish.dataDir, "/d");
    EXPECT_EQ(publish.project, "r.lotrix");
    EXPECT_TRUE(publish.namesPublishing);
    EXPECT_EQ(parseCommandLine({"--allegro-logout"}).publishing.mode, PublishMode::SignOut);
    const CommandLine restore = parseCommandLine({"--publish-restore", "1001", "--data-dir", "/d"});
    EXPECT_EQ(restore.publishing.mode, PublishMode::Restore);
    EXPECT_EQ(restore.publishing.offerId, "1001");
    // namesPublishing tells whether the arguments name a publishing mode, so an ordinary page run
    // leaves it false.
    EXPECT_FALSE(parseCommandLine({"--page"}).namesPublishing);
    // --publish-all takes its projects as bare words, without --project. --force has no value, so
    // the words after --data-dir and its directory are all projects.
    const CommandLine all =
        parseCommandLine({"--publish-all", "--force", "--data-dir", "/d", "a.lotrix", "b.lotrix"});
    EXPECT_EQ(all.mode, Mode::Publishing);
    EXPECT_EQ(all.publishing.mode, PublishMode::PublishAll);
    EXPECT_TRUE(all.publishing.force);
    EXPECT_EQ(all.dataDir, "/d");
    EXPECT_EQ(all.projects, (std::vector<std::string>{"a.lotrix", "b.lotrix"}));
    EXPECT_FALSE(parseCommandLine({"--publish-all", "a.lotrix"}).publishing.force);
    // Import writes projects, hence --output-dir without any --project; here the directory needs
    // no project files, unlike with --page.
    const CommandLine import = parseCommandLine(
        {"--allegro-import", "--status", "ACTIVE", "--output-dir", "o", "--replace"});
    EXPECT_EQ(import.publishing.mode, PublishMode::Import);
    EXPECT_EQ(import.outputDir, "o");
    EXPECT_TRUE(import.publishing.replace);
    EXPECT_EQ(import.publishing.statuses, (std::vector<std::string>{"ACTIVE"}));

    // Most rows join a known option to a mode that does not take it, or leave out a value. Naming
    // one mode twice is refused like naming two, and the longer message appears when --page is
    // among them. In {"--publish", "1", "a.lotrix"} the 1 is taken as the offer's number, so the
    // first word left over is a.lotrix.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--publish"}, "--publish wymaga numeru oferty"},
        {{"--publish="}, "--publish wymaga numeru oferty"},
        {{"--publish-restore"}, "--publish-restore wymaga numeru oferty"},
        {{"--publish", "1", "--allegro-logout"},
         "--allegro-login, --allegro-offers, --allegro-import, --publish, --publish-all, "
         "--publish-restore i --allegro-logout działają tylko "
         "pojedynczo"},
        {{"--allegro-login", "--allegro-login"},
         "--allegro-login, --allegro-offers, --allegro-import, --publish, --publish-all, "
         "--publish-restore i --allegro-logout działają tylko "
         "pojedynczo"},
        {{"--page", "--allegro-offers"},
         "--allegro-login, --allegro-offers, --allegro-import, --publish, --publish-all, "
         "--publish-restore i --allegro-logout działają tylko "
         "pojedynczo, bez --page, --marketplace i --check"},
        {{"--allegro-offers", "--code", "K"}, "--code działa tylko z --allegro-login"},
        {{"--code", "K"}, "--code działa tylko z --allegro-login"},
        {{"--allegro-login", "--code"}, "--code wymaga wartości"},
        {{"--allegro-offers", "--search", ""}, "--search wymaga wartości"},
        {{"--publish", "1", "--status", "ACTIVE"},
         "--search i --status działają tylko z --allegro-offers albo --allegro-import"},
        {{"--allegro-import"}, "--allegro-import wymaga --output-dir KATALOG"},
        {{"--allegro-offers", "--replace"}, "--replace działa tylko z --allegro-import"},
        {{"--allegro-logout", "--data-dir", "/d"},
         "--data-dir i --project działają tu tylko z --publish albo --publish-restore"},
        {{"--allegro-offers", "--project", "a.lotrix"},
         "--data-dir i --project działają tu tylko z --publish albo --publish-restore"},
        {{"--sandbox"},
         "--sandbox działa tylko z --allegro-login, --allegro-offers, --allegro-import, "
         "--publish, --publish-all, --publish-restore albo --allegro-logout"},
        {{"--publish-all"}, "--publish-all wymaga plików projektów"},
        {{"--publish-all", "--data-dir", "/d"}, "--publish-all wymaga plików projektów"},
        {{"--publish", "1", "--force"},
         "--force i kilka projektów działają tu tylko z --publish-all"},
        {{"--allegro-logout=1"}, "nieznany argument: --allegro-logout=1"},
        {{"--publish", "1", "a.lotrix"}, "nieznany argument: a.lotrix"},
        {{"--publish", "1", "--output", "o.json"},
         "--output działa tylko z --page albo --marketplace"},
        {{"--publish", "1", "--project", "a", "b"}, "kilka plików projektów wymaga --output-dir"},
        {{"--allegro-login", "-platform", "offscreen"},
         "opcji systemu okien nie można łączyć z trybami bez okna"},
    };
    // The last check of the loop derives its expected value from the first word of the row. Just
    // the rows starting with --code or --sandbox name no publishing mode; the row starting with
    // --page still names one. A new row that names no mode and starts with another word needs that
    // condition extended.
    for (const auto& [args, error] : bad) {
        const CommandLine result = parseCommandLine(args);
        // Many rows share their first or last word, so a failure prints both to tell them apart.
        EXPECT_EQ(result.mode, Mode::UsageError) << args.front() << ' ' << args.back();
        EXPECT_EQ(result.error, error) << args.front() << ' ' << args.back();
        // Named wrongly or not, a publishing mode is the network program's to say.
        EXPECT_EQ(result.namesPublishing, args.front() != "--code" && args.front() != "--sandbox")
            << args.front();
    }

    // lotrix-page has no publishing modes.
    const CommandLine pageOnly = parseCommandLine({"--publish", "1"}, Program::PageOnly);
    // The option is unknown here rather than misused: the message quotes --publish alone, without
    // the 1 after it.
    EXPECT_EQ(pageOnly.error, "nieznany argument: --publish");
    EXPECT_FALSE(pageOnly.namesPublishing);

    // Each mode's usage line names what it takes, and the words after them say what it does.
    const std::string usage = usageText("lotrix");
    // Each text is searched for on its own, so the order of the lines is not checked. The
    // indentation and line breaks are compared, and the last entry is a whole paragraph with its
    // line wraps: rewording or rewrapping the help means changing it here too.
    for (const char* line : {
             "        lotrix --allegro-login [--sandbox] [--code KOD]\n",
             "        lotrix --allegro-offers [--sandbox] [--search TEKST] [--status STATUS]\n",
             "        lotrix --publish NUMER_OFERTY [--sandbox] [--data-dir KATALOG] [--project "
             "PLIK.lotrix]\n",
             "        lotrix --publish-restore NUMER_OFERTY [--sandbox] [--data-dir KATALOG] "
             "[--project PLIK.lotrix]\n",
             "        lotrix --publish-all [--sandbox] [--data-dir KATALOG] [--force] "
             "PROJEKT.lotrix…\n",
             "        lotrix --allegro-logout [--sandbox]\n",
             "        lotrix --allegro-import [--sandbox] [--search TEKST] [--status STATUS] "
             "--output-dir KATALOG [--replace]\n",
             "\n--allegro-login loguje do Allegro (przy pierwszym razie rejestruje program\n"
             "kodem jednorazowym), --allegro-offers wypisuje oferty sprzedawcy,\n"
             "--allegro-import zapisuje oferty sprzedawcy jako projekty w katalogu,\n"
             "--publish wysyła opis projektu ze zdjęciami do oferty, --publish-all wysyła\n"
             "opisy wielu projektów do ich ofert i pomija niezmienione, --publish-restore\n"
             "przywraca opis i zdjęcia oferty sprzed ostatniego wysłania, --allegro-logout\n"
             "zapomina klucze logowania; --sandbox wybiera serwis testowy Allegro.\n\n",
         }) {
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    }
}

TEST(CommandLine, PageProgram) {
    // lotrix-page builds the page with or without --page and has no window.
    const auto pageOnly = [](const std::vector<std::string>& args) {
        return parseCommandLine(args, Program::PageOnly);
    };
    // The same empty list opens the window in the main program; here it already means building the
    // page.
    EXPECT_EQ(pageOnly({}).mode, Mode::Page);
    EXPECT_EQ(pageOnly({"--page"}).mode, Mode::Page);
    EXPECT_EQ(pageOnly({"--help"}).mode, Mode::Help);
    EXPECT_EQ(pageOnly({"--version"}).mode, Mode::Version);

    // --page is left out on purpose: options that the main program accepts only beside a mode work
    // alone here.
    const CommandLine page =
        pageOnly({"--data-dir=/d", "--layout", "3", "--output=o.html", "--encoding", "utf-8"});
    EXPECT_EQ(page.mode, Mode::Page);
    EXPECT_EQ(page.dataDir, "/d");
    EXPECT_EQ(page.layout, 3);
    EXPECT_EQ(page.output, "o.html");
    EXPECT_FALSE(page.windows1250Output);

    // The first two rows are good arguments for the program with a window; with no window they are
    // errors. The other two are wrong for a page in either program.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-platform", "offscreen"}, {"-reverse"}, {"--layout", "6"}, {"extra"}}) {
        const CommandLine result = pageOnly(args);
        EXPECT_EQ(result.mode, Mode::UsageError) << args.front();
        EXPECT_FALSE(result.error.empty());
    }

    // Its usage names it and offers no window.
    const std::string usage = usageText("lotrix-page", Program::PageOnly);
    EXPECT_TRUE(usage.starts_with("Użycie: lotrix-page [--page] [--data-dir KATALOG]")) << usage;
    // The help must not mention the window system's options, since the parser refuses them for
    // this program.
    EXPECT_EQ(usage.find("systemu okien"), std::string::npos) << usage;
}

} // namespace
} // namespace lotrix
