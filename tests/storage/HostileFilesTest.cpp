/*
 * Checks how the storage code treats files that are damaged, foreign, oversized, special or half
 * written. Some tests pass values straight to the decoder, the errno texts and the temporary-name
 * functions; the others build a folder with freshDataDir, call a datafile, tempfile or
 * SettingsFile function on it, then compare the collected messages with what is left on disk.
 * Entry counts catch a temporary file left behind or a deletion too many. datafile remembers paths
 * whose reading failed, so the order of reads and writes on one path decides which messages
 * appear. The tests that need FIFOs, sockets, devices or file modes are built outside Windows.
 */
#include "Fixtures.h"
#include "storage/DataFile.h"
#include "storage/FileFailure.h"
#include "storage/FileSystem.h"
#include "storage/SettingsFile.h"
#include "storage/TemporaryFiles.h"
#include "support/HangGuard.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"
#include "text/Windows1250.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using test::fixture;
using test::readBytes;
using test::RecordedMessage;
using test::writeBytes;

TEST(FileFailure, ReasonsInPolish) {
    // EACCES and EPERM share one text. EIO and ENOTDIR have no Polish text of their own and fall
    // back to the system's strerror wording, so their expected values are taken from the system at
    // run time.
    const struct {
        int error;
        // Held as a std::string so that strerror's text is copied at once; a later strerror call
        // may overwrite the buffer it returned.
        std::string reason;
    } cases[] = {
        {ENOSPC, "Brak miejsca na dysku"},   {EACCES, "Brak uprawnień"},
        {EPERM, "Brak uprawnień"},           {EROFS, "System plików tylko do odczytu"},
        {EISDIR, "To nie jest zwykły plik"}, {EIO, std::strerror(EIO)},
        {ENOTDIR, std::strerror(ENOTDIR)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(os::reasonText(os::failureFromErrno(c.error)), c.reason) << c.error;
    }
}

// Files other programs saved: UTF-8 with or without the mark, the old code
// page, pure ASCII (made by iconv).
TEST(DataFileText, Utf8AndCodePageFilesAreTold) {
    const std::string polish = "Zażółć gęślą jaźń – 100%\r\nŁódź\r\n";
    // Three encodings of one text must decode to the same UTF-8 string, with the mark dropped and
    // the CRLF line ends kept.
    for (const char* name : {"utf8_no_mark.txt", "utf8_with_mark.txt", "windows1250_polish.txt"}) {
        EXPECT_EQ(datafile::decodeText(fixture(name)), polish) << name;
    }
    // Pure ASCII reads the same in UTF-8 and in the code page, so the choice between them cannot
    // change the result; the bare percent sign comes through as it is.
    EXPECT_EQ(datafile::decodeText(fixture("ascii.txt")), "Rower 100% sprawny\r\n");

    // The choice is made for the whole text, not per character. In the fourth row E2 98 8E alone
    // would be a valid "☎", but the lone B3 after it spoils the text, so it is read as
    // Windows-1250: E2 gives "â", 98 gives U+0098, 8E gives "Ž" and B3 gives "ł". A mark settles
    // the matter the other way: the same B3 after EF BB BF becomes U+FFFD, written EF BF BD.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBFplain", "plain"},
        {"tel. \xE2\x98\x8E", "tel. ☎"},
        // Not valid UTF-8 as a whole: the code page, byte for byte.
        {"\xE2\x98\x8E \xB3", "â\xC2\x98Ž ł"},
        // A cut sequence at the end is no UTF-8 either.
        {"\xC5\x82\xC5", "Ĺ‚Ĺ"},
        // After the mark, stray bytes are replaced.
        {"\xEF\xBB\xBF\xB3x", "\xEF\xBF\xBDx"},
        // The writer's references come back from UTF-8 files too.
        {"\xC5\x82 &#241;", "ł ñ"},
    };
    for (const auto& c : cases) {
        // PrintToString escapes the unprintable bytes, so a failing row can be told from the
        // test's output.
        EXPECT_EQ(datafile::decodeText(c.bytes), c.text) << testing::PrintToString(c.bytes);
    }
}

// Directly from a path: a data file saved as UTF-8 by an editor.
TEST(DataFileText, Utf8SettingsFileLoads) {
    const fs::path dir = test::freshDataDir("utf8-settings");
    writeBytes(dir / "dane.dk", "\xEF\xBB\xBFhttp://sklep.pl/ż\r\n\r\n\r\nprzeglądarka\r\n77\r\n");
    AuctionForm form;
    form.m_appDir = test::appDirOf(dir);
    test::RecordingMessageSink sink;
    SettingsFile::load(form, {sink});
    EXPECT_EQ(form.m_objectsUrl, "http://sklep.pl/ż");
    EXPECT_EQ(form.m_browserPath, "przeglądarka");
    EXPECT_EQ(form.m_sellerId, 77);
    // Reading UTF-8 where the code page was usual is not worth a message to the user.
    EXPECT_TRUE(sink.messages.empty());
}

