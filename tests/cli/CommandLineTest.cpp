#include "cli/CommandLine.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

using Mode = CommandLine::Mode;

TEST(CommandLine, ModesAndOptions) {
    EXPECT_EQ(parseCommandLine({}).mode, Mode::Window);
    EXPECT_EQ(parseCommandLine({"--help"}).mode, Mode::Help);
    EXPECT_EQ(parseCommandLine({"--page", "--version"}).mode, Mode::Version);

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
    EXPECT_EQ(qt.mode, Mode::Window);
    EXPECT_EQ(qt.dataDir, "/d");
}

TEST(CommandLine, UsageErrors) {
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
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(CommandLine, SpeaksPolish) {
    EXPECT_EQ(parseCommandLine({"--bogus"}).error, "nieznany argument: --bogus");
    EXPECT_EQ(parseCommandLine({"--page", "--layout", "7"}).error,
              "--layout wymaga liczby od 0 do 5");
    const std::string usage = usageText("lotrix");
    EXPECT_TRUE(usage.starts_with("Użycie: lotrix [--data-dir KATALOG]\n")) << usage;
    EXPECT_NE(usage.find("  --help              pokazuje ten tekst\n"), std::string::npos);
}

} // namespace
} // namespace lotrix
