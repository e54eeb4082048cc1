/*
 * Pins down how data files are split into lines, encoded, written and replaced, and what the user
 * is told when that fails. The first tests are tables on text in memory; the rest work in a fresh
 * folder each and compare raw bytes, since line ends and encoding are what is being checked. A
 * RecordingMessageSink collects the messages, so a test can require one exact text or none.
 * Counting the folder's entries after a write shows whether a temporary file was left. Tests that
 * need modes, links or pipes are built for POSIX systems alone.
 */
#include "storage/DataFile.h"

#include "storage/FileSystem.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

// One CR LF anywhere makes CR LF the line end for the whole text; without one, a lone LF ends
// lines. So "a\nb\n" gives two lines, but "a\nb\r\nc" gives "a\nb" and "c". An end closes its line
// and opens no new one: "a\r\n" is one line, and an empty text has none. A CR that is not part of
// an end stays in the value.
TEST(DataFile, SplitLines) {
    using Lines = std::vector<std::string_view>;
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r", {"a\r"}},
        {"a\r\r\n", {"a\r"}},
        // A file with CR LF keeps its lone LF inside the value.
        {"a\nb\r\nc", {"a\nb", "c"}},
        {"x\r\n\r\ny\n", {"x", "", "y\n"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(datafile::splitLines(c.text), c.lines) << testing::PrintToString(c.text);
    }
}

// The tail of a file's lines as one text: the lines splitLines gives from
// that place on, joined with LF; the first line here stands for the lines
// read before it.
TEST(DataFile, JoinedLinesOfATail) {
    // The kind of line end is that of the whole text, so in "x\r\na\r\nb\n" the last LF belongs to
    // the value and stays. The joined text may hold CR LF again: the lines "a\r" and "b" give
    // "a\r\nb".
    const struct {
        std::string text;
        std::string joined;
    } cases[] = {
        {"x\r\na\r\nb\r\n", "a\nb"},
        {"x\r\na\r\nb", "a\nb"},
        {"x\r\na\nb\r\n", "a\nb"},
        {"x\r\na\r\nb\n", "a\nb\n"},
        {"x\r\na\r\n\r\n", "a\n"},
        {"x\r\na\r\r\nb", "a\r\nb"},
        {"x\na\nb\n", "a\nb"},
        {"x\na\rb", "a\rb"},
        {"x\r\n", ""},
        {"x\n\n", ""},
    };
    for (const auto& c : cases) {
        // The place after the first LF, where the second line starts: in "x\r\na\r\nb\r\n" the LF
        // is at 2, so the tail starts at 3. Each case must therefore contain an LF.
        const std::size_t from = c.text.find('\n') + 1;
        EXPECT_EQ(datafile::joinedLinesFrom(c.text, from), c.joined)
            << testing::PrintToString(c.text);
    }
}

// A value with CR LF inside would be read back as two lines. All the CRs right before an LF go,
// not just one: taking one from "a\r\r\nb" would leave a new CR LF. A CR elsewhere is kept.
TEST(DataFile, OneLineLeavesNoCrLf) {
    const struct {
        std::string value;
        std::string line;
    } cases[] = {
        {"a\r\nb", "a\nb"}, {"a\r\r\nb", "a\nb"}, {"a\rb\r", "a\rb\r"}, {"\n\r", "\n\r"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(datafile::oneLine(c.value), c.line) << testing::PrintToString(c.value);
        // The second value shows that the first ends where it should, and its CR LF keeps a lone
        // LF inside the first from being taken for a line end.
        EXPECT_EQ(datafile::splitLines(datafile::joinLines({c.value, "next"})),
                  (std::vector<std::string_view>{c.line, "next"}));
    }
}

// 1 is the one number tried that is written as TRUE; 2 becomes FALSE. Reading is just as strict:
// other case, a space or a CR left on the line makes it false.
TEST(DataFile, Flags) {
    EXPECT_STREQ(datafile::flagText(1), "TRUE");
    EXPECT_STREQ(datafile::flagText(0), "FALSE");
    EXPECT_STREQ(datafile::flagText(2), "FALSE");
    EXPECT_TRUE(datafile::isTrue("TRUE"));
    for (const char* line : {"true", "TRUE ", " TRUE", "TRUE\r", "", "1"}) {
        EXPECT_FALSE(datafile::isTrue(line)) << line;
    }
}

TEST(DataFile, EnsureExistsCreatesEmptyAndKeepsContent) {
    const fs::path dir = test::freshDataDir("ensure");
    const std::string path = (dir / "a.dk").string();
    EXPECT_TRUE(datafile::ensureExists(path));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);

    writeBytes(path, "abc\r\n");
    EXPECT_TRUE(datafile::ensureExists(path));
    EXPECT_EQ(readBytes(path), "abc\r\n");

    // A plain file stands where the path needs a folder, so nothing can be created below it.
    writeBytes(dir / "file", "x");
    EXPECT_FALSE(datafile::ensureExists((dir / "file" / "a.dk").string()));
    // Whatever is there already is left as it is.
    EXPECT_TRUE(datafile::ensureExists(dir.string()));
    EXPECT_TRUE(fs::is_directory(dir));
}

// A file not there yet is an ordinary state and reads as empty, also when its folder is missing.
// Reading must not create either of them.
TEST(DataFile, MissingFileReadsEmptyWithoutAWord) {
    const fs::path dir = test::freshDataDir("missing");
    test::RecordingMessageSink sink;
    EXPECT_EQ(datafile::readBytes((dir / "missing").string(), sink), "");
    EXPECT_TRUE(datafile::loadLines((dir / "below-nothing" / "a.dk").string(), {sink}).empty());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(test::entryCount(dir), 0);
}

TEST(DataFile, WriteLinesUsesCrLfAndTheCodePage) {
    const fs::path dir = test::freshDataDir("write");
    const std::string path = (dir / "a.dk").string();
    test::RecordingMessageSink sink;
    // The values cover a letter outside ASCII, an empty line, an inner LF, an inner CR LF and a
    // character the code page lacks.
    ASSERT_TRUE(datafile::writeLines(path, {"Łódź", "", "x\ny", "p\r\nq", "😀"}, sink));
    // The text is in Windows-1250, where "Łódź" is A3 F3 64 9F, and U+1F600 becomes its decimal
    // reference, 128512. The literal is broken before the d because a hex escape would take that
    // letter as one more digit.
    EXPECT_EQ(readBytes(path), "\xA3\xF3"
                               "d\x9F\r\n\r\nx\ny\r\np\nq\r\n&#128512;\r\n");
    // The reference is turned back into the character, but the CR dropped from "p\r\nq" is lost
    // for good: it comes back as "p\nq".
    EXPECT_EQ(datafile::loadLines(path, {sink}),
              (std::vector<std::string>{"Łódź", "", "x\ny", "p\nq", "😀"}));
    EXPECT_TRUE(sink.messages.empty());
}

TEST(DataFile, LongLinesAreKeptWhole) {
    const fs::path dir = test::freshDataDir("long");
    const std::string path = (dir / "a.dk").string();
    // Three million characters, so a reader with a fixed line buffer would cut the value or split
    // it and the count below would not be 2.
    const std::string longValue(3'000'000, 'x');
    test::RecordingMessageSink sink;
    ASSERT_TRUE(datafile::writeLines(path, {longValue, "next"}, sink));
    const auto lines = datafile::loadLines(path, {sink});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], longValue);
    EXPECT_EQ(lines[1], "next");
}

