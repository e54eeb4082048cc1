/*
 * Compares what the page mode prints with the page PageGenerator builds from a form filled in by
 * hand. The same values reach the comparison by two ways: snapshotLines and dane.dk pass through
 * the page mode, while windowForm goes straight to expectedPage, so a value changed on one side
 * must be changed on the other. The PageMode tests run once for each entry of kInvocations.
 * runPage calls runPageMode in this process with string streams; runProgram starts the executable,
 * for cases about a real process, special files or a full device.
 */
#include "cli/PageMode.h"

#include "ProgramInfo.h"
#include "form/SchemePresets.h"
#include "generator/PageGenerator.h"
#include "storage/DataFile.h"
#include "storage/KeywordsFile.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectForms.h"
#include "storage/ProjectSnapshot.h"
#include "support/HangGuard.h"
#include "support/ProgramRun.h"
#include "support/RecordingMessageSink.h"
#include "support/Sanitizer.h"
#include "support/TestDataDir.h"
#include "text/Windows1250.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

using Outcome = test::ProgramOutcome;

// The ways to start the page mode: lotrix --page, and lotrix-page with and
// without --page.
struct Invocation {
    // Ends the name of the generated test. GoogleTest takes no hyphen there, hence lotrixPage
    // rather than lotrix-page.
    const char* name;
    // Tells parseCommandLine which program's rules to apply when runPage stays in this process;
    // `file` is the executable runProgram starts. Both must mean the same program, or the two
    // kinds of test check different things.
    Program program;
    const char* file;
    // When false, --page is taken out just before the run, so the tests can write one argument
    // list for all three invocations.
    bool withPage;
};
const Invocation kInvocations[] = {
    {"lotrix", Program::Window, LOTRIX_PROGRAM, true},
    {"lotrixPage", Program::PageOnly, LOTRIX_PAGE_PROGRAM, true},
    {"lotrixPageWithoutPage", Program::PageOnly, LOTRIX_PAGE_PROGRAM, false},
};

// Works on its own copy, so the caller's list keeps --page. {"--page", "--layout", "9"} becomes
// {"--layout", "9"}; a list without --page comes back unchanged.
std::vector<std::string> withoutPage(std::vector<std::string> args) {
    std::erase(args, "--page");
    return args;
}

class PageMode : public testing::TestWithParam<Invocation> {
protected:
    // The arguments as this invocation writes them.
    static std::vector<std::string> spelled(const std::vector<std::string>& args) {
        return GetParam().withPage ? args : withoutPage(args);
    }