TEST(TemporaryFiles, NamesCarryTheProcess) {
    // The pattern is a dot, the file's name, the process id, a number and ".tmp", joined by dots.
    // With "zapis.dk", 4321 and 7 that makes ".zapis.dk.4321.7.tmp".
    EXPECT_EQ(tempfile::nameFor("zapis.dk", 4321, 7), ".zapis.dk.4321.7.tmp");
    EXPECT_EQ(tempfile::ownerOf(".zapis.dk.4321.7.tmp"), 4321);
    // The file's name may hold dots itself, so the process id is the second field from the end,
    // before ".tmp", and not a field counted from the start.
    EXPECT_EQ(tempfile::ownerOf(".slowa_kluczowe.txt.12.0.tmp"), 12);
    // Names that come close to the pattern but have no owner: no leading dot, a missing number, an
    // empty file name, a trailing "~", letters for the id, a leading zero, a negative number. The
    // match has to be this strict because a name with an owner may be deleted by the sweep.
    for (const char* other : {"zapis.dk", ".zapis.dk.tmp", ".zapis.dk.12.tmp", "..12.0.tmp",
                              "zapis.dk.12.0.tmp", ".zapis.dk.12.0.tmp~", ".zapis.dk.x.0.tmp",
                              ".zapis.dk.012.0.tmp", ".zapis.dk.12.-1.tmp", ".lotrix-probe-12-0"}) {
        EXPECT_EQ(tempfile::ownerOf(other), std::nullopt) << other;
    }
}

// What a killed save leaves: only the hidden files of processes that are
// gone go, and nothing else.
TEST(TemporaryFiles, StaleOnesAreRemoved) {
    const fs::path dir = test::freshDataDir("stale-temp");
    // Beyond any process id a system gives.
    constexpr long kGone = 2147483646;
    // This process is alive, so a temporary file under its id counts as one still being written
    // and has to outlive the sweep.
    const long self = os::currentProcessId();
    const std::string stale = tempfile::nameFor("zapis.dk", kGone, 0);
    const std::string own = tempfile::nameFor("zapis.dk", self, 3);
    const std::vector<std::string> kept = {own, "zapis.dk", ".zapis.dk.tmp", "notatki.txt"};
    writeBytes(dir / stale, std::string(1000, 'x'));
    for (const std::string& name : kept) {
        writeBytes(dir / name, "x");
    }
    // A folder with a stale temporary's name: the sweep takes files, so the folder has to stay
    // although its owner is gone.
    fs::create_directory(dir / tempfile::nameFor("dane.dk", kGone, 1));

    tempfile::removeStale(test::appDirOf(dir));
    EXPECT_FALSE(fs::exists(dir / stale));
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_TRUE(fs::is_directory(dir / tempfile::nameFor("dane.dk", kGone, 1)));
    // The four kept files and the folder make five; the stale file is the one entry missing.
    EXPECT_EQ(test::entryCount(dir), 5);
}

