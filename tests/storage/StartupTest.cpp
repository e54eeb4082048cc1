/*
 * Checks how a start picks its data directory and fills the form from the files in it. The start
 * tests make a fresh directory, write whatever files the case needs, run loadStartupFiles and then
 * compare the form, the returned state and the messages caught by the sink. The directory tests go
 * from the trailing slash rule, through the choice between a given, a portable and a per-user
 * directory, to the real environment and the path of the running program. Several of them work on
 * the real disk, so the order of steps matters: a file written early changes what a later call
 * chooses.
 */
#include "storage/DataDirectory.h"
#include "storage/FileSystem.h"
#include "storage/StartupFiles.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

// A directory as choose gives it: absolute, normal, with one trailing "/".
std::string chosenFormOf(const fs::path& dir) {
    // lexically_normal works on the text alone, so the expected form can be built whether or not
    // the directory exists.
    return DataDirectory::withSlash(os::toUtf8(fs::absolute(dir).lexically_normal()));
}

TEST(Startup, FirstStartInAnEmptyDirectory) {
    const fs::path dir = test::freshDataDir("first-start");
    AuctionForm form;
    // A stale value set before loading: the check for an empty string below proves that a start
    // resets this entry instead of keeping it.
    form.m_photoDlg.m_photoUrls[3] = "left over";
    test::RecordingMessageSink sink;
    const StartupState state = loadStartupFiles(form, test::appDirOf(dir), {sink});

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(state.dataDirWritable);
    // With no text in blokada.dk the alert stays empty while the form field gets its default word;
    // with text in the file both hold that text.
    EXPECT_EQ(state.alertText, "");
    EXPECT_EQ(form.m_appDir, test::appDirOf(dir));
    EXPECT_EQ(form.m_rightClickText, "zablokowane");
    EXPECT_EQ(form.m_pageEnterTime, "1.0");
    EXPECT_EQ(form.m_siteExitTime, "1.0");
    EXPECT_EQ(form.m_shipping1, "Za pobraniem - 13zł");
    EXPECT_EQ(form.m_shipping3, "Priorytet - 1zł");
    EXPECT_EQ(form.m_mainHeader, "Nagłówek główny");
    EXPECT_EQ(form.m_descHeader, "Nagłówek tabeli z opisem");
    EXPECT_EQ(form.m_photoDlg.m_photoUrls[3], "");
    EXPECT_EQ(form.m_photoDlg.m_photoWidth, "700");
    EXPECT_EQ(form.m_photoDlg.m_galleryPicturesUsed, "nie");
    EXPECT_EQ(form.m_sellerId, 0);
    EXPECT_EQ(form.m_layout, 0);
    for (const char* name : {"blokada.dk", "uklad.dk", "panel.dk", "dane.dk"}) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
        EXPECT_EQ(fs::file_size(dir / name), 0u) << name;
    }
    // The four files above and nothing more, so testing whether the directory is writable must not
    // leave a file behind.
    EXPECT_EQ(test::entryCount(dir), 4);
}