    // The argument list holds no program name in front. Exit code and both streams come back
    // together, so a test can also check that the stream it does not expect stayed empty.
    static Outcome runPage(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        Outcome run;
        run.exitCode = runPageMode(parseCommandLine(spelled(args), GetParam().program), out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }
};

INSTANTIATE_TEST_SUITE_P(Programs, PageMode, testing::ValuesIn(kInvocations),
                         [](const testing::TestParamInfo<Invocation>& param) {
                             return std::string(param.param.name);
                         });

// Writes a data file as the old program did: Windows-1250, CR LF.
void writeDataFile(const fs::path& file, const std::vector<std::string>& lines) {
    // The last line gets its CR LF too: {"", "", "", "", "4242"} becomes 14 bytes, four bare line
    // ends and then 4242 with its own.
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    // Converted in one go after joining. A character Windows-1250 lacks ends up as a numeric
    // reference, which OutputFileInTheCodePage relies on for its expected header.
    writeBytes(file, cp1250::fromUtf8(text));
}

// zapis.dk of a seller's project, with the given main header and layout line.
std::vector<std::string> snapshotLines(const std::string& header, const std::string& layout) {
    // Position is meaning here: the entry at index n is line n + 1 of zapis.dk. Tests change
    // single entries by index, 16 for the keywords switch and 33 for a time, and the layout is
    // index 17, so inserting an entry breaks them.
    std::vector<std::string> lines = {"#7788A6",
                                      header,
                                      "Opis roweru",
                                      "TRUE",
                                      "601 234 567",
                                      "1234567",
                                      "12 1020 3000 4000 5000 6000 7000",
                                      "Płatność w 7 dni",
                                      "Za pobraniem - 13zł",
                                      "Wpłata na konto - 8zł",
                                      "Priorytet - 1zł",
                                      "",
                                      "#273D82",
                                      "FALSE",
                                      "TRUE",
                                      "FALSE",
                                      "FALSE",
                                      layout,
                                      "0",
                                      "0",
                                      "#E6E9EF",
                                      "#697384",
                                      "#A4ACBC",
                                      "#C3CDDD",
                                      "#1D2E62",
                                      "#8493AE",
                                      "#C3CDDD",
                                      "#FFFFFF",
                                      "3",
                                      "0",
                                      "0",
                                      "0",
                                      "0",
                                      "1.0",
                                      "1.0",
                                      "1.0",
                                      "1.0",
                                      "FALSE",
                                      "FALSE",
                                      "",
                                      "0"};
    lines.resize(57);
    lines.push_back("Rower górski, <b>stan bdb</b>.");
    lines.push_back("Odbiór osobisty – Łódź.");
    return lines;
}

// The form of a window started in an empty directory.
AuctionForm startForm() {
    // EmptyDirectoryGivesTheStartPage compares with exactly this form. If start-up gains a value
    // that shows on the page, it has to be set here as well, and windowForm then inherits it.
    AuctionForm form;
    applySchemePreset(form, 0);
    applyStartTexts(form);
    form.m_photoDlg = mainPhotoDialogStartState();
    form.m_rightClickText = "zablokowane";
    return form;
}

// The form the window would hold after start-up and loading those files.
AuctionForm windowForm(const std::string& header, int layout) {
    // Sets only what differs from the start form. The rest of snapshotLines, such as the colours
    // and the delivery prices, has to agree with what startForm already holds, or the pages
    // differ.
    AuctionForm form = startForm();
    // Comes from the fifth line of dane.dk, not from zapis.dk; preparedDir writes it there.
    form.m_sellerId = 4242;
    form.m_mainHeader = header;
    form.m_descHeader = "Opis roweru";
    form.m_phone = "601 234 567";
    form.m_ggNumber = "1234567";
    form.m_bankAccount = "12 1020 3000 4000 5000 6000 7000";
    form.m_terms = "Płatność w 7 dni";
    form.m_gradient = 1;
    form.m_layout = layout;
    form.m_bannerCombo = 3;
    // The two last lines of zapis.dk, joined by a plain line feed although the file has CR LF.
    form.m_description = "Rower górski, <b>stan bdb</b>.\nOdbiór osobisty – Łódź.";
    return form;
}

// Returns UTF-8; a test of another encoding converts the result itself. A form the generator
// refuses fails the test here and gives an empty string, so the caller's comparison still runs
// without touching an empty optional.
std::string expectedPage(const AuctionForm& form) {
    test::RecordingMessageSink sink;
    const std::optional<std::string> page = PageGenerator(sink).BuildPage(form);
    EXPECT_TRUE(page.has_value());
    return page.value_or(std::string());
}

// The layout is passed as text because a test also needs that line empty, which no number could
// express.
fs::path preparedDir(const std::string& name, const std::string& header,
                     const std::string& layout) {
    fs::path dir = test::freshDataDir(name);
    writeDataFile(dir / "zapis.dk", snapshotLines(header, layout));
    writeDataFile(dir / "dane.dk", {"", "", "", "", "4242"});
    return dir;
}

// Missing data files are no error: the exit code is 0 and the error stream stays empty. A missing
// directory is treated differently, see MissingDataDirectoryIsAnError.
TEST_P(PageMode, EmptyDirectoryGivesTheStartPage) {
    const fs::path dir = test::freshDataDir("page-empty");
    const Outcome run = runPage({"--page", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expectedPage(startForm()));
    // It only reads: not even the missing files are created.
    EXPECT_EQ(test::entryCount(dir), 0);
}

TEST_P(PageMode, PreparedDirectoryGivesTheWindowsPage) {
    const fs::path dir = preparedDir("page-project", "Rower – okazja!", "1");
    const Outcome run = runPage({"--page", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expectedPage(windowForm("Rower – okazja!", 1)));
    // The expected page comes from the same generator, so equality alone would not notice a header
    // or seller number dropped on both sides. These two searches look for the values themselves.
    EXPECT_NE(run.out.find("Rower – okazja!"), std::string::npos);
    EXPECT_NE(run.out.find("4242"), std::string::npos);
}

TEST_P(PageMode, CustomLayoutUsesTheColumnsFile) {
    const fs::path dir = preparedDir("page-custom", "Rower", "1");
    writeDataFile(dir / "uklad.dk", {"TRUE", "FALSE", "TRUE", "FALSE", "FALSE", "FALSE", "TRUE",
                                     "FALSE", "TRUE", "TRUE"});
    // zapis.dk says layout 1 here, so the option has to win over the saved project.
    const Outcome run = runPage({"--page", "--data-dir", dir.string(), "--layout", "5"});
    EXPECT_EQ(run.exitCode, 0);
    AuctionForm form = windowForm("Rower", 5);
    form.m_leftSeller = 1;
    form.m_leftAccount = 1;
    form.m_rightContact = 1;
    form.m_rightTerms = 1;
    form.m_rightShipping = 1;
    EXPECT_EQ(run.out, expectedPage(form));
    // Shows that the layout changes the page at all; if both forms gave the same page, the
    // comparison above would prove nothing.
    EXPECT_NE(run.out, expectedPage(windowForm("Rower", 1)));

    // A project saved with the custom layout builds it without --layout.
    writeDataFile(dir / "zapis.dk", snapshotLines("Rower", "5"));
    EXPECT_EQ(runPage({"--page", "--data-dir", dir.string()}).out, expectedPage(form));

    // Line 18 is empty in an old program's project with the custom layout:
    // the start layout stays.
    writeDataFile(dir / "zapis.dk", snapshotLines("Rower", ""));
    // The expected layout is 0, neither the 1 nor the 5 used before, and uklad.dk is still in the
    // directory without having any effect.
    EXPECT_EQ(runPage({"--page", "--data-dir", dir.string()}).out,
              expectedPage(windowForm("Rower", 0)));
}

// A form the generator refuses gives exit code 1, no page and one message. Wrong arguments give 2
// instead, as TheProgram checks.
TEST_P(PageMode, RefusedPages) {
    const fs::path dir = preparedDir("page-refused", "", "0");
    Outcome run = runPage({"--page", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // Has to stop the test: with an empty string, size() - 1 below would wrap round to the largest
    // value, which is also npos, and the check would pass.
    ASSERT_FALSE(run.err.empty());
    // The first line feed is also the last character, so the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(": "), std::string::npos);

    std::vector<std::string> lines = snapshotLines("Rower", "0");
    lines[33] = "12.5";
    writeDataFile(dir / "zapis.dk", lines);
    run = runPage({"--page", "--data-dir", dir.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Lotrix: Wpisz nie więcej niż 3 znaki.\n");
}

TEST_P(PageMode, OutputFileInTheCodePage) {
    // The emoji is not in Windows-1250, so it is already a numeric reference in zapis.dk. That is
    // why the expected header holds &#128512;, the decimal form of U+1F600, and not the character.
    const fs::path dir = preparedDir("page-output", "Łódź 😀", "2");
    const fs::path file = dir / "strona.html";
    Outcome run = runPage({"--page", "--data-dir", dir.string(), "--output", file.string(),
                           "--encoding", "windows-1250"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    const std::string bytes = readBytes(file);
    EXPECT_EQ(bytes, cp1250::fromUtf8(expectedPage(windowForm("Łódź &#128512;", 2))));
    // Ł, ó and ź are the single bytes A3, F3 and 9F in this code page. The literal is split after
    // \xF3 because d is a hex digit too and would be read as part of the escape.
    EXPECT_NE(bytes.find("\xA3\xF3"
                         "d\x9F &#128512;"),
              std::string::npos);

    // Needs the strona.html written above: it is a regular file, so a path below it fails with
    // ENOTDIR. Unlike a missing write permission, that also fails for root.
    const std::string blocked = (dir / "strona.html" / "x.html").string();
    run = runPage({"--page", "--data-dir", dir.string(), "--output", blocked});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "Błąd: Nie można zapisać pliku: " + blocked + " (" + std::strerror(ENOTDIR) + ")\n");
}

// A mistyped directory is an error, and nothing is created for it.
TEST_P(PageMode, MissingDataDirectoryIsAnError) {
    const fs::path dir = test::freshDataDir("page-missing-dir");
    writeBytes(dir / "plain", "");
    // Three shapes of a wrong directory: a name that does not exist, a regular file, and a path
    // below a regular file.
    for (const fs::path& given : {dir / "mistyped", dir / "plain", dir / "plain" / "data"}) {
        const Outcome run = runPage({"--page", "--data-dir", given.string()});
        EXPECT_EQ(run.exitCode, 1) << given;
        EXPECT_EQ(run.out, "") << given;
        EXPECT_EQ(run.err, "Błąd: Nie ma katalogu danych: " + given.string() + "\n");
    }
    // Only "plain" is left, so no run created the directory it was given.
    EXPECT_EQ(test::entryCount(dir), 1);
}

// The program itself, as a seller or a script starts it; its standard
// output goes to `out` when given.
Outcome runProgram(const Invocation& program, const std::vector<std::string>& args,
                   const fs::path& dir, const std::optional<fs::path>& out = std::nullopt) {
    // Follows the same --page rule as PageMode::spelled, but takes the invocation as a parameter
    // because a free function has no GetParam of its own.
    return test::runProgram(program.file, program.withPage ? args : withoutPage(args), dir, out);
}

// Pipes and endless devices in place of data files neither stop nor fill
// the program, and nothing is written to them.
TEST_P(PageMode, SpecialFilesAreSkipped) {
    const fs::path scratch = test::freshDataDir("program-special");
    const fs::path dir = preparedDir("program-special-data", "Rower", "1");
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here; the two device links below never reach an end of file.
    ASSERT_EQ(::mkfifo((dir / "panel.dk").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "blokada.dk");
    fs::create_symlink("/dev/urandom", dir / "slowa_kluczowe.txt");
    // Taken after the special files are made, so the later count shows only what the run itself
    // added or removed.
    const int entries = test::entryCount(dir);

    const Outcome run = runProgram(GetParam(), {"--page", "--data-dir", dir.string()}, scratch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expectedPage(windowForm("Rower", 1)));
    // One message for each skipped file, in the order blokada.dk, panel.dk, slowa_kluczowe.txt,
    // which is not the order they were created in. The exit code stays 0, because the page can be
    // built without them.
    EXPECT_EQ(run.err, "Błąd: To nie jest zwykły plik: " + test::appDirOf(dir) +
                           "blokada.dk\n"
                           "Błąd: To nie jest zwykły plik: " +
                           test::appDirOf(dir) +
                           "panel.dk\n"
                           "Błąd: To nie jest zwykły plik: " +
                           test::appDirOf(dir) + "slowa_kluczowe.txt\n");
    EXPECT_EQ(test::entryCount(dir), entries);
    EXPECT_TRUE(fs::is_fifo(dir / "panel.dk"));
    // is_symlink looks at the link itself, so this fails if the run replaced the link by a regular
    // file.
    EXPECT_TRUE(fs::is_symlink(dir / "blokada.dk"));
}

// A saved project that is there but cannot be read gives no page, not the
// start-up one: each shape within runProgram's bound.
TEST_P(PageMode, UnreadableProjectIsAnError) {
    const fs::path scratch = test::freshDataDir("program-unreadable");
    const std::string notRegular = "Błąd: To nie jest zwykły plik: ";
    // The message differs by shape: a FIFO, a device and a directory are reported as not regular,
    // while a link to itself cannot be resolved at all and gets the reason in brackets.
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas below may capture nothing. An ASSERT inside one
        // leaves only that lambda; the test goes on and fails on its own checks.
        void (*make)(const fs::path& file);
        std::string before; // the message: before, the path, after
        std::string after;
    } cases[] = {
        {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         notRegular, ""},
        {"link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         notRegular, ""},
        {"directory", [](const fs::path& file) { fs::create_directory(file); }, notRegular, ""},
        {"link loop", [](const fs::path& file) { fs::create_symlink(file, file); },
         "Błąd: Nie można odczytać pliku: ",
         " (Dowiązania symboliczne prowadzą w kółko, do żadnego pliku)"},
        {"over the size cap",
         [](const fs::path& file) {
             writeBytes(file, "x");
             // Extends the one-byte file to 64 MiB and one byte, 67,108,865 in all, without
             // writing them from here. The message says 65 MB, so the size is rounded up there.
             fs::resize_file(file, (std::uintmax_t{64} << 20) + 1);
         },
         "Błąd: Plik jest za duży: ", " (65 MB)"},
    };
    for (const auto& c : cases) {
        // Has to start empty for each case, since mkfifo and create_symlink fail when zapis.dk
        // already exists.
        const fs::path dir = test::freshDataDir("program-unreadable-data");
        c.make(dir / "zapis.dk");
        const Outcome run = runProgram(GetParam(), {"--page", "--data-dir", dir.string()}, scratch);
        // Here the exit code is 1, while the same shapes in place of panel.dk or blokada.dk are
        // only skipped: without the project the page would be the wrong one.
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, c.before + test::appDirOf(dir) + "zapis.dk" + c.after + "\n") << c.name;
    }
}

// What killed runs left beside the output goes at start; a live run's stays.
TEST_P(PageMode, StaleTemporariesBesideTheOutputGo) {
    const fs::path scratch = test::freshDataDir("program-stale");
    const fs::path dir = preparedDir("program-stale-data", "Rower", "1");
    // Has the shape of the live name below, with 2147483646 in place of the process id. Linux ids
    // stay below 4194304, so no running process can own it.
    const std::string stale = ".strona.html.2147483646.0.tmp";
    // This test process is alive for the whole run and is not the program being started, so the
    // file survives only if the program looks whether the owner still runs.
    const std::string live = ".strona.html." + std::to_string(::getpid()) + ".0.tmp";
    writeBytes(scratch / stale, std::string(1000, 'x'));
    writeBytes(scratch / live, "x");
    const fs::path page = scratch / "strona.html";
    const Outcome run = runProgram(
        GetParam(), {"--page", "--data-dir", dir.string(), "--output", page.string()}, scratch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readBytes(page), expectedPage(windowForm("Rower", 1)));
    EXPECT_FALSE(fs::exists(scratch / stale));
    EXPECT_TRUE(fs::exists(scratch / live));
}

// Memory bounded by the input: a data file of nothing but line ends (the
// shape that cost a string a line) raises the page mode's peak by at most
// four times its size above the run on an empty directory. The files are
// written before each run and dropped from this process, whose size a run
// starts from.
TEST(PageModeMemory, PeakIsBoundedByTheDataFile) {
    // The sanitizer's shadow memory and its delayed reuse of freed blocks would be counted in the
    // peak and hide what the program itself needs.
    if (test::kAddressSanitizer) {
        GTEST_SKIP() << "memory bounds are measured without the address sanitizer";
    }
    // Named so that it lasts to the end of the test; an unnamed object would be gone after this
    // statement.
    const test::HangGuard guard;
    constexpr std::size_t kSize = std::size_t{16} << 20;
    // CrThenLf is not a file of CR LF pairs: 8 MiB of carriage returns come first, then 8 MiB of
    // line feeds. AfterTheProject puts a readable project in front of the line feeds.
    enum class Shape { LineEnds, CrThenLf, AfterTheProject };
    enum class Shown { Nothing, KeywordsOfTheSnapshot, KeywordsOfAProjectFile };
    const struct {
        const char* file;
        Shape shape;
        Shown shown; // a saved project that shows the keywords, and how it is saved
    } cases[] = {
        {"dane.dk", Shape::LineEnds, Shown::Nothing},
        {"uklad.dk", Shape::LineEnds, Shown::Nothing},
        {"panel.dk", Shape::LineEnds, Shown::Nothing},
        {"schemat.txt", Shape::LineEnds, Shown::Nothing},
        {"blokada.dk", Shape::LineEnds, Shown::Nothing},
        {"slowa_kluczowe.txt", Shape::LineEnds, Shown::KeywordsOfTheSnapshot},
        {"slowa_kluczowe.txt", Shape::CrThenLf, Shown::KeywordsOfTheSnapshot},
        {"slowa_kluczowe.txt", Shape::LineEnds, Shown::KeywordsOfAProjectFile},
        {"zapis.dk", Shape::AfterTheProject, Shown::Nothing},
    };
    const fs::path empty = test::freshDataDir("memory-base");
    // No --page is needed, as lotrix-page knows no other mode. Start-up, libraries and the start
    // page are all in this figure, so subtracting it leaves the cost of the data file.
    const long base = test::peakResidentKiB(LOTRIX_PAGE_PROGRAM, {"--data-dir", empty.string()});
    ASSERT_GT(base, 0);
    for (const auto& c : cases) {
        const fs::path dir = test::freshDataDir("memory-file");
        std::vector<std::string> project = snapshotLines("Rower", "1");
        project[16] = c.shown != Shown::Nothing ? "TRUE" : "FALSE";
        std::vector<std::string> args = {"--data-dir", dir.string()};
        if (c.shown == Shown::KeywordsOfTheSnapshot) {
            writeDataFile(dir / "zapis.dk", project);
        } else if (c.shown == Shown::KeywordsOfAProjectFile) {
            AuctionForm form = test::startedForm(test::appDirOf(dir));
            form.m_mainHeader = "Rower";
            form.m_keywordsOn = 1;
            test::RecordingMessageSink sink;
            const std::string file = (dir / "rower.lotrix").string();
            // No zapis.dk is written in this case, so the keywords can be switched on only by the
            // file given with --project.
            ASSERT_TRUE(ProjectFile::save(file, form, {}, sink));
            args.insert(args.end(), {"--project", file});
        }
        {
            std::string bytes = c.shape == Shape::AfterTheProject
                                    ? cp1250::fromUtf8(datafile::joinLines(project))
                                    : std::string();
            if (c.shape == Shape::CrThenLf) {
                bytes.append(kSize / 2, '\r');
            }
            // Fills up to exactly kSize whatever the shape put in first. The sizes are unsigned,
            // so anything already in `bytes` must not be longer than kSize.
            bytes.append(kSize - bytes.size(), '\n');
            writeBytes(dir / c.file, bytes);
        }
        const long peak = test::peakResidentKiB(LOTRIX_PAGE_PROGRAM, args);
        // The peaks are in KiB and the file size in bytes, hence the 1024. With the 16 MiB file,
        // 65,536 KiB above the base is a ratio of 4, and the limit asserted below is reached at
        // 98,304 KiB.
        const double ratio = static_cast<double>(peak - base) * 1024 / static_cast<double>(kSize);
        std::cout << c.file << (c.shown == Shown::KeywordsOfAProjectFile ? " (project file)" : "")
                  << ": " << peak - base << " KiB above the base of " << base << " KiB, " << ratio
                  << "x the file (goal: at most 4x)\n";
        // Asserted with room over the goal for a loaded machine; a string a
        // line is tens of times it.
        EXPECT_LE(ratio, 6.0) << c.file;
    }
}

TEST_P(PageMode, FullStandardOutputIsAnError) {
    const fs::path scratch = test::freshDataDir("program-full");
    const fs::path dir = preparedDir("program-full-data", "Rower", "1");
    // /dev/full opens normally and refuses each write with ENOSPC. As output is usually buffered,
    // the error may show only when the buffer is flushed, so success cannot be reported before
    // that.
    const Outcome run = runProgram(GetParam(), {"--page", "--data-dir", dir.string()}, scratch,
                                   fs::path("/dev/full"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "Błąd: Nie można zapisać strony na standardowe wyjście (Brak miejsca na dysku)\n");
}

// A project as the seller left it, kept both ways.
struct ProjectRow {
    const char* name;
    // Changes a form that startedForm has already set up, so a row names only what it wants
    // different from the start values.
    void (*fill)(AuctionForm&);
};
const ProjectRow kProjects[] = {
    {"start values", [](AuctionForm&) {}},
    {"every value",
     [](AuctionForm& form) {
         test::fillEverything(form);
         // Has to come after fillEverything to have the last word on this field.
         form.m_siteExitTime = "2.0";
     }},
    {"rows, keywords, gallery",
     [](AuctionForm& form) {
         // Quotation marks have to be escaped in the JSON of a project file but not in the plain
         // lines of zapis.dk, so a slip in either writer makes the two pages differ.
         form.m_mainHeader = "Rower \"górski\" 100%";
         form.m_layout = static_cast<int>(PageLayout::Rows);
         form.m_keywordsOn = 1;
         form.m_insertGallery = 1;
         // The line feed splits the description over two lines of zapis.dk, while a project file
         // keeps it inside one string.
         form.m_description = "Linia 1\n<b>Linia 2</b> <GALERIA>";
     }},
    {"panel in the description",
     [](AuctionForm& form) {
         form.m_panelOn = 1;
         form.m_panelPlace = 2;
         form.m_panelCode = "<div>panel</div>";
         form.m_layout = static_cast<int>(PageLayout::PopOutMenus);
     }},
};

TEST_P(PageMode, ProjectFileGivesThePageOfTheSameFormThroughZapisDk) {
    for (const ProjectRow& row : kProjects) {
        const fs::path dir = test::freshDataDir("page-project");
        const std::string appDir = test::appDirOf(dir);
        // Belongs to neither saved form: both runs read the keywords from this same file, which
        // matters for the rows that switch them on.
        writeBytes(dir / KeywordsFile::kFileName, "rower\r\ngórski\r\n");
        AuctionForm form = test::startedForm(appDir);
        row.fill(form);
        test::RecordingMessageSink sink;
        // Takes no path: the form made by startedForm(appDir) is what ties the snapshot to this
        // directory, where the first run then finds it.
        ASSERT_TRUE(ProjectSnapshot::save(form, sink));
        const std::string project = (dir / "oferta.lotrix").string();
        ASSERT_TRUE(ProjectFile::save(project, form, {}, sink));

        const Outcome fromSnapshot = runPage({"--page", "--data-dir", dir.string()});
        const Outcome fromProject =
            runPage({"--page", "--data-dir", dir.string(), "--project", project});
        EXPECT_EQ(fromSnapshot.exitCode, 0) << row.name << fromSnapshot.err;
        EXPECT_EQ(fromProject.exitCode, 0) << row.name << fromProject.err;
        // Two empty outputs would also be equal; the length shows that a real page was built.
        EXPECT_GT(fromProject.out.size(), 1000u) << row.name;
        EXPECT_EQ(fromProject.out, fromSnapshot.out) << row.name;
        // Warnings have to match as well, not only the page.
        EXPECT_EQ(fromProject.err, fromSnapshot.err) << row.name;
    }
}

TEST_P(PageMode, ProjectFileThatCannotBeReadWritesNothing) {
    const fs::path dir = test::freshDataDir("page-project-broken");
    // Well-formed JSON with a string as the value of askSeller, so the refusal comes from the
    // content and not from the syntax. Of the other two names, brak.lotrix does not exist and
    // katalog.lotrix is a directory.
    writeBytes(dir / "zly.lotrix", R"({"format": 1, "askSeller": "tak"})");
    fs::create_directory(dir / "katalog.lotrix");
    for (const char* name : {"zly.lotrix", "brak.lotrix", "katalog.lotrix"}) {
        const fs::path output = dir / "strona.html";
        const Outcome run = runPage({"--page", "--data-dir", dir.string(), "--project",
                                     (dir / name).string(), "--output", output.string()});
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_NE(run.err.find((dir / name).string()), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(output));
    }
    // Just the broken file and the directory made above: neither the output nor a temporary beside
    // it is left.
    EXPECT_EQ(test::entryCount(dir), 2);
}

TEST_P(PageMode, TheProgram) {
    const fs::path scratch = test::freshDataDir("program");
    const fs::path dir = preparedDir("program-data", "Rower", "3");
    const Invocation& program = GetParam();

    Outcome run = runProgram(program, {"--page", "--data-dir", dir.string()}, scratch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expectedPage(windowForm("Rower", 3)));

    // There is no uklad.dk in this directory, so layout 5 is built with the columns of the start
    // form.
    run = runProgram(program, {"--page", "--layout", "5", "--data-dir", dir.string()}, scratch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expectedPage(windowForm("Rower", 5)));

    writeDataFile(dir / "zapis.dk", snapshotLines("", "3"));
    run = runProgram(program, {"--page", "--data-dir", dir.string()}, scratch);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.err.empty());

    // Only lotrix has a window: --output needs --page there, and the window
    // system's options are unknown to lotrix-page.
    std::vector<std::vector<std::string>> bad = {{"--page", "--layout", "9"},
                                                 {"--page", "--bogus"}};
    // Each program gets an argument list that only it must refuse for its own reason. The lists
    // pass through withoutPage too, so the third invocation sees just --layout 9 and --bogus.
    bad.push_back(program.program == Program::Window
                      ? std::vector<std::string>{"--output", "x"}
                      : std::vector<std::string>{"-platform", "xcb"});
    for (const auto& args : bad) {
        run = runProgram(program, args, scratch);
        // 2 means the arguments were wrong, 1 that the page could not be made; scripts can tell
        // the two apart. The usage text goes to the error stream here, but to standard output for
        // --help.
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_NE(run.err.find("Użycie"), std::string::npos) << args.back();
    }
    run = runProgram(program, {"--help"}, scratch);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--page"), std::string::npos);
    run = runProgram(program, {"--version"}, scratch);
    EXPECT_EQ(run.exitCode, 0);
    // The name printed has to be that of the executable started, so lotrix and lotrix-page each
    // report their own.
    EXPECT_EQ(run.out, fs::path(program.file).filename().string() + " " +
                           std::string(programVersion) + "\n");
}

} // namespace
} // namespace lotrix