// In an output file's folder the command-line modes remove every stale
// temporary file, and only those.
TEST(TemporaryFiles, StaleOnesBesideAnOutputAreRemoved) {
    const fs::path dir = test::freshDataDir("stale-output");
    constexpr long kGone = 2147483646;
    // The names differ on purpose: the output's own, the same without its extension, another
    // file's and one that merely ends like the output. All four go, so the sweep looks at the
    // owner and not at which file the temporary was for.
    const std::vector<std::string> stale = {
        tempfile::nameFor("strona.html", kGone, 0), tempfile::nameFor("strona", kGone, 2),
        tempfile::nameFor("inna.html", kGone, 3), tempfile::nameFor("x.strona.html", kGone, 4)};
    const std::vector<std::string> kept = {
        tempfile::nameFor("strona.html", os::currentProcessId(), 1), "strona.html",
        ".strona.html.tmp", "notatki.txt"};
    for (const std::string& name : stale) {
        writeBytes(dir / name, "x");
    }
    for (const std::string& name : kept) {
        writeBytes(dir / name, "x");
    }
    // Takes the path of the output file, not of its folder; the folder is worked out from it.
    datafile::removeStaleTemporariesBeside((dir / "strona.html").string());
    for (const std::string& name : stale) {
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
}

// A killed batch's journal: the next sweep renames what its renames had
// left, and nothing else, whatever the journal names.
TEST(TemporaryFiles, AKilledRunsJournalIsFinishedBeforeTheSweep) {
    const fs::path dir = test::freshDataDir("stale-journal");
    constexpr long kGone = 2147483646;
    const long self = os::currentProcessId();
    // Four temporaries, four fates: "left" was written but not yet renamed, "done" was already
    // renamed and so is never created here, "older" has been overtaken by a newer target, and
    // "running" belongs to a live process.
    const std::string left = tempfile::nameFor("strona.json", kGone, 1);
    const std::string done = tempfile::nameFor("strona.html", kGone, 0);
    const std::string older = tempfile::nameFor("stara.json", kGone, 2);
    const std::string running = tempfile::nameFor("inna.json", self, 3);
    writeBytes(dir / "strona.html", "nowa");
    writeBytes(dir / "strona.json", "stara");
    writeBytes(dir / left, "nowa");
    writeBytes(dir / "stara.json", "nowsza");
    writeBytes(dir / older, "starsza");
    // Set an hour behind its target, since the two writes above may otherwise carry the same time.
    // Age is what keeps the journal from putting "starsza" over "nowsza".
    fs::last_write_time(dir / older,
                        fs::last_write_time(dir / "stara.json") - std::chrono::hours(1));
    writeBytes(dir / running, "pisana");
    // The last two names are no temporaries at all; finishing the journal must not touch what they
    // name. "strona.json" also exists as a file, as the target of "left".
    std::vector<std::string> named = {done, left, older, running, "notatki.txt", "strona.json"};
    // The journal, and the older file it named, go with the sweep.
    int entries = 4;
#ifndef _WIN32
    // A name of the journal that leads out of the folder ("..." is a folder;
    // Windows takes no name that ends in a dot).
    const std::string outside = tempfile::nameFor("../poza.json", kGone, 4);
    // nameFor puts a dot before the name, so "../poza.json" turns into a file inside a folder
    // called "...". Taking that dot off again to find the target would give "../poza.json", a path
    // in the parent folder.
    fs::create_directory(dir / "...");
    writeBytes(dir / outside, "obca");
    named.push_back(outside);
    ++entries;
#endif
    // Written by this live process, so the sweep would treat the journal as one in use; the rename
    // below gives it an owner that is gone.
    const std::optional<std::string> journal = tempfile::writeJournal(dir.string(), named);
    ASSERT_TRUE(journal);
    // As the killed run left it: its journal under its own process id.
    const std::string own = fs::path(*journal).filename().string();
    const std::string ownPid = "." + std::to_string(self) + ".";
    std::string gone = own;
    // The dots on both sides keep the id from matching inside a longer number. If the name did not
    // hold the id, find would give npos and replace would throw, which fails the test here.
    gone.replace(gone.find(ownPid), ownPid.size(), "." + std::to_string(kGone) + ".");
    fs::rename(*journal, dir / gone);

    tempfile::removeStale(dir.string());
    // "left" was renamed over the old "stara". Deleting it as stale before reading the journal
    // would have lost the new text.
    EXPECT_EQ(readBytes(dir / "strona.json"), "nowa");
    EXPECT_EQ(readBytes(dir / "strona.html"), "nowa");
    EXPECT_EQ(readBytes(dir / "stara.json"), "nowsza");
    EXPECT_EQ(readBytes(dir / running), "pisana");
#ifndef _WIN32
    // Neither renamed into the parent folder nor deleted: the file inside "..." stays as it was.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "poza.json"));
    EXPECT_EQ(readBytes(dir / outside), "obca");
#endif
    // strona.html, strona.json, stara.json and the running temporary make four; outside Windows
    // the folder "..." is the fifth.
    EXPECT_EQ(test::entryCount(dir), entries);
}

// The limit is inclusive: a file of exactly kMaxFileSize bytes is read, and one byte more is
// refused.
TEST(FileLimits, LargeFileIsNeitherReadNorReplaced) {
    const fs::path dir = test::freshDataDir("too-large");
    const fs::path exact = dir / "exact.dk";
    const fs::path large = dir / "large.dk";
    // Sparse where the system allows, so the test stays quick.
    writeBytes(exact, "");
    fs::resize_file(exact, datafile::kMaxFileSize);
    writeBytes(large, "");
    fs::resize_file(large, datafile::kMaxFileSize + 1);
    test::RecordingMessageSink sink;

    EXPECT_EQ(datafile::readBytes(exact.string(), sink).size(), datafile::kMaxFileSize);
    EXPECT_TRUE(sink.messages.empty());

    EXPECT_EQ(datafile::readText(large.string(), sink), "");
    EXPECT_EQ(datafile::readText(large.string(), sink), "");
    // Two reads but one message: a path that failed is reported the first time, and later reads
    // quietly return an empty text.
    const std::vector<RecordedMessage> tooLarge = {
        {"Błąd", "Plik jest za duży: " + large.string() + " (65 MB)"}};
    EXPECT_EQ(sink.messages, tooLarge);

    // The failed read above is what blocks this save. Without that, a caller that got "" and saved
    // its defaults would wipe out a file it had never seen.
    EXPECT_FALSE(datafile::writeLines(large.string(), {"a"}, sink));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "Nie można zapisać pliku: " + large.string() +
                                         " (Plik nie został wczytany, więc zapis go nie zastąpi)");
    EXPECT_EQ(fs::file_size(large), datafile::kMaxFileSize + 1);
    // The refusal comes without a temporary file left beside the two files.
    EXPECT_EQ(test::entryCount(dir), 2);
}

