// The one-purpose data files: keywords, right-click message, panel, custom
// layout columns, settings, colour schemes and seller data.
#include "BrokenText.h"
#include "Fixtures.h"
#include "form/SchemePresets.h"
#include "storage/KeywordsFile.h"
#include "storage/LayoutFile.h"
#include "storage/PanelFile.h"
#include "storage/RightClickFile.h"
#include "storage/SchemeFile.h"
#include "storage/SellerDataFile.h"
#include "storage/SettingsFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"
#include "text/Utf8.h"
#include "text/Windows1250.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <utility>

namespace lotrix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::cutBefore;
using test::fixture;
using test::lfOnly;
using test::noFinalEnd;
using test::readBytes;
using test::writeBytes;

// The parse functions take UTF-8 text, while fixtures are raw Windows-1250 bytes, so tests that
// skip load convert them here.
std::string cp1250Text(const std::string& bytes) {
    return cp1250::toUtf8(bytes);
}

// A form whose m_appDir is a fresh directory.
AuctionForm formIn(const std::string& name) {
    AuctionForm form;
    // Loops call this again with the same name for each case and rely on getting a directory
    // without the previous case's file.
    form.m_appDir = test::appDirOf(test::freshDataDir(name));
    return form;
}

TEST(KeywordsFile, CreatedEmptyThenRoundTrips) {
    const AuctionForm form = formIn("keywords");
    // Loading from a directory without the file gives no words and also creates the file, as the
    // next line checks.
    EXPECT_TRUE(KeywordsFile::load(form.m_appDir, test::quietReading()).empty());
    EXPECT_TRUE(fs::exists(form.m_appDir + "slowa_kluczowe.txt"));

    const std::vector<std::string> words = {"rower", "górski rower", ""};
    test::RecordingMessageSink sink;
    ASSERT_TRUE(KeywordsFile::save(form.m_appDir, words, sink));
    // An empty word is stored as an empty line, so the file ends in two CR LF and all three words
    // come back.
    EXPECT_EQ(readBytes(form.m_appDir + "slowa_kluczowe.txt"), "rower\r\ng\xF3rski rower\r\n\r\n");
    EXPECT_EQ(KeywordsFile::load(form.m_appDir, test::quietReading()), words);
    // Each word is followed by one blank, the empty one too, which gives two blanks at the end.
    EXPECT_EQ(KeywordsFile::keywordsText(words), "rower górski rower  ");
    EXPECT_EQ(KeywordsFile::keywordsText({}), "");

    ASSERT_TRUE(KeywordsFile::save(form.m_appDir, {}, sink));
    // An empty list gives a file of zero bytes. A lone line end would be read back as one empty
    // word.
    EXPECT_EQ(readBytes(form.m_appDir + "slowa_kluczowe.txt"), "");
}

// The text the page shows, made from the file in place: each line and one
// blank, whatever the file's line ends.
TEST(KeywordsFile, TextOfAFile) {
    // LF ends a line when the file has no CR LF. Once there is a CR LF, a lone LF belongs to its
    // line: "a\nb\r\nc" gives "a\nb" and "c". A CR not followed by LF also stays, so "x\r\n\r" has
    // a second line made of that CR.
    const struct {
        std::string file;
        std::string text;
    } cases[] = {
        {"", ""},
        {"rower", "rower "},
        {"rower\ngórski", "rower górski "},
        {"rower\r\ngórski\r\n", "rower górski "},
        {"a\nb\r\nc", "a\nb c "},
        {"\n\n", "  "},
        {"x\r\n\r", "x \r "},
        {"a\r\r\n", "a\r "},
    };
    for (const auto& c : cases) {
        // PrintToString shows CR and LF as escapes, so a failing case can be told from the others.
        EXPECT_EQ(KeywordsFile::keywordsTextOfFile(c.file), c.text)
            << testing::PrintToString(c.file);
    }
}

TEST(KeywordsFile, OldProgramFile) {
    EXPECT_EQ(KeywordsFile::parse(cp1250Text(fixture("slowa_kluczowe_old.txt"))),
              (std::vector<std::string>{"rower", "górski rower", "Łódź"}));
}

