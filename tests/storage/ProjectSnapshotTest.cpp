/*
 * Tests the snapshot file zapis.dk, which stores a form as 58 lines in Windows-1250, one value to
 * a line and the description last. Forms go through save and load in a fresh directory, or through
 * lines and parse in memory, and are then compared field by field. Keywords are not part of the
 * snapshot: loading fetches them from their own file, or through a callable given to parse. Other
 * tests feed damaged or cut text and check which fields keep the value they had before.
 */
#include "storage/ProjectSnapshot.h"

#include "BrokenText.h"
#include "Fixtures.h"
#include "ProjectForms.h"
#include "form/PageLayout.h"
#include "form/SchemePresets.h"
#include "storage/DataFile.h"
#include "storage/KeywordsFile.h"
#include "storage/StartupFiles.h"
#include "support/RecordingMessageSink.h"
#include "support/TestDataDir.h"
#include "text/Windows1250.h"

#include <gtest/gtest.h>
#include <utility>

namespace lotrix {
namespace {

using test::expectSameSnapshotFields;
using test::fillEverything;
using test::fixture;
using test::noKeywords;
using test::readBytes;
using test::startedForm;
using test::writeBytes;

// Tests use different directory names, so the files of one cannot reach another.
std::string freshAppDir(const std::string& name) {
    return test::appDirOf(test::freshDataDir(name));
}

TEST(ProjectSnapshot, FirstStartSavesFiftyEightLinesAndLoadsBack) {
    const std::string appDir = freshAppDir("snapshot-first");
    const AuctionForm started = startedForm(appDir);
    test::RecordingMessageSink sink;
    ASSERT_TRUE(ProjectSnapshot::save(started, sink));
    const std::string text = cp1250::toUtf8(readBytes(appDir + "zapis.dk"));
    const auto lines = datafile::splitLines(text);
    ASSERT_EQ(lines.size(), 58u);
    // The last line is the description, which is empty after a first start.
    EXPECT_EQ(lines[57], "");
    // Seven characters of the main header colour and the CR LF make the nine bytes compared.
    EXPECT_EQ(readBytes(appDir + "zapis.dk").substr(0, 9), "#7788A6\r\n");

    AuctionForm loaded = started;
    // Overwrites the fields first, so that a line the loader skipped would leave a wrong value
    // behind instead of the right one by chance.
    fillEverything(loaded);
    const ProjectSnapshot::LoadResult result = ProjectSnapshot::load(loaded, test::quietReading());
    expectSameSnapshotFields(loaded, started);
    EXPECT_FALSE(result.galleryInserted);
    // The flag for used gallery pictures stays "nie" because no photo entry holds anything.
    EXPECT_EQ(loaded.m_photoDlg.m_galleryPicturesUsed, "nie");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(ProjectSnapshot, EveryFieldRoundTrips) {
    const std::string appDir = freshAppDir("snapshot-all");
    AuctionForm saved = startedForm(appDir);
    fillEverything(saved);
    test::RecordingMessageSink sink;
    ASSERT_TRUE(ProjectSnapshot::save(saved, sink));
    // In the literal below, the string is split after \xF3 because the "c" that follows is a
    // hexadecimal digit and would become part of the escape.
    const std::string bytes = readBytes(appDir + "zapis.dk");
    // Line breaks inside one-line values are lone LF, so lines do not shift.
    EXPECT_NE(bytes.find("\r\nRegulamin\nw dw\xF3"
                         "ch liniach\r\ns1\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\n<div>\npanel\n</div>\r\n3\r\n1. zdj"), std::string::npos);
    // Photo addresses are stored with each percent sign doubled: %20 in the form is %%20 in the
    // file, and loading halves it again.
    EXPECT_NE(bytes.find("file:///home/a/Moje%%20zdj%%C4%%99cia/0#x.jpg\r\n"), std::string::npos);
    // The description is treated differently: its LF become CR LF and its "100%%" is stored as it
    // is. It ends in LF itself, so the file ends with two line ends, one from the text and one
    // that closes the line.
    const std::string descriptionEnd = "\r\nLinia 1\r\n\r\n  wci\xEAta 100%%\r\nostatnia\r\n\r\n";
    EXPECT_TRUE(bytes.ends_with(descriptionEnd));

    // Starts from a new form, so the values compared can have come only from the files in appDir.
    AuctionForm loaded = startedForm(appDir);
    const ProjectSnapshot::LoadResult result = ProjectSnapshot::load(loaded, test::quietReading());
    expectSameSnapshotFields(loaded, saved);
    EXPECT_TRUE(result.galleryInserted);
    EXPECT_EQ(loaded.m_photoDlg.m_galleryPicturesUsed, "tak");
}

TEST(ProjectSnapshot, OldProgramFile) {
    const std::string appDir = freshAppDir("snapshot-old");
    // Both files are in place before the form starts up, as they would be in a directory already
    // in use.
    writeBytes(appDir + "zapis.dk", fixture("zapis_old.dk"));
    writeBytes(appDir + "slowa_kluczowe.txt", fixture("slowa_kluczowe_old.txt"));
    AuctionForm form = startedForm(appDir);
    const ProjectSnapshot::LoadResult result = ProjectSnapshot::load(form, test::quietReading());
    EXPECT_TRUE(result.galleryInserted);
    EXPECT_EQ(form.m_mainHeader, "Łódź – żółte kaczątka");
    EXPECT_EQ(form.m_askSeller, 0);
    EXPECT_EQ(form.m_terms, "Wysyłka w ciągu 24h, 100% zwrot");
    EXPECT_EQ(form.m_shipping4, "Kurier - 20zł");
    EXPECT_EQ(form.m_insertGallery, 1);
    EXPECT_EQ(form.m_gradient, 0);
    EXPECT_EQ(form.m_layout, 2);
    EXPECT_EQ(form.m_schemeCombo, 6);
    EXPECT_EQ(form.m_backgroundCombo, 21);
    EXPECT_EQ(form.m_bgColour, "#FADEC9");
    EXPECT_EQ(form.m_mainHeaderBgColour, "#C4A894");
    EXPECT_EQ(form.m_tableTextColour, "#000066");
    EXPECT_EQ(form.m_headerTextColour, "#000000");
    EXPECT_EQ(form.m_tableBorderColour, "#ECE2D5");
    EXPECT_EQ(form.m_tableFillColour, "#847681");
    EXPECT_EQ(form.m_bannerCombo, 17);
    EXPECT_EQ(form.m_siteExitCombo, 25);
    EXPECT_EQ(form.m_pageEnterTime, "2.5");
    EXPECT_EQ(form.m_siteExitTime, "3");
    EXPECT_EQ(form.m_highlightLinks, 1);
    EXPECT_EQ(form.m_panelCode, "<table><tr><td>Moje aukcje</td></tr></table>");
    EXPECT_EQ(form.m_panelPlace, 3);
    EXPECT_EQ(form.m_photoDlg.m_photoNames[0], "1. zdjęcie ściany.jpg");
    EXPECT_EQ(form.m_photoDlg.m_photoUrls[0], "file:///C:/Moje%20zdj%C4%99cia/a.jpg");
    // The second photo slot is unused; one filled entry is enough for "tak" on the next line.
    EXPECT_EQ(form.m_photoDlg.m_photoUrls[1], "");
    EXPECT_EQ(form.m_photoDlg.m_galleryPicturesUsed, "tak");
    EXPECT_EQ(
        form.m_description,
        "Sprzedaję <b>rower</b> – stan bdb.\nGwarancja 100% zadowolenia.\nPozdrawiam, Łukasz");
    // These words come from slowa_kluczowe.txt, each followed by a blank, which explains the blank
    // at the end.
    EXPECT_EQ(form.m_keywords, "rower górski rower Łódź ");
}

TEST(ProjectSnapshot, LinesThatLeaveFieldsUnchanged) {
    // Starting values are valid and differ from what the bad lines would give, so a changed field
    // shows that a line was accepted.
    AuctionForm base;
    base.m_layout = 3;
    base.m_panelPlace = 1;
    base.m_pageEnterCombo = 4;
    base.m_backgroundCombo = 5;
    base.m_schemeCombo = 6;
    // Line 18 empty (an old file's custom layout), 41 not a place, index
    // lines that name no item of their list.
    const struct {
        std::size_t line;
        std::string value;
    } cases[] = {
        {18, ""},   {18, "6"},  {18, "-1"}, {41, ""},   {41, "4"},  {30, "-1"},
        {30, "26"}, {30, "07"}, {30, "+1"}, {30, " 1"}, {20, "22"}, {19, "16"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = ProjectSnapshot::lines(base);
        // Line numbers in the table count from 1, vector indices from 0. The other lines still
        // hold the values of base, so just the replaced one can make a difference.
        lines[c.line - 1] = c.value;
        AuctionForm form = base;
        ProjectSnapshot::parse(datafile::joinLines(lines), form, noKeywords);
        // "6" lies past layout 5, the highest one accepted here. Index lines must be spelled
        // plainly: "07", "+1" and " 1" are refused although 7 and 1 are valid indices.
        EXPECT_EQ(form.m_layout, 3) << c.line << " " << c.value;
        EXPECT_EQ(form.m_panelPlace, 1) << c.line << " " << c.value;
        EXPECT_EQ(form.m_pageEnterCombo, 4) << c.line << " " << c.value;
        EXPECT_EQ(form.m_backgroundCombo, 5) << c.line << " " << c.value;
        EXPECT_EQ(form.m_schemeCombo, 6) << c.line << " " << c.value;
    }
    AuctionForm custom = base;
    custom.m_layout = 5;
    EXPECT_EQ(ProjectSnapshot::lines(custom)[17], "5");
    AuctionForm loaded = base;
    ProjectSnapshot::parse(datafile::joinLines(ProjectSnapshot::lines(custom)), loaded, noKeywords);
    EXPECT_EQ(loaded.m_layout, 5);
    custom.m_layout = kNoLayout;
    // No layout is written as an empty line, which a later load ignores. The form that loads it
    // therefore keeps its own layout rather than getting kNoLayout.
    EXPECT_EQ(ProjectSnapshot::lines(custom)[17], "");
    custom.m_pageEnterCombo = -1;
    // The same holds for an index of -1: it is written out, but parsing leaves the field as it
    // was.
    EXPECT_EQ(ProjectSnapshot::lines(custom)[29], "-1");
}

TEST(ProjectSnapshot, EmptyShortAndBrokenFiles) {
    AuctionForm base;
    base.m_mainHeader = "kept";
    base.m_description = "emptied";
    base.m_keywords = "kept ";
    base.m_bgColour = "#111111";
    base.m_visitedLinkColour = "#222222";
    int keywordReads = 0;
    // Counts the calls, which shows whether the parser asked for keywords at all and not just what
    // it did with them.
    const auto countReads = [&keywordReads] {
        ++keywordReads;
        return std::string("read ");
    };

    AuctionForm empty = base;
    ProjectSnapshot::parse("", empty, countReads);
    EXPECT_EQ(empty.m_mainHeader, "kept");
    // The description is the exception among the fields: text that does not reach it empties it,
    // while the others keep their values.
    EXPECT_EQ(empty.m_description, "");
    EXPECT_EQ(empty.m_keywords, "kept ");
    // Empty text must not even touch the keyword file.
    EXPECT_EQ(keywordReads, 0);

    AuctionForm shortForm = base;
    ProjectSnapshot::parse(cp1250::toUtf8(fixture("truncated_zapis.dk")), shortForm, countReads);
    EXPECT_EQ(shortForm.m_mainHeader, "Łódź – żółte kaczątka");
    EXPECT_EQ(shortForm.m_keywords, "read ");
    EXPECT_EQ(shortForm.m_bgColour, "#FADEC9");
    EXPECT_EQ(shortForm.m_activeLinkColour, "#FFF");
    EXPECT_EQ(shortForm.m_visitedLinkColour, "#222222");
    EXPECT_EQ(shortForm.m_description, "");

    AuctionForm binary = base;
    ProjectSnapshot::parse(cp1250::toUtf8(fixture("binary.bin")), binary, countReads);
    EXPECT_EQ(binary.m_description, "");
    EXPECT_EQ(binary.m_visitedLinkColour, "#222222");
}

TEST(ProjectSnapshot, LineEndsAndCutsOfAFullFile) {
    const std::string appDir = freshAppDir("snapshot-line-ends");
    // Written once and left in place; the lambda below replaces zapis.dk alone.
    writeBytes(appDir + "slowa_kluczowe.txt", fixture("slowa_kluczowe_old.txt"));
    const std::string old = fixture("zapis_old.dk");
    const auto loaded = [&appDir](const std::string& bytes) {
        writeBytes(appDir + "zapis.dk", bytes);
        AuctionForm form = startedForm(appDir);
        ProjectSnapshot::load(form, test::quietReading());
        return form;
    };
    const AuctionForm crlf = loaded(old);
    // Stops the test if the fixture did not load. Otherwise the comparisons below could succeed
    // between forms that are equally unfilled.
    ASSERT_EQ(crlf.m_mainHeader, "Łódź – żółte kaczątka");
    const std::pair<const char*, std::string> sameContent[] = {
        {"LF", test::lfOnly(old)}, {"no final line end", test::noFinalEnd(old)}};
    for (const auto& [what, bytes] : sameContent) {
        SCOPED_TRACE(what);
        const AuctionForm form = loaded(bytes);
        expectSameSnapshotFields(form, crlf);
        EXPECT_EQ(form.m_keywords, crlf.m_keywords);
    }

    // The cut falls inside "Łukasz" on the last line, so the description ends in "Łu" and the
    // lines before it are unaffected.
    AuctionForm cutText = crlf;
    cutText.m_description =
        "Sprzedaję <b>rower</b> – stan bdb.\nGwarancja 100% zadowolenia.\nPozdrawiam, Łu";
    expectSameSnapshotFields(loaded(test::cutBefore(old, "kasz")), cutText);

    // Cut between the two percent signs of a photo address.
    const AuctionForm cutPhoto = loaded(test::cutBefore(old, "%20zdj"));
    EXPECT_EQ(cutPhoto.m_photoDlg.m_photoNames[0], crlf.m_photoDlg.m_photoNames[0]);
    // The single percent sign left at the end is read as itself, not dropped for lack of its
    // partner.
    EXPECT_EQ(cutPhoto.m_photoDlg.m_photoUrls[0], "file:///C:/Moje%");
}

TEST(ProjectSnapshot, DescriptionKeepsItsLines) {
    const std::string appDir = freshAppDir("snapshot-desc");
    std::string longDescription;
    // 2000 lines, with a blank one after each line whose number divides by 7, and then 20000
    // characters without a break, so that neither many lines nor a very long one is cut.
    for (int i = 0; i < 2000; ++i) {
        longDescription += "wiersz " + std::to_string(i) + (i % 7 == 0 ? "\n\n" : "\n");
    }
    longDescription += std::string(20000, 'x');
    const struct {
        std::string saved;
        std::string loaded;
    } cases[] = {
        {"a\nb\nc", "a\nb\nc"},
        {"jedna linia", "jedna linia"},
        {"", ""},
        {"\n", "\n"},
        {"a\r\nb", "a\nb"},
        {"kod\r", "kod\r"},
        {longDescription, longDescription},
    };
    test::RecordingMessageSink sink;
    // Cases share one directory, so each save has to replace the file completely. The empty
    // description after "jedna linia" would show leftovers.
    for (const auto& c : cases) {
        AuctionForm form = startedForm(appDir);
        form.m_description = c.saved;
        ASSERT_TRUE(ProjectSnapshot::save(form, sink));
        AuctionForm loaded = startedForm(appDir);
        ProjectSnapshot::load(loaded, test::quietReading());
        // A CR before an LF is lost, as "a\r\nb" shows, but a CR at the very end stays. The
        // message prints the first 20 characters, which keeps the long case readable.
        EXPECT_EQ(loaded.m_description, c.loaded) << c.saved.substr(0, 20);
        // A field ahead of the description, compared to see that the description's own line breaks
        // shifted nothing.
        EXPECT_EQ(loaded.m_shipping3, form.m_shipping3);
    }
}

TEST(ProjectSnapshot, KeywordsAreRereadAndGalleryStateReported) {
    const std::string appDir = freshAppDir("snapshot-keywords");
    AuctionForm form = startedForm(appDir);
    test::RecordingMessageSink sink;
    ASSERT_TRUE(KeywordsFile::save(appDir, {"a", "b c"}, sink));
    ASSERT_TRUE(ProjectSnapshot::save(form, sink));
    // This value must be replaced by the file's words, and the second load must not append them
    // again.
    form.m_keywords = "old ";
    ProjectSnapshot::load(form, test::quietReading());
    EXPECT_EQ(form.m_keywords, "a b c ");
    ProjectSnapshot::load(form, test::quietReading());
    EXPECT_EQ(form.m_keywords, "a b c ");

    std::vector<std::string> lines = ProjectSnapshot::lines(form);
    lines[13] = "FALSE";
    form.m_insertGallery = 1;
    EXPECT_FALSE(
        ProjectSnapshot::parse(datafile::joinLines(lines), form, noKeywords).galleryInserted);
    EXPECT_EQ(form.m_insertGallery, 0);
    lines[13] = "TRUE";
    EXPECT_TRUE(
        ProjectSnapshot::parse(datafile::joinLines(lines), form, noKeywords).galleryInserted);
    EXPECT_EQ(form.m_insertGallery, 1);

    // An unused photo entry does not mark the gallery's pictures as used.
    form.m_photoDlg.m_galleryPicturesUsed = "nie";
    ProjectSnapshot::parse(datafile::joinLines(ProjectSnapshot::lines(form)), form, noKeywords);
    EXPECT_EQ(form.m_photoDlg.m_galleryPicturesUsed, "nie");
}

TEST(ProjectSnapshot, FailedSaveIsReported) {
    const std::string appDir = freshAppDir("snapshot-fail");
    writeBytes(appDir + "zapis.dk", "");
    AuctionForm form = startedForm(appDir);
    // Uses the existing file zapis.dk as if it were a directory. No file can be created below it,
    // so the save fails without any need for changed permissions.
    form.m_appDir = appDir + "zapis.dk/";
    test::RecordingMessageSink sink;
    EXPECT_FALSE(ProjectSnapshot::save(form, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "Błąd");
}

} // namespace
} // namespace lotrix
