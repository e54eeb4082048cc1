/*
 * Checks three stages of photo handling: a file path becomes a file address, the address and a
 * numbered name enter the list, and InsertPhoto turns the dialog state into HTML. State lives in a
 * PhotoDialogState built inside the test and passed to free functions, so tests share nothing.
 * Refusals show up as a false result plus a message in the recording sink.
 */
#include "editors/PhotoList.h"

#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

using test::RecordedMessage;
using test::RecordingMessageSink;

// The percent sign itself must be escaped without touching escapes already produced: "100% #1"
// gives "100%25%20%231", while a second pass would turn %20 into %2520. Letters such as "ę" stay
// as they are, and so do the slash, ampersand and semicolon. A leading slash merges into the
// prefix, giving three slashes rather than four, and a relative path gets the same prefix without
// being resolved against a directory.
TEST(FileUrlFromPath, MakesWorkingFileAddresses) {
    const struct {
        const char* path;
        const char* url;
    } cases[] = {
        {"/home/ala/a b.jpg", "file:///home/ala/a%20b.jpg"},
        {"/tmp/100% #1?.png", "file:///tmp/100%25%20%231%3F.png"},
        {"względny.jpg", "file:///względny.jpg"},
        {"/home/ala/Rower \"Cross\".jpg", "file:///home/ala/Rower%20%22Cross%22.jpg"},
        {"/tmp/a\nb\tc\x7F.jpg", "file:///tmp/a%0Ab%09c%7F.jpg"},
        // Markup characters cannot end a script or an attribute.
        {"/tmp/</script><b>&amp;.jpg", "file:///tmp/%3C/script%3E%3Cb%3E%26amp;.jpg"},
#ifdef _WIN32
        {"D:\\Moje zdjęcia\\a b.jpg", "file:///D:/Moje%20zdjęcia/a%20b.jpg"},
        {"C:\\a\\b\\c\\d.gif", "file:///C:/a/b/c/d.gif"},
#else
        // A backslash is a character of a file name here.
        {"/home/ala/a\\b.jpg", "file:///home/ala/a%5Cb.jpg"},
        {"\\x.jpg", "file:///%5Cx.jpg"},
#endif
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUrlFromPath(c.path), c.url) << c.path;
    }
}

// The leading slash is absorbed by the 8-character prefix. The 400 spaces grow to 1200 characters;
// the backslashes become 400 slashes on Windows, 1608 in total, and 1200 characters of %5C
// elsewhere, 2408 in total.
TEST(FileUrlFromPath, HasNoLimitOnReplacements) {
    const std::string path = "/" + std::string(400, ' ') + std::string(400, '\\');
    const std::string url = FileUrlFromPath(path);
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_EQ(url.find('\\'), std::string::npos);
#ifdef _WIN32
    EXPECT_EQ(url.size(), std::string("file:///").size() + std::size_t{400} * 3 + 400);
#else
    EXPECT_EQ(url.size(),
              std::string("file:///").size() + std::size_t{400} * 3 + std::size_t{400} * 3);
#endif
}

// AddPhotoFile returns the zero-based slot, while the visible number is one higher: slot 2 holds
// "3. 2 x.jpg". The name keeps its space and only the address is escaped. Each add also overwrites
// m_photoAddress, which therefore ends on the file from slot 7.
TEST(PhotoList, AddsNumberedEntriesUpToEight) {
    PhotoDialogState state = mainPhotoDialogStartState();
    RecordingMessageSink sink;
    for (int i = 0; i < kPhotoListSize; ++i) {
        ASSERT_TRUE(canAddPhoto(state, sink));
        EXPECT_EQ(AddPhotoFile(state, "/zdjęcia/" + std::to_string(i) + " x.jpg"), i);
    }
    EXPECT_EQ(state.m_photoNames[0], "1. 0 x.jpg");
    EXPECT_EQ(state.m_photoNames[2], "3. 2 x.jpg");
    EXPECT_EQ(state.m_photoUrls[2], "file:///zdjęcia/2%20x.jpg");
    EXPECT_EQ(state.m_photoAddress, "file:///zdjęcia/7%20x.jpg");

    // The copy lets the test prove that the refused ninth photo changes neither list. Comparing
    // the whole message list also proves that the eight accepted checks were silent.
    const PhotoDialogState full = state;
    EXPECT_FALSE(canAddPhoto(state, sink));
    EXPECT_EQ(sink.messages,
              (std::vector<RecordedMessage>{{"Lotrix", "Do listy można dodać tylko 8 zdjęć."}}));
    EXPECT_EQ(state.m_photoNames, full.m_photoNames);
    EXPECT_EQ(state.m_photoUrls, full.m_photoUrls);
}

// Runs on every platform: the entry name is cut at a backslash even where FileUrlFromPath treats
// that character as part of the file name.
TEST(PhotoList, WindowsPathKeepsOnlyTheFileNameInTheEntry) {
    PhotoDialogState state;
    AddPhotoFile(state, "D:\\Moje zdjęcia\\auto.jpg");
    EXPECT_EQ(state.m_photoNames[0], "1. auto.jpg");
}