TEST(KeywordsFile, BrokenFiles) {
    const std::string old = fixture("slowa_kluczowe_old.txt");
    using Words = std::vector<std::string>;
    // The words all complete copies must give, whatever their line ends.
    const Words oldWords = {"rower", "górski rower", "Łódź"};
    // In the binary case a zero byte and 0x1A are ordinary characters that do not end the text,
    // and 0x8A is Š in Windows-1250. The s suffix is needed because a plain literal would stop at
    // its first zero byte.
    const struct {
        const char* what;
        std::string bytes;
        Words words;
    } cases[] = {
        {"CR LF", old, oldWords},
        {"LF", lfOnly(old), oldWords},
        {"no final line end", noFinalEnd(old), oldWords},
        {"cut inside line 2", cutBefore(old, "ski"), {"rower", "gór"}},
        {"binary", "\x00\r\n\r\n\x8A\x1A\r\r\n"s, {"\0"s, "", "Š\x1A\r"}},
    };
    for (const auto& c : cases) {
        const AuctionForm form = formIn("keywords-broken");
        writeBytes(form.m_appDir + "slowa_kluczowe.txt", c.bytes);
        EXPECT_EQ(KeywordsFile::load(form.m_appDir, test::quietReading()), c.words) << c.what;
    }
}

TEST(RightClickFile, EmptyMeansTheDefaultMessage) {
    const AuctionForm form = formIn("rightclick");
    // The first load creates blokada.dk empty and returns an empty message. The default text is
    // not stored; messageFor puts it in place of the empty one.
    EXPECT_EQ(RightClickFile::load(form.m_appDir, test::quietReading()), "");
    EXPECT_EQ(fs::file_size(form.m_appDir + "blokada.dk"), 0u);
    EXPECT_EQ(RightClickFile::messageFor(""), "zablokowane");
    EXPECT_EQ(RightClickFile::messageFor("x"), "x");
}

TEST(RightClickFile, MessageComesBackWhole) {
    const AuctionForm form = formIn("rightclick-long");
    const std::string message = "100% chronione – " + std::string(300, 'z');
    test::RecordingMessageSink sink;
    ASSERT_TRUE(RightClickFile::save(form.m_appDir, message, sink));
    // The size in bytes equals the number of characters, as each takes one byte in Windows-1250
    // and no line end is added. Here that is 17 + 300 = 317, although the dash alone takes three
    // bytes in UTF-8.
    EXPECT_EQ(readBytes(form.m_appDir + "blokada.dk").size(), utf8::length(message));
    EXPECT_EQ(RightClickFile::load(form.m_appDir, test::quietReading()), message);

    writeBytes(form.m_appDir + "blokada.dk", fixture("blokada_old.dk"));
    EXPECT_EQ(RightClickFile::load(form.m_appDir, test::quietReading()),
              "Zdjęcia są chronione – 100% własność sprzedającego");
}

// Characters the code page cannot hold come back from every file as typed;
// a reference the user typed for one of them comes back as the character,
// which shows the same in the page.
TEST(EveryFile, KeepsCharactersOutsideTheCodePage) {
    const std::string typed = "Łódź ñ ☎ 😀 ½ &#243; &#0241; &#xF1;";
    // 241 is ñ, which Windows-1250 lacks, so this reference turns into the letter. Those in the
    // text above stay as typed: 243 is ó, which the code page has, and &#0241; and &#xF1; are
    // spelled with a leading zero or in hexadecimal.
    const std::string literal = "&#241; typed";
    const std::string expected = "Łódź ñ ☎ 😀 ½ &#243; &#0241; &#xF1;";
    AuctionForm form = formIn("outside-code-page");
    test::RecordingMessageSink sink;
    // A reference, not a copy: once form.m_appDir is changed further down, dir names the new
    // directory as well.
    const std::string& dir = form.m_appDir;

    ASSERT_TRUE(RightClickFile::save(dir, typed, sink));
    EXPECT_EQ(RightClickFile::load(dir, {sink}), expected);
    ASSERT_TRUE(KeywordsFile::save(dir, {typed, literal}, sink));
    EXPECT_EQ(KeywordsFile::load(dir, {sink}), (std::vector<std::string>{expected, "ñ typed"}));
    ASSERT_TRUE(PanelFile::save(dir, typed + "\n" + literal, 2, sink));
    // Loads into a copy, so form keeps its own panel values.
    AuctionForm panel = form;
    PanelFile::load(panel, {sink});
    EXPECT_EQ(panel.m_panelCode, expected + "\nñ typed");

    form.m_objectsUrl = typed;
    form.m_bannerUrl = literal;
    form.m_backgroundUrl = "½";
    form.m_browserPath = "/opt/przeglądarki/ñandú ☎";
    AuctionForm settings = formIn("outside-code-page-settings");
    // Moves form to the other directory, so the settings are written where the settings form will
    // read them. The seller file below goes there too, through dir.
    form.m_appDir = settings.m_appDir;
    ASSERT_TRUE(SettingsFile::save(form, sink));
    SettingsFile::load(settings, {sink});
    EXPECT_EQ(settings.m_objectsUrl, expected);
    EXPECT_EQ(settings.m_bannerUrl, "ñ typed");
    EXPECT_EQ(settings.m_backgroundUrl, "½");
    EXPECT_EQ(settings.m_browserPath, "/opt/przeglądarki/ñandú ☎");

    form.m_phone = "☎ 601";
    form.m_terms = typed + "\n" + literal;
    form.m_shipping4 = "Paczkomat 😀";
    const std::string seller = dir + "sprzedawca.txt";
    ASSERT_TRUE(SellerDataFile::save(seller, form, sink));
    AuctionForm imported;
    SellerDataFile::import(seller, imported, sink);
    EXPECT_EQ(imported.m_phone, "☎ 601");
    EXPECT_EQ(imported.m_terms, expected + "\nñ typed");
    EXPECT_EQ(imported.m_shipping4, "Paczkomat 😀");
    // All the saves and loads above report to this one sink, so a message from any of them fails
    // the test here.
    EXPECT_TRUE(sink.messages.empty());
}

