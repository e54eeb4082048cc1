/*
 * Checks how the browser setting becomes a program name and a list of arguments. Two splitters
 * come first, one with shell quoting and one with the Windows rules, each run over a table of
 * lines and the words expected from them. The tests of browserCommandFor then take a whole
 * setting: the preview file is added last, the path of an existing program stays uncut, and a
 * blank setting names no program. An optional without a value means an unclosed quote, so the
 * tests assert a value before they read it.
 */
#include "preview/BrowserCommand.h"

#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace lotrix {
namespace {

using Words = std::vector<std::string>;

struct SplitCase {
    const char* line;
    Words words;
};

TEST(SplitCommandLine, SplitsLikeAShell) {
    // Quotes may open inside a word and join it to its neighbours, so pre"fix 'x'"post is one
    // word. Within double quotes a backslash escapes only a quote or another backslash, which is
    // why \c keeps its backslash there. Within single quotes it escapes nothing.
    const SplitCase cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"firefox", {"firefox"}},
        {"  /usr/bin/firefox   --new-window  ", {"/usr/bin/firefox", "--new-window"}},
        {"\"/opt/My Browser/run\" -a", {"/opt/My Browser/run", "-a"}},
        {"'/opt/My Browser/run'", {"/opt/My Browser/run"}},
        {"/opt/My\\ Browser/run", {"/opt/My Browser/run"}},
        {"pre\"fix 'x'\"post", {"prefix 'x'post"}},
        {"'a \"b\" \\c'", {"a \"b\" \\c"}},
        {"\"a \\\"b\\\" \\c \\\\\"", {"a \"b\" \\c \\"}},
        {"run \"\" ''", {"run", "", ""}},
        {"C:\\\\Browser\\\\run.exe", {"C:\\Browser\\run.exe"}},
        {"trailing\\", {"trailing\\"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        // A blank line must give a value that holds no words, which differs from the missing value
        // of an open quote.
        const std::optional<Words> words = splitCommandLine(c.line);
        ASSERT_TRUE(words.has_value());
        EXPECT_EQ(*words, c.words);
    }
}

TEST(SplitCommandLine, RefusesAnOpenQuote) {
    // In the third line the backslash escapes the last quote, so the one opened before the a is
    // still open at the end.
    for (const char* line : {"\"/opt/My Browser/run", "run 'x", "run \"a\\\""}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(splitCommandLine(line).has_value());
    }
}

TEST(SplitWindowsCommandLine, KeepsBackslashesOfPaths) {
    // Backslashes count as escapes only in front of a double quote. Two of them and a quote give
    // one backslash and open the quoted part; three give one backslash and a literal quote.
    const SplitCase cases[] = {
        {"", {}},
        {"C:\\Firefox\\firefox.exe -private", {"C:\\Firefox\\firefox.exe", "-private"}},
        {"\"C:\\Program Files\\Opera\\opera.exe\" --new-window",
         {"C:\\Program Files\\Opera\\opera.exe", "--new-window"}},
        {"\\\\server\\share\\run.exe", {"\\\\server\\share\\run.exe"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\\\\\"b", {"a\\\"b"}},
        {"'single' \"\"", {"'single'", ""}},
        {"\"open quote runs on", {"open quote runs on"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The result is a plain list, as an open quote runs to the end of the line and is no
        // failure here.
        EXPECT_EQ(splitWindowsCommandLine(c.line), c.words);
    }
}

TEST(BrowserCommandFor, AddsTheFileAsOneArgumentOfItsOwn) {
    const std::string file = "/home/jan/Moje aukcje/podglad.html";
    const std::optional<BrowserCommand> command =
        browserCommandFor("\"/opt/My Browser/run\" --private \"a b\"", file);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->program, "/opt/My Browser/run");
    EXPECT_EQ(command->arguments, (Words{"--private", "a b", file}));
}

TEST(BrowserCommandFor, TakesThePathOfAnExistingProgramWhole) {
    const std::filesystem::path dir = test::freshDataDir("browser path");
    const std::filesystem::path program = dir / "My Browser" / "run it";
    // The program has to exist on disk, since that is what keeps the spaces in its path from
    // splitting it.
    std::filesystem::create_directories(program.parent_path());
    test::writeBytes(program, "#!/bin/sh\n");

    const std::optional<BrowserCommand> command = browserCommandFor(program.string(), "/x/p.html");
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->program, program.string());
    EXPECT_EQ(command->arguments, (Words{"/x/p.html"}));

    // A folder is no program: the setting is split as usual.
    const std::optional<BrowserCommand> folder =
        browserCommandFor(program.parent_path().string(), "/x/p.html");
    ASSERT_TRUE(folder.has_value());
    // The space in "My Browser" cuts the folder's path, so the first word is shorter than the
    // setting.
    EXPECT_NE(folder->program, program.parent_path().string());
}

TEST(BrowserCommandFor, AnEmptySettingLeavesTheProgramToTheDesktop) {
    for (const char* setting : {"", "  "}) {
        const std::optional<BrowserCommand> command = browserCommandFor(setting, "/x/podglad.html");
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->program, "");
        // The file is left out as well, because the caller has to open it without a program.
        EXPECT_TRUE(command->arguments.empty());
    }
}

TEST(BrowserCommandFor, SplitsByTheRulesOfThisSystem) {
#ifdef _WIN32
    const std::optional<BrowserCommand> command =
        browserCommandFor("C:\\Opera\\opera.exe 'x'", "C:\\p.html");
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->program, "C:\\Opera\\opera.exe");
    EXPECT_EQ(command->arguments, (Words{"'x'", "C:\\p.html"}));
#else
    const std::optional<BrowserCommand> command =
        browserCommandFor("/opt/My\\ Browser/run 'a b'", "/x/p.html");
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->program, "/opt/My Browser/run");
    EXPECT_EQ(command->arguments, (Words{"a b", "/x/p.html"}));
    EXPECT_FALSE(browserCommandFor("'firefox", "/x/podglad.html").has_value());
#endif
}

} // namespace
} // namespace lotrix