// Names the Windows ANSI code page cannot hold, and a replacement that
// leaves no temporary file behind.
TEST(DataFile, AnyNameIsWrittenAndReplaced) {
    const fs::path root = test::freshDataDir("names");
    // Paths are handed over as UTF-8 strings; os::toPath and os::toUtf8 convert where the test
    // uses std::filesystem itself.
    const std::string dir = os::toUtf8(root) + "/zażółć ĄŻ Ωмир 日本";
    ASSERT_TRUE(fs::create_directory(os::toPath(dir)));
    const std::string path = dir + "/dane ł😀.dk";
    EXPECT_TRUE(datafile::ensureExists(path));
    EXPECT_TRUE(fs::is_regular_file(os::toPath(path)));
    test::RecordingMessageSink sink;
    // The second write meets an existing file, so the replacement is tested under such a name and
    // not just the first creation.
    EXPECT_TRUE(datafile::writeBytes(path, "old", sink));
    EXPECT_TRUE(datafile::writeBytes(path, "new\r\n", sink));
    EXPECT_EQ(datafile::readBytes(path, sink), "new\r\n");
    EXPECT_TRUE(sink.messages.empty());
    int entries = 0;
    // The single entry must bear the exact name: a leftover temporary file or a name changed in
    // conversion would show here.
    for (const auto& entry : fs::directory_iterator(os::toPath(dir))) {
        EXPECT_EQ(os::toUtf8(entry.path().filename()), "dane ł😀.dk");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// An output device is written into, never replaced by a new file.
TEST(DataFile, NullDeviceOutputIsWrittenInPlace) {
#ifdef _WIN32
    const std::string device = "NUL";
#else
    const std::string device = "/dev/null";
#endif
    test::RecordingMessageSink sink;
    EXPECT_TRUE(datafile::writeOutput(device, "x", sink));
    EXPECT_TRUE(sink.messages.empty());
}

// Modes, symbolic links and named pipes as POSIX has them.
#ifndef _WIN32
TEST(DataFile, ReplaceLeavesNoTemporaryFileAndKeepsModeAndLinks) {
    // The save goes through the link. It must change the file the link leads to, keep the link a
    // link, and give the new content the old file's mode.
    const fs::path dir = test::freshDataDir("replace");
    const fs::path real = dir / "real.dk";
    writeBytes(real, "old");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("real.dk", dir / "link.dk");

    test::RecordingMessageSink sink;
    ASSERT_TRUE(datafile::writeBytes((dir / "link.dk").string(), "new", sink));
    EXPECT_TRUE(fs::is_symlink(dir / "link.dk"));
    EXPECT_EQ(readBytes(real), "new");
    // The 0640 set above. A newly created file would take its mode from the defaults, so the old
    // one has to be carried over.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The file and its link, with no temporary file beside them.
    EXPECT_EQ(test::entryCount(dir), 2);
}

// What /dev/stdout or a named pipe named for output gets: written into,
// never replaced.
TEST(DataFile, PipeOutputIsWrittenInPlaceAlsoThroughALink) {
    const fs::path dir = test::freshDataDir("pipe");
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("pipe", dir / "link");
    // Once by the pipe's own name and once through the link, which must lead to the pipe and not
    // be replaced by a plain file.
    for (const fs::path& path : {pipe, dir / "link"}) {
        SCOPED_TRACE(path.string());
        // A reader already there, so opening for writing does not wait.
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        test::RecordingMessageSink sink;
        // The bytes are already in the code page and must come out unchanged: writeOutput converts
        // nothing here.
        EXPECT_TRUE(datafile::writeOutput(path.string(),
                                          "\xA3\xF3"
                                          "d\x9F",
                                          sink));
        char buffer[16] = {};
        const ssize_t got = ::read(reader, buffer, sizeof buffer);
        ::close(reader);
        // A failed read gives -1, which must not be turned into a huge length; it counts as an
        // empty text and fails the comparison.
        EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0u), "\xA3\xF3"
                                                                                     "d\x9F");
        EXPECT_TRUE(sink.messages.empty());
        // symlink_status looks at the entry itself and follows no link, so this proves that the
        // pipe was not replaced.
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
}

// A link that leads nowhere is refused: a save would replace the link.
TEST(DataFile, DanglingLinkIsRefusedWithItsReason) {
    const fs::path dir = test::freshDataDir("dangling");
    fs::create_symlink("gone.dk", dir / "link.dk");
    const std::string path = (dir / "link.dk").string();
    // Both ways of writing must refuse with the same words, so neither can be changed alone.
    for (const bool output : {false, true}) {
        test::RecordingMessageSink sink;
        EXPECT_FALSE(output ? datafile::writeOutput(path, "x", sink)
                            : datafile::writeBytes(path, "x", sink));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text,
                  "Nie można zapisać pliku: " + path +
                      " (Dowiązanie symboliczne prowadzi do pliku, którego nie ma)");
        EXPECT_TRUE(fs::is_symlink(dir / "link.dk"));
        // The link is still the sole entry: its missing target was not created through it either.
        EXPECT_EQ(test::entryCount(dir), 1);
    }
}