#ifndef _WIN32
using test::HangGuard;

// What stands in place of a data file, and how to tell it is still there.
struct SpecialFile {
    const char* what;
    fs::path path;
    fs::file_type type; // of the path itself, links not followed
};

// Fills the folder with one entry of each kind and returns what it made. It checks with EXPECT
// because the ASSERT macros return without a value and so do not compile in a function that
// returns one.
std::vector<SpecialFile> specialFilesIn(const fs::path& dir) {
    std::vector<SpecialFile> files;
    EXPECT_EQ(::mkfifo((dir / "fifo.dk").c_str(), 0600), 0);
    files.push_back({"FIFO", dir / "fifo.dk", fs::file_type::fifo});
    fs::create_symlink("/dev/zero", dir / "zero.dk");
    files.push_back({"link to /dev/zero", dir / "zero.dk", fs::file_type::symlink});
    fs::create_symlink("/dev/urandom", dir / "random.dk");
    files.push_back({"link to /dev/urandom", dir / "random.dk", fs::file_type::symlink});
    // A relative target is resolved from the link's own folder, so this reaches the FIFO made
    // above.
    fs::create_symlink("fifo.dk", dir / "fifo-link.dk");
    files.push_back({"link to a FIFO", dir / "fifo-link.dk", fs::file_type::symlink});
    fs::create_directory(dir / "dir.dk");
    files.push_back({"directory", dir / "dir.dk", fs::file_type::directory});

    const fs::path socketPath = dir / "socket.dk";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array; the strict comparison leaves room for the ending zero. In a
    // folder with a longer path the socket row is left out instead of failing the test.
    if (socketPath.string().size() < sizeof address.sun_path) {
        std::strcpy(address.sun_path, socketPath.c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // bind is what creates the entry in the folder, and closing the descriptor does not remove
        // it, so the socket is still there for the test.
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            files.push_back({"socket", socketPath, fs::file_type::socket});
        }
        ::close(fd);
    }
    return files;
}

TEST(SpecialFiles, AreNeitherReadNorWrittenAndToldOnce) {
    // Opening a FIFO with no partner blocks, and /dev/zero and /dev/urandom have no end, so a
    // mistake here would show as a hang rather than a failed check.
    const HangGuard guard;
    const fs::path dir = test::freshDataDir("special");
    const std::vector<SpecialFile> files = specialFilesIn(dir);
    const int entries = test::entryCount(dir);
    for (const SpecialFile& file : files) {
        SCOPED_TRACE(file.what);
        const std::string path = file.path.string();
        const std::string told = "To nie jest zwykły plik: " + path;
        test::RecordingMessageSink sink;
        // loadLines and readText share the memory of reported paths: the first one reports, the
        // second stays silent.
        EXPECT_TRUE(datafile::loadLines(path, {sink}).empty());
        EXPECT_EQ(datafile::readText(path, sink), "");
        const std::vector<RecordedMessage> once = {{"Błąd", told}};
        EXPECT_EQ(sink.messages, once);

        EXPECT_FALSE(datafile::writeLines(path, {"a"}, sink));
        EXPECT_FALSE(datafile::writeBytes(path, "a", sink));
        const std::vector<RecordedMessage> refused = {
            {"Błąd", told}, {"Błąd", told}, {"Błąd", told}};
        // Writes are not held to one report: both refusals add the same text, so the sink holds
        // three messages in the end.
        EXPECT_EQ(sink.messages, refused);
        // symlink_status does not follow links. A save that replaced the link by a regular file
        // would show up here, while fs::status would look at the target.
        EXPECT_EQ(fs::symlink_status(file.path).type(), file.type);
    }
    EXPECT_EQ(test::entryCount(dir), entries);
}