// The file is read whole: an editor's line end stays in the message as LF.
TEST(RightClickFile, BrokenFiles) {
    const std::string old = fixture("blokada_old.dk");
    const std::string message = "Zdjęcia są chronione – 100% własność sprzedającego";
    // Both CR before an LF go, so "\r\r\n" becomes one LF, whereas the line-based files keep the
    // first. Byte 0x81 has no character in Windows-1250 and comes back as U+0081, which is C2 81
    // in UTF-8.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"CR LF added", old + "\r\n", message + "\n"},
        {"LF added", old + "\n", message + "\n"},
        {"two lines", "a\r\nb", "a\nb"},
        {"binary", "\0a\r\r\nb\x81"s, "\0a\nb\xC2\x81"s},
    };
    for (const auto& c : cases) {
        const AuctionForm form = formIn("rightclick-broken");
        writeBytes(form.m_appDir + "blokada.dk", c.bytes);
        EXPECT_EQ(RightClickFile::load(form.m_appDir, test::quietReading()), c.message) << c.what;
    }
}

TEST(PanelFile, Parse) {
    // The last line is the place if it is a number from 0 to 3 and there is a line before it; the
    // rest is the code. So "2" alone is code, and so is the 4 in "a\r\n4". No value differs from
    // an empty one: "\r\n0\r\n" has an empty code, while an empty file has none.
    const struct {
        std::string text;
        std::optional<std::string> code;
        std::optional<int> place;
    } cases[] = {
        {"", std::nullopt, std::nullopt},
        {"code\r\n1\r\n", "code", 1},
        {"l1\r\nl2\r\nl3\r\n2\r\n", "l1\nl2\nl3", 2},
        {"a\nb\n3", "a\nb", 3},
        {"\r\n0\r\n", "", 0},
        {"2\r\n", "2", std::nullopt},
        {"a\r\nb\r\n", "a\nb", std::nullopt},
        {"a\r\n4\r\n", "a\n4", std::nullopt},
        {"a\nb\r\n1\r\n", "a\nb", 1},
    };
    for (const auto& c : cases) {
        const PanelFile::Content content = PanelFile::parse(c.text);
        EXPECT_EQ(content.code, c.code) << testing::PrintToString(c.text);
        EXPECT_EQ(content.place, c.place) << testing::PrintToString(c.text);
    }
}

TEST(PanelFile, CodeOfSeveralLinesRoundTrips) {
    AuctionForm form = formIn("panel");
    form.m_panelCode = "keep";
    form.m_panelPlace = 2;
    // The file does not exist yet. Loading creates it, and since an empty file holds neither
    // value, the form keeps both of its own.
    PanelFile::load(form, test::quietReading());
    EXPECT_TRUE(fs::exists(form.m_appDir + "panel.dk"));
    EXPECT_EQ(form.m_panelCode, "keep");
    EXPECT_EQ(form.m_panelPlace, 2);

    test::RecordingMessageSink sink;
    ASSERT_TRUE(PanelFile::save(form.m_appDir, "<div>\n<b>Aukcje</b>\n</div>", 3, sink));
    // LF inside the code stay single; CR LF ends the code and the place.
    EXPECT_EQ(readBytes(form.m_appDir + "panel.dk"), "<div>\n<b>Aukcje</b>\n</div>\r\n3\r\n");
    // Whether the panel is switched on is not stored in this file, so loading must leave the flag
    // alone.
    form.m_panelOn = 1;
    PanelFile::load(form, test::quietReading());
    EXPECT_EQ(form.m_panelCode, "<div>\n<b>Aukcje</b>\n</div>");
    EXPECT_EQ(form.m_panelPlace, 3);
    EXPECT_EQ(form.m_panelOn, 1);

    // 9 is not a valid place and is written as 0, so the file can be read back.
    ASSERT_TRUE(PanelFile::save(form.m_appDir, "x", 9, sink));
    EXPECT_EQ(readBytes(form.m_appDir + "panel.dk"), "x\r\n0\r\n");

    writeBytes(form.m_appDir + "panel.dk", fixture("panel_old.dk"));
    PanelFile::load(form, test::quietReading());
    EXPECT_EQ(form.m_panelCode, "<div>Aukcje</div>\n<a href=\"x\">Więcej</a>");
    EXPECT_EQ(form.m_panelPlace, 2);
}