// The export's pair: both files or neither, and no companion beside a pipe.
TEST(DataFile, OutputPairIsWrittenWholeOrNotAtAll) {
    const fs::path dir = test::freshDataDir("pair");
    const std::string json = (dir / "opis.json").string();
    const std::string html = (dir / "opis.html").string();
    test::RecordingMessageSink sink;
    ASSERT_TRUE(datafile::writeOutputPair(json, "{1}", html, "<p>1</p>", sink));
    EXPECT_EQ(readBytes(json), "{1}");
    EXPECT_EQ(readBytes(html), "<p>1</p>");

    // The companion cannot be written: the output is left as it was.
    fs::remove(html);
    // A folder under the companion's name makes it impossible to write. The output comes first in
    // the call and could be written by itself, so its unchanged {1} shows that it was not replaced
    // ahead of the companion.
    fs::create_directory(html);
    EXPECT_FALSE(datafile::writeOutputPair(json, "{2}", html, "<p>2</p>", sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "To nie jest zwykły plik: " + html);
    EXPECT_EQ(readBytes(json), "{1}");
    EXPECT_EQ(test::entryCount(dir), 2);

    // The output cannot be written: the companion is left as it was.
    fs::remove(html);
    writeBytes(html, "<p>1</p>");
    // Lies below opis.html, a plain file by now, so this time it is the output that cannot be
    // written.
    const std::string blocked = (dir / "opis.html" / "x.json").string();
    EXPECT_FALSE(datafile::writeOutputPair(blocked, "{3}", html, "<p>3</p>", sink));
    // The sink is shared by the whole test, so the counts add up: one message from each of the two
    // failures, and still two after the pipe.
    EXPECT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(readBytes(html), "<p>1</p>");
    EXPECT_EQ(test::entryCount(dir), 2);

    // A pipe gets the output alone. The call succeeds without the companion and says nothing about
    // it, so leaving it out is no failure here.
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(
        datafile::writeOutputPair(pipe.string(), "{4}", pipe.string() + ".html", "<p>4</p>", sink));
    char buffer[8] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0u), "{4}");
    EXPECT_FALSE(fs::exists(pipe.string() + ".html"));
    EXPECT_EQ(sink.messages.size(), 2u);
}
#endif