// A file that exists but cannot be read: reported with the reason, and no
// save replaces it while the program runs.
void expectUnreadableKept(const fs::path& file, const std::string& reason,
                          const fs::file_type type) {
    // Three calls give two messages: the first read reports the reason, the second is silent, and
    // the save is refused because of the failed read, with its own text. The order matters, as the
    // save is refused on account of the reads before it.
    const std::string path = file.string();
    test::RecordingMessageSink sink;
    EXPECT_EQ(datafile::readText(path, sink), "");
    EXPECT_TRUE(datafile::loadLines(path, {sink}).empty());
    EXPECT_FALSE(datafile::writeLines(path, {"defaults"}, sink));
    const std::vector<RecordedMessage> expected = {
        {"Błąd", "Nie można odczytać pliku: " + path + " (" + reason + ")"},
        {"Błąd", "Nie można zapisać pliku: " + path +
                     " (Plik nie został wczytany, więc zapis go nie zastąpi)"}};
    EXPECT_EQ(sink.messages, expected);
    EXPECT_EQ(fs::symlink_status(file).type(), type);
}

TEST(UnreadableFiles, ModeZeroIsKept) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which reads any file";
    }
    const fs::path dir = test::freshDataDir("mode-zero");
    const fs::path file = dir / "dane.dk";
    writeBytes(file, "http://o\r\n\r\n\r\n\r\n4242\r\n");
    ::chmod(file.c_str(), 0);
    // Runs while the mode is still 0; the owner's rights are given back afterwards so that the
    // test can read the content and compare it.
    expectUnreadableKept(file, "Brak uprawnień", fs::file_type::regular);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(readBytes(file), "http://o\r\n\r\n\r\n\r\n4242\r\n");
    EXPECT_EQ(test::entryCount(dir), 1);
}

// A regular file whose reading fails, also for root: a process's own
// memory file fails at address 0.
TEST(UnreadableFiles, FailingReadIsKept) {
    if (!fs::exists("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc";
    }
    const HangGuard guard;
    const fs::path dir = test::freshDataDir("failing-read");
    fs::create_symlink("/proc/self/mem", dir / "zapis.dk");
    // Opening works and the target counts as a regular file, so the failure comes from the read
    // itself, as EIO. The type checked is that of the link, which must not be replaced by a saved
    // file.
    expectUnreadableKept(dir / "zapis.dk", std::strerror(EIO), fs::file_type::symlink);
    EXPECT_EQ(fs::read_symlink(dir / "zapis.dk"), "/proc/self/mem");
    EXPECT_EQ(test::entryCount(dir), 1);
}

TEST(Replacement, KeepsModeWithTheOwnersReadAndWrite) {
    const fs::path dir = test::freshDataDir("replace-mode");
    // The kept mode is the old one with the owner's read and write added: 0640 stays 0640, 0444
    // becomes 0644 and 0 becomes 0600.
    const struct {
        ::mode_t old;
        fs::perms kept;
    } cases[] = {
        {0640, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        {0444, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                   fs::perms::others_read},
        {0, fs::perms::owner_read | fs::perms::owner_write},
    };
    for (const auto& c : cases) {
        // to_string writes the mode in decimal, so 0640 gives "mode416.dk"; it merely has to
        // differ from row to row.
        const fs::path file = dir / ("mode" + std::to_string(c.old) + ".dk");
        writeBytes(file, "old");
        ::chmod(file.c_str(), c.old);
        test::RecordingMessageSink sink;
        // Nothing has read the file before, so even mode 0 is replaced here; the refusal in
        // UnreadableFiles follows from a failed read, not from the mode.
        ASSERT_TRUE(datafile::writeBytes(file.string(), "new", sink)) << c.old;
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, c.kept) << c.old;
        EXPECT_EQ(readBytes(file), "new");
    }
}

TEST(WriteFailures, SayWhy) {
    test::RecordingMessageSink sink;
    // Writes to /dev/full fail with ENOSPC, which tests a full disk without filling one. The
    // message carries that reason, so writeOutput did try to write to the device instead of
    // refusing it as no regular file.
    EXPECT_FALSE(datafile::writeOutput("/dev/full", "page", sink));
    const std::vector<RecordedMessage> full = {
        {"Błąd", "Nie można zapisać pliku: /dev/full (Brak miejsca na dysku)"}};
    EXPECT_EQ(sink.messages, full);
}
#endif

} // namespace
} // namespace lotrix