TEST(PanelFile, BrokenFiles) {
    const std::string old = fixture("panel_old.dk");
    const std::string oldCode = "<div>Aukcje</div>\n<a href=\"x\">Więcej</a>";
    // The form starts with place 1 and the file holds 2, so each result shows where its place came
    // from. When the place line is cut away, the last line of the code is not mistaken for it and
    // 1 remains.
    const struct {
        const char* what;
        std::string bytes;
        std::string code;
        int place;
    } cases[] = {
        {"CR LF", old, oldCode, 2},
        {"LF", lfOnly(old), oldCode, 2},
        {"no final line end", noFinalEnd(old), oldCode, 2},
        {"cut inside line 2", cutBefore(old, "ej</a>"), "<div>Aukcje</div>\n<a href=\"x\">Więc", 1},
        {"place line missing", cutBefore(old, "2\r\n"), oldCode, 1},
        {"binary", "\x00\r\n\xA5\r\r\n3"s, "\0\nĄ\r"s, 3},
    };
    for (const auto& c : cases) {
        AuctionForm form = formIn("panel-broken");
        form.m_panelCode = "keep";
        form.m_panelPlace = 1;
        writeBytes(form.m_appDir + "panel.dk", c.bytes);
        PanelFile::load(form, test::quietReading());
        EXPECT_EQ(form.m_panelCode, c.code) << c.what;
        EXPECT_EQ(form.m_panelPlace, c.place) << c.what;
    }
}

// Sets all ten flags to one value, parses the text and returns the flags in file order. A flag
// that still has the start value was not set by the text.
std::array<int, 10> layoutAfter(const std::string& text, int start) {
    AuctionForm form;
    // For a form that can be changed, flagsOf gives pointers to its fields; the const form below
    // selects the overload that gives their values.
    for (int* flag : LayoutFile::flagsOf(form)) {
        *flag = start;
    }
    LayoutFile::parse(text, form);
    return LayoutFile::flagsOf(std::as_const(form));
}