// The path goes through a plain file, which the system refuses with ENOTDIR. The message names the
// path and gives the reason in brackets, and the file in the way keeps its content.
TEST(DataFile, FailedWriteIsReportedAndChangesNothing) {
    const fs::path dir = test::freshDataDir("fail");
    writeBytes(dir / "plain", "x");
    const std::string path = (dir / "plain" / "a.dk").string();
    test::RecordingMessageSink sink;
    EXPECT_FALSE(datafile::writeLines(path, {"a"}, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "Błąd");
#ifdef _WIN32
    // The system's own words, whatever its language.
    EXPECT_TRUE(sink.messages[0].text.starts_with("Nie można zapisać pliku: " + path + " ("));
    EXPECT_TRUE(sink.messages[0].text.ends_with(")"));
#else
    EXPECT_EQ(sink.messages[0].text,
              "Nie można zapisać pliku: " + path + " (" + std::strerror(ENOTDIR) + ")");
#endif
    EXPECT_EQ(readBytes(dir / "plain"), "x");

    // A directory in the file's place stays and nothing else appears.
    fs::create_directory(dir / "taken.dk");
    const std::string taken = (dir / "taken.dk").string();
    // Here the path exists but is no regular file, so the message differs from the one above and
    // carries no system reason.
    EXPECT_FALSE(datafile::writeText(taken, "a", sink));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "To nie jest zwykły plik: " + taken);
    EXPECT_TRUE(fs::is_directory(dir / "taken.dk"));
    // The plain file and the folder: neither failure left a temporary file.
    EXPECT_EQ(test::entryCount(dir), 2);
}

#ifndef _WIN32
// The file itself could be written, but its folder is closed with mode 0555. The save is expected
// to fail, not to fall back to overwriting the old file in place, where a broken write would lose
// it.
TEST(DataFile, ReadOnlyDirectoryKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which writes into read-only directories";
    }
    const fs::path dir = test::freshDataDir("readonly");
    writeBytes(dir / "a.dk", "old\r\n");
    ::chmod(dir.c_str(), 0555);
    test::RecordingMessageSink sink;
    // The folder's mode is given back before the checks, so that it can be emptied again whatever
    // they find.
    EXPECT_FALSE(datafile::writeLines((dir / "a.dk").string(), {"new"}, sink));
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(readBytes(dir / "a.dk"), "old\r\n");
    ASSERT_EQ(sink.messages.size(), 1u);
    // This reason is in the program's own Polish words, while ENOTDIR above is reported in the
    // system's.
    EXPECT_EQ(sink.messages[0].text,
              "Nie można zapisać pliku: " + (dir / "a.dk").string() + " (Brak uprawnień)");
}
#endif

// Unlike writeLines, writeBytes leaves the text alone: the byte order mark, the UTF-8 letters and
// the lone LF reach the file as given. With the code page the emoji would become a reference and
// the LF's line would end in CR LF.
TEST(DataFile, RawBytesAreWrittenUnconverted) {
    const fs::path dir = test::freshDataDir("raw");
    const std::string page = "\xEF\xBB\xBF<p>Łódź 😀</p>\n";
    test::RecordingMessageSink sink;
    ASSERT_TRUE(datafile::writeBytes((dir / "podglad.html").string(), page, sink));
    EXPECT_EQ(readBytes(dir / "podglad.html"), page);
}

} // namespace
} // namespace lotrix