TEST(Startup, LoadsEveryFile) {
    const fs::path dir = test::freshDataDir("start-files");
    // EA and E6 are ę and ć in Windows-1250 and are not valid UTF-8 here, so the expected text
    // also proves the conversion on reading.
    writeBytes(dir / "blokada.dk", "Nie kopiuj zdj\xEA\xE6!");
    writeBytes(dir / "uklad.dk", "FALSE\r\nTRUE\r\n");
    writeBytes(dir / "panel.dk", "<b>panel</b>\r\n1\r\n");
    // Empty lines keep their place: firefox is the fourth line and 987 the fifth. If the reader
    // skipped empty lines, both values would land in the wrong fields.
    writeBytes(dir / "dane.dk", "http://o\r\n\r\n\r\nfirefox\r\n987\r\n");
    AuctionForm form;
    test::RecordingMessageSink sink;
    const StartupState state = loadStartupFiles(form, test::appDirOf(dir), {sink});
    EXPECT_EQ(state.alertText, "Nie kopiuj zdjęć!");
    EXPECT_EQ(form.m_rightClickText, "Nie kopiuj zdjęć!");
    EXPECT_EQ(form.m_leftContact, 1);
    EXPECT_EQ(form.m_panelCode, "<b>panel</b>");
    EXPECT_EQ(form.m_panelPlace, 1);
    EXPECT_EQ(form.m_panelOn, 0);
    EXPECT_EQ(form.m_objectsUrl, "http://o");
    EXPECT_EQ(form.m_browserPath, "firefox");
    EXPECT_EQ(form.m_sellerId, 987);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(Startup, UnwritableDirectoryIsReportedOnceAndStartGoesOn) {
    const fs::path dir = test::freshDataDir("start-unwritable");
    // A regular file used as a parent makes creating the directory fail on every system, even for
    // root, which mode bits would not stop.
    writeBytes(dir / "plain", "");
    const std::string appDir = test::appDirOf(dir / "plain" / "lotrix");
    AuctionForm form;
    test::RecordingMessageSink sink;
    const StartupState state = loadStartupFiles(form, appDir, {sink});
    EXPECT_FALSE(state.dataDirWritable);
    // ASSERT rather than EXPECT, because the next lines index the first message.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "Błąd");
    EXPECT_NE(sink.messages[0].text.find(appDir), std::string::npos);
    EXPECT_EQ(form.m_rightClickText, "zablokowane");
    EXPECT_EQ(form.m_mainHeader, "Nagłówek główny");
}

// Windows has no mode bits for a directory to refuse new files.
#ifndef _WIN32
TEST(Startup, ReadOnlyDirectoryStillLoadsItsFiles) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which writes into read-only directories";
    }
    const fs::path dir = test::freshDataDir("start-readonly");
    // Has to be written before the mode changes, since 0555 refuses new files but still lets
    // existing ones be opened.
    writeBytes(dir / "dane.dk", "a\r\nb\r\nc\r\nd\r\n5\r\n");
    ::chmod(dir.c_str(), 0555);
    AuctionForm form;
    test::RecordingMessageSink sink;
    const StartupState state = loadStartupFiles(form, test::appDirOf(dir), {sink});
    ::chmod(dir.c_str(), 0755);
    EXPECT_FALSE(state.dataDirWritable);
    // The other three files are absent and cannot be created here, yet the user still gets a
    // single message.
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(form.m_sellerId, 5);
}
#endif

TEST(DataDirectory, WithSlash) {
    EXPECT_EQ(DataDirectory::withSlash("/a"), "/a/");
    EXPECT_EQ(DataDirectory::withSlash("/a//"), "/a/");
    EXPECT_EQ(DataDirectory::withSlash("/"), "/");
}

TEST(DataDirectory, Choice) {
    const fs::path root = test::freshDataDir("choice");
    const fs::path program = root / "bin" / "lotrix";
    fs::create_directories(program.parent_path());
    // An empty regular file is enough to stand for the program. The last case also uses it as a
    // parent directory that cannot exist.
    writeBytes(program, "");
    const std::string xdg = (root / "xdg").string();
    const std::string home = (root / "home").string();

    // --data-dir wins and is created.
    auto choice = DataDirectory::choose(program.string(), (root / "given//").string(), xdg, home);
    EXPECT_EQ(choice.appDir, chosenFormOf(root / "given"));
    EXPECT_TRUE(DataDirectory::isWritable(choice.appDir));
    EXPECT_TRUE(fs::is_directory(root / "given"));

    // Without dane.dk beside the program: the per-user directory.
    choice = DataDirectory::choose(program.string(), std::nullopt, xdg, home);
    EXPECT_EQ(choice.appDir, chosenFormOf(xdg + "/lotrix"));
    EXPECT_TRUE(fs::is_directory(xdg + "/lotrix"));
    choice = DataDirectory::choose(program.string(), std::nullopt, "", home);
    EXPECT_EQ(choice.appDir, chosenFormOf(home + "/.local/share/lotrix"));
    // A relative XDG_DATA_HOME counts as unset, as the XDG rules demand, so the result is the same
    // as for the empty value above.
    choice = DataDirectory::choose(program.string(), std::nullopt, "relative/xdg", home);
    EXPECT_EQ(choice.appDir, chosenFormOf(home + "/.local/share/lotrix"));

    // A portable installation keeps its files beside the program.
    writeBytes(root / "bin" / "dane.dk", "");
    choice = DataDirectory::choose(program.string(), std::nullopt, xdg, home);
    EXPECT_EQ(choice.appDir, chosenFormOf(root / "bin"));
    EXPECT_TRUE(DataDirectory::isWritable(choice.appDir));

    // A directory that cannot be created is chosen but reported unwritable.
    choice = DataDirectory::choose(program.string(), program.string() + "/data", xdg, home);
    EXPECT_FALSE(DataDirectory::isWritable(choice.appDir));
}