// The next number follows from the emptied slots, so "/c.jpg" becomes entry 1 in slot 0, and slot
// 1 must not still show "/b.jpg".
TEST(PhotoList, ClearEmptiesNamesAndAddressesSoNumberingRestarts) {
    PhotoDialogState state;
    AddPhotoFile(state, "/a.jpg");
    AddPhotoFile(state, "/b.jpg");
    ClearPhotoList(state);
    EXPECT_EQ(photoCount(state), 0);
    EXPECT_TRUE(state.m_photoAddress.empty());
    for (int i = 0; i < kPhotoListSize; ++i) {
        EXPECT_TRUE(state.m_photoNames[static_cast<std::size_t>(i)].empty());
        EXPECT_TRUE(state.m_photoUrls[static_cast<std::size_t>(i)].empty());
    }
    AddPhotoFile(state, "/c.jpg");
    EXPECT_EQ(state.m_photoNames[0], "1. c.jpg");
    EXPECT_TRUE(state.m_photoNames[1].empty());
}

// Source 0 takes the typed address, source 1 the list; size 1 adds a link around the image and a
// width. Gallery output does not contain the address but a script that reads pictures_big at the
// selected zero-based index, so selecting 1 among three photos means the second, "/b.jpg".
TEST(InsertPhoto, BuildsTheFourTemplates) {
    const struct {
        int source;
        int size;
        const char* html;
    } cases[] = {
        {0, 0, "<p align=\"center\"><img src=\"http://x.pl/a.jpg\"></p>"},
        {0, 1,
         "<p align=\"center\"><A TARGET=\"_blank\" href=\"http://x.pl/a.jpg\"><img "
         "src=\"http://x.pl/a.jpg\" width=\"640\"></A></p>"},
        {1, 0,
         "<p align=center><script>document.write('<img border=\"0\" "
         "src=\"'+pictures_big[1]+'\">');</script></p>"},
        {1, 1,
         "<p align=center><script>document.write('<A TARGET=\"_blank\" "
         "href=\"'+pictures_big[1]+'\"><img border=\"0\" src=\"'+pictures_big[1]+'\" "
         "width=\"640\"></A>');</script></p>"},
    };
    for (const auto& c : cases) {
        PhotoDialogState state = mainPhotoDialogStartState();
        AddPhotoFile(state, "/a.jpg");
        AddPhotoFile(state, "/b.jpg");
        AddPhotoFile(state, "/c.jpg");
        state.m_photoSource = c.source;
        state.m_photoSize = c.size;
        state.m_photoWidth = "640";
        state.m_photoAddress = c.source == 0 ? "http://x.pl/a.jpg" : "";
        RecordingMessageSink sink;
        ASSERT_TRUE(InsertPhoto(state, 1, sink));
        EXPECT_EQ(state.m_photoHtml, c.html);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(state.m_galleryPicturesUsed, c.source == 1 ? "tak" : "nie");
        if (c.source == 1) {
            EXPECT_EQ(state.m_photoAddress, "file:///b.jpg");
        }
    }
}

// The width is copied as text, so an empty one still yields the attribute. The index of -1 does
// not matter here, because the photo comes from the address and not from the list.
TEST(InsertPhoto, EmptyWidthGivesAnEmptyWidthAttribute) {
    PhotoDialogState state;
    state.m_photoSize = 1;
    state.m_photoAddress = "a.jpg";
    RecordingMessageSink sink;
    ASSERT_TRUE(InsertPhoto(state, -1, sink));
    EXPECT_NE(state.m_photoHtml.find("<img src=\"a.jpg\" width=\"\">"), std::string::npos);
}

// Both refusals write to one sink, so the order of the two messages is checked too. Index 0 is
// within the list's range, yet its slot is empty, and that alone must cause the gallery refusal.
// Neither the HTML nor the gallery flag may change on failure.
TEST(InsertPhoto, RefusesWhenThereIsNothingToInsert) {
    RecordingMessageSink sink;
    PhotoDialogState web = mainPhotoDialogStartState();
    EXPECT_FALSE(InsertPhoto(web, 0, sink));
    PhotoDialogState gallery = mainPhotoDialogStartState();
    gallery.m_photoSource = 1;
    EXPECT_FALSE(InsertPhoto(gallery, 0, sink));
    EXPECT_EQ(sink.messages,
              (std::vector<RecordedMessage>{{"Informacja", "Podaj adres do obrazka."},
                                            {"Lotrix", "Na liście nie ma żadnych zdjęć."}}));
    EXPECT_TRUE(web.m_photoHtml.empty());
    EXPECT_TRUE(gallery.m_photoHtml.empty());
    EXPECT_EQ(gallery.m_galleryPicturesUsed, "nie");
}

// An index of -1 stands for no selection and falls back to slot 0. The address then moves from
// "/b.jpg", left by the last add, to "/a.jpg", matching the photo the script refers to.
TEST(InsertPhoto, GalleryPhotoWithoutSelectionUsesTheFirstEntry) {
    PhotoDialogState state;
    state.m_photoSource = 1;
    AddPhotoFile(state, "/a.jpg");
    AddPhotoFile(state, "/b.jpg");
    RecordingMessageSink sink;
    ASSERT_TRUE(InsertPhoto(state, -1, sink));
    EXPECT_NE(state.m_photoHtml.find("pictures_big[0]"), std::string::npos);
    EXPECT_EQ(state.m_photoAddress, "file:///a.jpg");
}

} // namespace
} // namespace lotrix