TEST(LayoutFile, Parse) {
    // Three lines set three flags, and the remaining seven keep the start value.
    EXPECT_EQ(layoutAfter("TRUE\r\nTRUE\r\nFALSE\r\n", 0),
              (std::array<int, 10>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Matching is exact: "false" in lower case and an empty line leave their flags at 1, while the
    // two FALSE lines set 0.
    EXPECT_EQ(layoutAfter("FALSE\r\nfalse\r\nTRUE \r\n\r\nFALSE", 1),
              (std::array<int, 10>{0, 1, 1, 1, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(layoutAfter("true\r\n", 0), (std::array<int, 10>{}));
    std::string many;
    for (int i = 0; i < 10; ++i) {
        many += "TRUE\r\n";
    }
    // Lines eleven and twelve are ignored. If they wrapped round, the first two flags would be 0.
    EXPECT_EQ(layoutAfter(many + "FALSE\r\nFALSE\r\n", 0),
              (std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(layoutAfter(cp1250Text(fixture("lf_no_final_end.txt")), 0),
              (std::array<int, 10>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(layoutAfter(cp1250Text(fixture("uklad_old.dk")), 0),
              (std::array<int, 10>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    // Binary content holds no line that reads FALSE, so nothing changes.
    EXPECT_EQ(layoutAfter(cp1250Text(fixture("binary.bin")), 1),
              (std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(LayoutFile, BrokenFilesOnLoad) {
    const std::string old = fixture("uklad_old.dk");
    using Flags = std::array<int, 10>;
    const Flags oldFlags = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    // The start value is the opposite of what the cut word would set: "TR" must not become 1 and
    // "FAL" must not become 0. In those two cases, 0 and 1 in the cut line's place show that it
    // was skipped.
    const struct {
        const char* what;
        std::string bytes;
        int start;
        Flags flags;
    } cases[] = {
        {"empty", "", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"CR LF", old, 1, oldFlags},
        {"LF", lfOnly(old), 1, oldFlags},
        {"no final line end", noFinalEnd(old), 1, oldFlags},
        {"cut inside a TRUE", "TRUE\r\nFALSE\r\nTR", 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"cut inside a FALSE", "TRUE\r\nFALSE\r\nTRUE\r\nFAL", 1, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        AuctionForm form = formIn("layout-broken");
        for (int* flag : LayoutFile::flagsOf(form)) {
            *flag = c.start;
        }
        writeBytes(form.m_appDir + "uklad.dk", c.bytes);
        LayoutFile::load(form, test::quietReading());
        EXPECT_EQ(LayoutFile::flagsOf(std::as_const(form)), c.flags) << c.what;
    }
}

TEST(LayoutFile, SaveWritesFileOrder) {
    AuctionForm form = formIn("layout");
    form.m_rightTerms = 1;
    test::RecordingMessageSink sink;
    ASSERT_TRUE(LayoutFile::save(form, sink));
    // The ninth of ten lines is TRUE, which fixes the place of m_rightTerms in the file. A change
    // of the order would make existing files set the wrong columns.
    EXPECT_EQ(readBytes(form.m_appDir + "uklad.dk"),
              "FALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nTRUE\r\nFALS"
              "E\r\n");
    // A new form with just the directory set, so its flags come from the file or from their
    // defaults.
    AuctionForm loaded;
    loaded.m_appDir = form.m_appDir;
    LayoutFile::load(loaded, test::quietReading());
    EXPECT_EQ(LayoutFile::flagsOf(std::as_const(loaded)), LayoutFile::flagsOf(std::as_const(form)));
}

// The whole line has to be a decimal number that fits in 32 bits, with a minus sign at most.
// Blanks, a plus sign, trailing letters and a lone minus give no value, as do numbers one past
// either limit.
TEST(SettingsFile, SellerId) {
    const struct {
        const char* line;
        std::optional<std::int32_t> id;
    } cases[] = {
        {"123", 123},
        {"-5", -5},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsFile::parseSellerId(c.line), c.id) << c.line;
    }
}

TEST(SettingsFile, FirstStartThenSaveAndLoad) {
    AuctionForm form = formIn("settings");
    // The first load creates an empty dane.dk and changes nothing in the form.
    SettingsFile::load(form, test::quietReading());
    EXPECT_EQ(fs::file_size(form.m_appDir + "dane.dk"), 0u);
    EXPECT_EQ(form.m_objectsUrl, "");
    EXPECT_EQ(form.m_sellerId, 0);

    form.m_objectsUrl = "http://o.example.pl/a%20b";
    form.m_bannerUrl = "http://o.example.pl/" + std::string(200, 'b') + ".gif";
    form.m_backgroundUrl = "C:\\tło.jpg";
    form.m_sellerId = -42;
    test::RecordingMessageSink sink;
    ASSERT_TRUE(SettingsFile::save(form, sink));
    // The five lines are objects address, banner address, background address, browser path and
    // seller number. The browser path is empty here but still gets its line, or the number would
    // move up into its place.
    EXPECT_EQ(readBytes(form.m_appDir + "dane.dk"),
              "http://o.example.pl/a%20b\r\nhttp://o.example.pl/" + std::string(200, 'b') +
                  ".gif\r\nC:\\t\xB3o.jpg\r\n\r\n-42\r\n");

    AuctionForm loaded;
    loaded.m_appDir = form.m_appDir;
    // The file has an empty line for this field, and an empty line counts as a value, so the text
    // is cleared. A field is kept when its line is missing altogether.
    loaded.m_browserPath = "stays?";
    SettingsFile::load(loaded, test::quietReading());
    EXPECT_EQ(loaded.m_objectsUrl, form.m_objectsUrl);
    EXPECT_EQ(loaded.m_bannerUrl, form.m_bannerUrl);
    EXPECT_EQ(loaded.m_backgroundUrl, form.m_backgroundUrl);
    EXPECT_EQ(loaded.m_browserPath, "");
    EXPECT_EQ(loaded.m_sellerId, -42);
}

TEST(SettingsFile, ShortLongAndBadFiles) {
    AuctionForm form;
    form.m_browserPath = "kept";
    form.m_sellerId = 77;
    // Two lines set the first two fields, and the later ones keep what they had. The same form
    // goes through all three texts, so each step starts from the last one's result.
    SettingsFile::parse("a\r\nb\r\n", form);
    EXPECT_EQ(form.m_bannerUrl, "b");
    EXPECT_EQ(form.m_browserPath, "kept");
    EXPECT_EQ(form.m_sellerId, 77);

    // "12x" is refused and 77 stays, though the lines before it are applied. The sixth and seventh
    // line have no field.
    SettingsFile::parse("1\n2\n3\n4\n12x\n6\n7\n", form);
    EXPECT_EQ(form.m_browserPath, "4");
    EXPECT_EQ(form.m_sellerId, 77);

    SettingsFile::parse(cp1250Text(fixture("dane_old.dk")), form);
    EXPECT_EQ(form.m_objectsUrl, "http://obiekty.example.pl/grafika");
    EXPECT_EQ(form.m_bannerUrl, "http://obiekty.example.pl/mój%20banner.gif");
    EXPECT_EQ(form.m_backgroundUrl, "");
    EXPECT_EQ(form.m_browserPath, "C:\\Program Files\\Internet Explorer\\iexplore.exe");
    EXPECT_EQ(form.m_sellerId, 1234567);
}

// The five settings after loading a dane.dk of these bytes into a form that
// holds "o", "b", "t", "p" and 77.
std::vector<std::string> settingsAfterLoad(const std::string& bytes) {
    // The letters differ from anything in the test files, so a letter in the result marks a field
    // that its line did not reach. The number is returned as text to fit in the same vector.
    AuctionForm form = formIn("settings-broken");
    form.m_objectsUrl = "o";
    form.m_bannerUrl = "b";
    form.m_backgroundUrl = "t";
    form.m_browserPath = "p";
    form.m_sellerId = 77;
    writeBytes(form.m_appDir + "dane.dk", bytes);
    SettingsFile::load(form, test::quietReading());
    return {form.m_objectsUrl, form.m_bannerUrl, form.m_backgroundUrl, form.m_browserPath,
            std::to_string(form.m_sellerId)};
}

TEST(SettingsFile, BrokenFiles) {
    const std::string old = fixture("dane_old.dk");
    using Values = std::vector<std::string>;
    const std::string objects = "http://obiekty.example.pl/grafika";
    const std::string browser = "C:\\Program Files\\Internet Explorer\\iexplore.exe";
    const Values oldValues = {objects, "http://obiekty.example.pl/mój%20banner.gif", "", browser,
                              "1234567"};
    // A cut in the middle of a value goes unnoticed where the rest is still valid: "1234567" cut
    // before "4567" is read as 123. In the binary case the last line is a minus and two control
    // characters, not a number, so 77 stays.
    const struct {
        const char* what;
        std::string bytes;
        Values values;
    } cases[] = {
        {"empty", "", {"o", "b", "t", "p", "77"}},
        {"CR LF", old, oldValues},
        {"LF", lfOnly(old), oldValues},
        {"no final line end", noFinalEnd(old), oldValues},
        {"seven lines", old + "6\r\n7\r\n", oldValues},
        {"cut inside line 2",
         cutBefore(old, "banner"),
         {objects, "http://obiekty.example.pl/mój%20", "t", "p", "77"}},
        {"cut inside the number",
         cutBefore(old, "4567"),
         {objects, "http://obiekty.example.pl/mój%20banner.gif", "", browser, "123"}},
        {"binary",
         "\x00?\r\n\xA5\x81\x1A\r\r\n\xFF\r\n\n\r\n-\x00\x01"s,
         {"\0?"s, "Ą\xC2\x81\x1A\r", "˙", "\n", "77"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settingsAfterLoad(c.bytes), c.values) << c.what;
    }
}

TEST(SchemeFile, Parse) {
    const std::string arctic = fixture("schemat_old.txt");
    // A scheme is ten colours of seven characters without separators. The cases below count on
    // exactly 70.
    ASSERT_EQ(arctic.size(), 70u);
    // The cases fit one rule: the text after the last LF must be exactly 70 characters. A broken
    // line ahead of a full one does no harm, but a line end after the scheme leaves an empty last
    // line and is refused. An empty file has a result of its own.
    const struct {
        std::string text;
        SchemeFile::Result result;
    } cases[] = {
        {arctic, SchemeFile::Result::Applied},
        {"", SchemeFile::Result::Empty},
        {arctic + "\n", SchemeFile::Result::Rejected},
        {arctic + "\r\n", SchemeFile::Result::Rejected},
        {arctic + "\nmore", SchemeFile::Result::Rejected},
        {arctic.substr(0, 69), SchemeFile::Result::Rejected},
        {arctic.substr(0, 69) + "\n" + arctic, SchemeFile::Result::Applied},
        {std::string(300, '#'), SchemeFile::Result::Rejected},
    };
    for (const auto& c : cases) {
        AuctionForm form;
        // A marker that no scheme contains, so it shows whether a refused text changed the form.
        form.m_bgColour = "old";
        EXPECT_EQ(SchemeFile::parse(c.text, form), c.result) << c.text;
        if (c.result == SchemeFile::Result::Applied) {
            // An applied file selects entry 15 of the scheme list, whatever colours it holds.
            EXPECT_EQ(form.m_schemeCombo, 15);
        } else {
            EXPECT_EQ(form.m_bgColour, "old");
            EXPECT_EQ(form.m_schemeCombo, 0);
        }
    }
}

TEST(SchemeFile, SaveThenImport) {
    const AuctionForm dirForm = formIn("scheme");
    AuctionForm form;
    ASSERT_TRUE(applySchemePreset(form, 7));
    // Another preset, measured to see that the length does not depend on which one is applied.
    EXPECT_EQ(SchemeFile::text(form).size(), 70u);
    ASSERT_TRUE(applySchemePreset(form, 0));
    const std::string path = dirForm.m_appDir + "schemat.txt";
    test::RecordingMessageSink sink;
    ASSERT_TRUE(SchemeFile::save(path, form, sink));
    // Saving preset 0 has to give the fixture byte for byte, with no line end after the last
    // colour.
    EXPECT_EQ(readBytes(path), fixture("schemat_old.txt"));

    AuctionForm imported;
    EXPECT_EQ(SchemeFile::import(path, imported, sink), SchemeFile::Result::Applied);
    EXPECT_EQ(SchemeFile::text(imported), SchemeFile::text(form));
    EXPECT_EQ(imported.m_tableFillColour, "#FFFFFF");
    EXPECT_EQ(imported.m_descColour, "#273D82");
    EXPECT_TRUE(sink.messages.empty());

    form.m_descColour = "#1234567"; // eight characters: the file cannot be read back
    ASSERT_TRUE(SchemeFile::save(path, form, sink));
    // The extra character makes 71. Saving does not check the length; the import refuses the file,
    // shows one message and leaves the form as it was.
    EXPECT_EQ(SchemeFile::import(path, imported, sink), SchemeFile::Result::Rejected);
    EXPECT_EQ(sink.messages,
              (std::vector<test::RecordedMessage>{{"Błąd", "Niepoprawny plik schematu!"}}));
    EXPECT_EQ(imported.m_descColour, "#273D82");

    writeBytes(path, "");
    EXPECT_EQ(SchemeFile::import(path, imported, sink), SchemeFile::Result::Empty);
    // An empty file is not reported: the one message is still that of the refused import.
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(SchemeFile, ImportOfBinaryAndNonAsciiFiles) {
    const AuctionForm dirForm = formIn("scheme-broken");
    const std::string path = dirForm.m_appDir + "schemat.txt";
    test::RecordingMessageSink sink;

    AuctionForm form;
    ASSERT_TRUE(applySchemePreset(form, 0));
    const std::string before = SchemeFile::text(form);
    writeBytes(path, fixture("binary.bin"));
    EXPECT_EQ(SchemeFile::import(path, form, sink), SchemeFile::Result::Rejected);
    EXPECT_EQ(sink.messages,
              (std::vector<test::RecordedMessage>{{"Błąd", "Niepoprawny plik schematu!"}}));
    EXPECT_EQ(SchemeFile::text(form), before);

    // 70 characters, but more than 70 bytes once read as UTF-8.
    const std::string letters = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ€Šš";
    // 21 letters three times make 63, and 7 more make 70.
    const std::string polish = letters + letters + letters + utf8::left(letters, 7);
    ASSERT_EQ(utf8::length(polish), 70u);
    writeBytes(path, cp1250::fromUtf8(polish));
    ASSERT_EQ(readBytes(path).size(), 70u);
    EXPECT_EQ(SchemeFile::import(path, form, sink), SchemeFile::Result::Applied);
    // Length is counted in characters and is the sole test: letters that name no colour are
    // applied as they are. Counting UTF-8 bytes would refuse this file.
    EXPECT_EQ(SchemeFile::text(form), polish);
    // Each repeat of the 21 letters is three colours long, so a colour that starts a repeat holds
    // the same seven letters.
    EXPECT_EQ(form.m_bgColour, "ąćęłńóś");
    EXPECT_EQ(form.m_descColour, "ąćęłńóś");
    // Still the message from the binary file; the second import added none.
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(SellerDataFile, SaveThenImport) {
    AuctionForm form = formIn("seller");
    applyStartTexts(form);
    form.m_askSeller = 1;
    form.m_phone = "123";
    form.m_bankAccount = "12 1020";
    form.m_terms = "Płatność w 7 dni\nodbiór osobisty 100%";
    const std::string path = form.m_appDir + "sprzedawca.txt";
    test::RecordingMessageSink sink;
    ASSERT_TRUE(SellerDataFile::save(path, form, sink));
    // Nine lines: the switch, phone, m_ggNumber, bank account, terms and four shipping texts. The
    // LF inside the terms stays single, so the lines after it do not shift. Literals are split
    // after \xB3 where an "a" follows, as it would be read as part of the escape.
    EXPECT_EQ(readBytes(path), "TRUE\r\n123\r\n\r\n12 1020\r\nP\xB3"
                               "atno\x9C\xE6 w 7 dni\nodbi\xF3r "
                               "osobisty 100%\r\nZa pobraniem - 13z\xB3\r\nWp\xB3"
                               "ata na konto - "
                               "8z\xB3\r\nPriorytet - 1z\xB3\r\n\r\n");

    AuctionForm other;
    other.m_askSeller = 0;
    other.m_mainHeader = "stays";
    other.m_description = "stays too";
    // The ninth line is empty but present, so this text has to be cleared.
    other.m_shipping4 = "replaced";
    SellerDataFile::import(path, other, sink);
    EXPECT_EQ(SellerDataFile::lines(other), SellerDataFile::lines(form));
    // Header and description are not seller data, and an import must leave them alone.
    EXPECT_EQ(other.m_mainHeader, "stays");
    EXPECT_EQ(other.m_description, "stays too");
}

TEST(SellerDataFile, ShortLongAndOldFiles) {
    AuctionForm form;
    form.m_bankAccount = "kept";
    SellerDataFile::parse("true\r\n1\r\n2\r\n", form);
    // Any first line other than TRUE switches the field off, "true" included. This differs from
    // the layout file, where an unknown word leaves its flag unchanged.
    EXPECT_EQ(form.m_askSeller, 0);
    EXPECT_EQ(form.m_ggNumber, "2");
    EXPECT_EQ(form.m_bankAccount, "kept");

    SellerDataFile::parse("", form);
    // Empty text has no first line, so the switch keeps its value.
    EXPECT_EQ(form.m_askSeller, 0);

    SellerDataFile::parse("TRUE\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12", form);
    EXPECT_EQ(form.m_askSeller, 1);
    // The ninth line is the last one used; "9" to "12" have no field.
    EXPECT_EQ(form.m_shipping4, "8");

    SellerDataFile::parse(cp1250Text(fixture("sprzedawca_old.txt")), form);
    EXPECT_EQ(form.m_terms, "Regulamin: płatność w 7 dni");
    EXPECT_EQ(form.m_shipping2, "Wpłata na konto - 8zł");
    EXPECT_EQ(form.m_shipping4, "");
}

// The nine seller lines after importing a file of these bytes into a form
// that holds TRUE, "p", "g", "a", "t" and "s1" to "s4".
std::vector<std::string> sellerAfterImport(const std::string& bytes) {
    AuctionForm form = formIn("seller-broken");
    // Set to 1, so a first line that is not TRUE shows as FALSE and a missing one as TRUE.
    form.m_askSeller = 1;
    form.m_phone = "p";
    form.m_ggNumber = "g";
    form.m_bankAccount = "a";
    form.m_terms = "t";
    form.m_shipping1 = "s1";
    form.m_shipping2 = "s2";
    form.m_shipping3 = "s3";
    form.m_shipping4 = "s4";
    const std::string path = form.m_appDir + "sprzedawca.txt";
    writeBytes(path, bytes);
    SellerDataFile::import(path, form, test::quietReading().messages);
    // Returning the lines turns the switch into TRUE or FALSE and lets one comparison cover all
    // nine values.
    return SellerDataFile::lines(form);
}

TEST(SellerDataFile, BrokenFiles) {
    const std::string old = fixture("sprzedawca_old.txt");
    using Values = std::vector<std::string>;
    const Values oldValues = {"TRUE",
                              "123",
                              "",
                              "12 1020 3000",
                              "Regulamin: płatność w 7 dni",
                              "Za pobraniem - 13zł",
                              "Wpłata na konto - 8zł",
                              "Piotrytet - 1zł",
                              ""};
    // For the case in which a text is put after the last line break, so the ninth line has content
    // but no line end.
    Values lastFilled = oldValues;
    lastFilled.back() = "Kurier";
    const struct {
        const char* what;
        std::string bytes;
        Values values;
    } cases[] = {
        {"empty", "", {"TRUE", "p", "g", "a", "t", "s1", "s2", "s3", "s4"}},
        {"CR LF", old, oldValues},
        {"LF", lfOnly(old), oldValues},
        {"no final line end", noFinalEnd(old) + "Kurier", lastFilled},
        {"last line missing",
         noFinalEnd(old),
         {"TRUE", "123", "", "12 1020 3000", "Regulamin: płatność w 7 dni", "Za pobraniem - 13zł",
          "Wpłata na konto - 8zł", "Piotrytet - 1zł", "s4"}},
        {"cut inside line 5",
         cutBefore(old, "\xB3"
                        "atno"),
         {"TRUE", "123", "", "12 1020 3000", "Regulamin: p", "s1", "s2", "s3", "s4"}},
        {"cut inside line 1", "TR", {"FALSE", "p", "g", "a", "t", "s1", "s2", "s3", "s4"}},
        {"binary",
         "\xFF\x00\r\n\x00\r\n\x9C\r\r\n"s,
         {"FALSE", "\0"s, "ś\r", "a", "t", "s1", "s2", "s3", "s4"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sellerAfterImport(c.bytes), c.values) << c.what;
    }
}

} // namespace
} // namespace lotrix