TEST(DataDirectory, UserDirectoryOfEachSystem) {
    using C = DataDirectory::Convention;
    // The convention is a parameter, so every system's rule is tested on any host. Rows also fill
    // in variables of other systems to show they are ignored, and an empty result means no
    // per-user directory could be named.
    const struct {
        C convention;
        DataDirectory::UserEnvironment environment;
        std::string dir;
    } cases[] = {
        {C::Xdg, {"/x", "/h", "C:\\a"}, "/x/lotrix"},
        {C::Xdg, {"", "/h", ""}, "/h/.local/share/lotrix"},
        {C::Xdg, {"x", "/h", ""}, "/h/.local/share/lotrix"},
        {C::Xdg, {"", "", "C:\\a"}, ""},
        {C::Apple, {"/x", "/Users/u", ""}, "/Users/u/Library/Application Support/lotrix"},
        {C::Apple, {"/x", "", ""}, ""},
        {C::Windows,
         {"/x", "/h", "C:\\Users\\Zoë\\AppData\\Roaming"},
         "C:\\Users\\Zoë\\AppData\\Roaming\\lotrix"},
        {C::Windows, {"/x", "/h", ""}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataDirectory::userDirectory(c.convention, c.environment), c.dir)
            << static_cast<int>(c.convention) << " " << c.environment.xdgDataHome << " "
            << c.environment.home << " " << c.environment.appData;
    }
}

// The test runner points XDG_DATA_HOME and APPDATA into the test's directory.
TEST(DataDirectory, ChoiceFromTheEnvironment) {
#ifdef __APPLE__
    GTEST_SKIP() << "macOS keeps the user's data under $HOME";
#endif
#ifdef _WIN32
    const std::string base = os::environmentValue("APPDATA");
    const std::string userDir = base + "\\lotrix";
#else
    const std::string base = os::environmentValue("XDG_DATA_HOME");
    const std::string userDir = base + "/lotrix";
#endif
    // Must stop before choose runs: with an empty base the choice would fall back to another
    // directory, such as the one under the real home, and create it there.
    ASSERT_FALSE(base.empty()) << "run through CTest";
    const fs::path root = test::freshDataDir("choice-environment");
    // Nothing is written into root, so there is no dane.dk beside the program path and the
    // per-user directory is chosen.
    const DataDirectory::Choice choice =
        DataDirectory::choose((root / "lotrix").string(), std::nullopt);
    EXPECT_EQ(choice.appDir, chosenFormOf(os::toPath(userDir)));
    EXPECT_TRUE(fs::is_directory(os::toPath(userDir)));
    EXPECT_TRUE(DataDirectory::isWritable(choice.appDir));
}

TEST(DataDirectory, ProgramFileIsThisProgram) {
    const std::string self = DataDirectory::programFile("ignored");
    const fs::path path = os::toPath(self);
    EXPECT_TRUE(path.is_absolute()) << self;
    // stem drops an extension such as .exe, so one name fits all systems; it must follow the name
    // of the test executable.
    EXPECT_EQ(path.stem(), "storage_startup_tests");
    EXPECT_TRUE(fs::is_regular_file(path)) << self;
#ifdef __linux__
    // Compares the files themselves, not the spelling of their paths, and follows the /proc link.
    EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe"));
#endif
}

} // namespace
} // namespace lotrix
