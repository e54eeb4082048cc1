/*
 * Checks the bytes of the preview file: a UTF-8 mark, a script that fills the pictures_big array,
 * then the page with its line breaks turned into CR LF. The expected text is written out in full,
 * so a change in order, spacing or escaping shows. The last test checks where the file is put.
 */
#include "preview/PreviewFile.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

// The array is made for ten entries, but only the eight places of the main list are filled when
// there are no photos.
const std::string kEmptyPictureScript =
    "<script>pictures_big = new Array(10);pictures_big[0]=\"\";pictures_big[1]=\"\";"
    "pictures_big[2]=\"\";pictures_big[3]=\"\";pictures_big[4]=\"\";pictures_big[5]=\"\";"
    "pictures_big[6]=\"\";pictures_big[7]=\"\";</script>";

TEST(PreviewFile, WithoutPhotosIsTheMarkEightEmptyStringsAndThePage) {
    AuctionForm form;
    EXPECT_EQ(previewFileContent(form, "<b>Żółw</b> 100%"),
              kBom + kEmptyPictureScript + "<b>Żółw</b> 100%");
}

TEST(PreviewFile, ListsThePhotosInOrder) {
    AuctionForm form;
    form.m_photoDlg.m_photoUrls[0] = "file:///home/jan/a%20b.jpg";
    // Place 1 is left empty and must still be written as "", so that the photo at 2 keeps its
    // index for the scripts of the page.
    form.m_photoDlg.m_photoUrls[2] = "file:///home/jan/c.jpg";
    form.m_photoDlg.m_photoUrls[7] = "file:///h.png";
    const std::string content = previewFileContent(form, "page");

    EXPECT_EQ(content, kBom + "<script>pictures_big = new Array(10);"
                              "pictures_big[0]=\"file:///home/jan/a%20b.jpg\";pictures_big[1]=\"\";"
                              "pictures_big[2]=\"file:///home/jan/c.jpg\";pictures_big[3]=\"\";"
                              "pictures_big[4]=\"\";pictures_big[5]=\"\";pictures_big[6]=\"\";"
                              "pictures_big[7]=\"file:///h.png\";</script>page");
}

TEST(PreviewFile, AddsTheTextEditorsPhotosAfterTheMainList) {
    AuctionForm form;
    form.m_photoDlg.m_photoUrls[0] = "file:///a.jpg";
    form.m_editorPhotoUrls[0] = "file:///b.jpg";
    // The editor's photos start at index 8, so its photo 3 becomes pictures_big[11]. Its empty
    // places 1 and 2 are left out, unlike those of the main list.
    form.m_editorPhotoUrls[3] = "file:///c\"</script>.jpg";
    EXPECT_EQ(previewFileContent(form, "page"),
              kBom + "<script>pictures_big = new Array(10);pictures_big[0]=\"file:///a.jpg\";"
                     "pictures_big[1]=\"\";pictures_big[2]=\"\";pictures_big[3]=\"\";"
                     "pictures_big[4]=\"\";pictures_big[5]=\"\";pictures_big[6]=\"\";"
                     "pictures_big[7]=\"\";pictures_big[8]=\"file:///b.jpg\";"
                     "pictures_big[11]=\"file:///c\\\"<\\/script>.jpg\";</script>page");
}

// No address can end the picture script or change how it is read.
TEST(PreviewFile, AddressesAreEscapedForTheScript) {
    AuctionForm form;
    form.m_photoDlg.m_photoUrls[0] = "http://x/\"a\"</script><!--\\b";
    const std::string script = pictureScript(form.m_photoDlg, form.m_editorPhotoUrls);
    // Inside the script a quote and a backslash get a backslash in front, </ becomes <\/ and <!--
    // starts with \x3C. JavaScript reads the old characters back, while the HTML parser sees
    // neither an end tag nor a comment.
    EXPECT_TRUE(
        script.starts_with("<script>pictures_big = new Array(10);"
                           "pictures_big[0]=\"http://x/\\\"a\\\"<\\/script>\\x3C!--\\\\b\";"))
        << script;
}

TEST(PreviewFile, WritesTheLineBreaksOfThePageAsCrLf) {
    AuctionForm form;
    // A lone line feed gains a carriage return, and the pair already present before "koniec" is
    // not doubled.
    EXPECT_EQ(previewFileContent(form, "\nopis\nlinia\r\nkoniec\n\n"),
              kBom + kEmptyPictureScript + "\r\nopis\r\nlinia\r\nkoniec\r\n\r\n");
}

TEST(PreviewFile, LivesInTheDataDirectory) {
    AuctionForm form;
    form.m_appDir = "/home/jan/Moje aukcje/";
    // The directory comes with its closing slash, so the file name follows directly.
    EXPECT_EQ(previewFilePath(form), "/home/jan/Moje aukcje/podglad.html");
}

} // namespace
} // namespace lotrix
