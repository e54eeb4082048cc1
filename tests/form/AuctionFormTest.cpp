/*
 * Pins the start values of the form records: what the AuctionForm constructor sets, what
 * applyStartTexts adds on top, and what the photo dialog state begins with. Construction and start
 * texts are separate steps, so a form that skips applyStartTexts has empty texts.
 */
#include "form/AuctionForm.h"

#include <gtest/gtest.h>

namespace lotrix {
namespace {

TEST(AuctionForm, ConstructedRecordHasOnlyTheTwoFlagsSet) {
    const AuctionForm form;
    EXPECT_EQ(form.m_askSeller, 1);
    EXPECT_EQ(form.m_gradient, 1);
    for (const int flag : {form.m_insertGallery, form.m_blockRightClick, form.m_highlightLinks,
                           form.m_panelOn, form.m_keywordsOn, form.m_layout}) {
        EXPECT_EQ(flag, 0);
    }
    for (const std::string* text :
         {&form.m_pageEnterTime, &form.m_bgColour, &form.m_mainHeader, &form.m_description,
          &form.m_shipping1, &form.m_keywords, &form.m_appDir}) {
        EXPECT_TRUE(text->empty());
    }
    EXPECT_EQ(form.m_sellerId, 0);
}

TEST(AuctionForm, StartTextsAreTheWindowsOpeningValues) {
    AuctionForm form;
    // The old value shows that applyStartTexts overwrites the fourth shipping line with an empty
    // text instead of leaving it alone.
    form.m_shipping4 = "old";
    applyStartTexts(form);
    EXPECT_EQ(form.m_pageEnterTime, "1.0");
    EXPECT_EQ(form.m_siteExitTime, "1.0");
    EXPECT_EQ(form.m_shipping1, "Za pobraniem - 13zł");
    EXPECT_EQ(form.m_shipping2, "Wpłata na konto - 8zł");
    EXPECT_EQ(form.m_shipping3, "Priorytet - 1zł");
    EXPECT_EQ(form.m_shipping4, "");
    EXPECT_EQ(form.m_mainHeader, "Nagłówek główny");
    EXPECT_EQ(form.m_descHeader, "Nagłówek tabeli z opisem");
}

TEST(PhotoDialogState, MainStartStateHasEightEmptyEntries) {
    const PhotoDialogState state = mainPhotoDialogStartState();
    // The width is held as text, so it is compared with a string and not with a number.
    EXPECT_EQ(state.m_photoWidth, "700");
    EXPECT_EQ(state.m_galleryPicturesUsed, "nie");
    EXPECT_EQ(state.m_photoSource, 0);
    EXPECT_EQ(state.m_photoSize, 0);
    for (int i = 0; i < kPhotoListSize; ++i) {
        EXPECT_TRUE(state.m_photoUrls[i].empty());
        EXPECT_TRUE(state.m_photoNames[i].empty());
    }
}

} // namespace
} // namespace lotrix
