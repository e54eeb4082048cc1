#pragma once

#include "form/FormChoices.h"

#include <array>

// The numbers of every control of the window and its dialogs (the palette's
// are its own, in colour/qt/PaletteControls.h) and of every menu command,
// each named once. A control carries its number as its object name; dialogs
// owned by the window reuse numbers, so a number names a control only within
// its dialog.
namespace lotrix::ids {

// Every dialog: the button that accepts it and the one that rejects it.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// The main window.
namespace mainWindow {
inline constexpr int kCreatePage = kOk;
inline constexpr int kMainHeaderColourButton = 1001;
inline constexpr int kHeaderTextColourButton = 1002;
inline constexpr int kMainHeaderEdit = 1003;
inline constexpr int kDescHeaderEdit = 1004;
inline constexpr int kPageEnterCombo = 1005;
inline constexpr int kPageEnterTime = 1006;
inline constexpr int kPageExitCombo = 1007;
inline constexpr int kPageExitTime = 1008;
inline constexpr int kSiteEnterCombo = 1009;
inline constexpr int kSiteEnterTime = 1010;
inline constexpr int kSiteExitCombo = 1011;
inline constexpr int kSiteExitTime = 1012;
inline constexpr int kBackgroundCombo = 1013;
inline constexpr int kBackgroundColourButton = 1014;
inline constexpr int kActiveLinkColourButton = 1015;
inline constexpr int kVisitedLinkColourButton = 1016;
inline constexpr int kTableTextColourButton = 1017;
inline constexpr int kTableBorderColourButton = 1018;
inline constexpr int kBannerCombo = 1019;
inline constexpr int kSchemeCombo = 1020;
inline constexpr int kGalleryCheck = 1021;
inline constexpr int kHighlightLinksCheck = 1022;
inline constexpr int kShipping1Edit = 1023;
inline constexpr int kShipping2Edit = 1024;
inline constexpr int kBankAccountEdit = 1025;
inline constexpr int kShipping3Edit = 1026;
inline constexpr int kShipping4Edit = 1027;
inline constexpr int kDescriptionEdit = 1028;
inline constexpr int kTermsEdit = 1029;
inline constexpr int kSaveSellerDataButton = 1030;
inline constexpr int kImportSellerDataButton = 1031;
inline constexpr int kAlignRightButton = 1032;
inline constexpr int kAlignLeftButton = 1033;
inline constexpr int kCentreButton = 1034;
inline constexpr int kJustifyButton = 1035;
inline constexpr int kNewLineButton = 1036;
inline constexpr int kAddLinkButton = 1037;
inline constexpr int kBackgroundColourText = 1038;
inline constexpr int kActiveLinkColourText = 1039;
inline constexpr int kVisitedLinkColourText = 1040;
inline constexpr int kTableTextColourText = 1041;
inline constexpr int kTableBorderColourText = 1042;
inline constexpr int kMainHeaderColourText = 1043;
inline constexpr int kHeaderTextColourText = 1044;
inline constexpr int kTableFillColourButton = 1045;
inline constexpr int kTableFillColourText = 1046;
inline constexpr int kAddPhotoButton = 1047;
inline constexpr int kPhoneEdit = 1048;
inline constexpr int kGaduGaduEdit = 1049;
inline constexpr int kDescColourText = 1050;
inline constexpr int kMainHeaderBgColourButton = 1051;
inline constexpr int kMainHeaderBgColourText = 1052;
inline constexpr int kAskSellerCheck = 1053;
inline constexpr int kSaveSchemeButton = 1054;
inline constexpr int kImportSchemeButton = 1055;
inline constexpr int kDescColourButton = 1056;
inline constexpr int kGradientCheck = 1225;
inline constexpr int kTextEditorButton = 1226;
inline constexpr int kCentreLayoutRadio = 1227;
inline constexpr int kLeftColumnLayoutRadio = 1228;
inline constexpr int kRowsLayoutRadio = 1229;
inline constexpr int kRightColumnLayoutRadio = 1230;
inline constexpr int kPopOutMenuLayoutRadio = 1232;
inline constexpr int kCustomLayoutRadio = 1233;
inline constexpr int kBlockRightClickCheck = 1246;
inline constexpr int kKeywordsCheck = 1248;
inline constexpr int kPreviewButton = 1249;
inline constexpr int kSaveAllButton = 1250;
inline constexpr int kLoadAllButton = 1251;
inline constexpr int kPanelCheck = 1252;
} // namespace mainWindow

// The commands of the window's "Opcje" menu.
namespace menu {
inline constexpr int kAddresses = 32771;
inline constexpr int kAbout = 32773;
inline constexpr int kBrowserPath = 32774;
inline constexpr int kSellerId = 32775;
} // namespace menu

// "Edycja tekstu".
namespace textEditor {
inline constexpr int kSaveAndClose = kOk;
inline constexpr int kTextColourButton = 1001;
inline constexpr int kNeonColourButton = 1002;
inline constexpr int kTextEdit = 1003;
inline constexpr int kLinkEdit = 1004;
inline constexpr int kSizeCombo = 1005;
inline constexpr int kCodeEdit = 1006;
inline constexpr int kFontCombo = 1007;
inline constexpr int kCollapseButton = 1014;
inline constexpr int kAddPhotoButton = 1015;
inline constexpr int kNewLineButton = 1016;
inline constexpr int kAddPieceButton = 1017;
inline constexpr int kBoldButton = 1021;
inline constexpr int kItalicButton = 1022;
inline constexpr int kUnderlineButton = 1053;
inline constexpr int kGalleryButton = 1225;
// "do lewej", "do prawej", "wyśrodkuj", "wyjustuj".
inline constexpr std::array<int, 4> kAlignButtons = {1227, 1228, 1229, 1230};
inline constexpr int kTextColourText = 1231;
// Plain text, neon, link.
inline constexpr std::array<int, 3> kModeRadios = {1232, 1233, 1234};
inline constexpr int kNeonColourText = 1235;
// "w lewo", "w prawo".
inline constexpr std::array<int, 2> kDirectionRadios = {1236, 1237};
inline constexpr int kDelayEdit = 1239;
inline constexpr int kAmountEdit = 1240;
// "Przewijanie", "Wysuwanie", "Przemiennie".
inline constexpr std::array<int, 3> kBehaviourRadios = {1241, 1242, 1243};
inline constexpr int kColourLabel = 1244;
inline constexpr int kTextGroup = 1245;
} // namespace textEditor

// "Dodaj zdjęcie".
namespace photo {
inline constexpr int kInsert = kOk;
inline constexpr int kClose = kCancel;
inline constexpr int kAddButton = 1001;
inline constexpr int kClearButton = 1002;
inline constexpr int kAddressEdit = 1003;
inline constexpr int kWidthEdit = 1004;
inline constexpr int kWebSourceRadio = 1227;
inline constexpr int kGallerySourceRadio = 1228;
inline constexpr int kOriginalSizeRadio = 1230;
inline constexpr int kFittedSizeRadio = 1232;
inline constexpr int kList = 1247;
inline constexpr int kAddressGroup = 1253;
} // namespace photo

// "Dodaj link".
namespace link {
inline constexpr int kTitleEdit = 1003;
inline constexpr int kUrlEdit = 1004;
} // namespace link

// "Słowa kluczowe".
namespace keywords {
inline constexpr int kUseButton = kOk;
inline constexpr int kAddButton = 1001;
inline constexpr int kNewKeywordEdit = 1003;
inline constexpr int kList = 1247;
} // namespace keywords

// "Panel aukcji trwających".
namespace panel {
inline constexpr int kCodeEdit = 1003;
// The four places, in the order of m_panelPlace.
inline constexpr std::array<int, 4> kPlaceRadios = {1228, 1229, 1230, 1231};
static_assert(kPlaceRadios.size() == choices::kPanelPlaceCount, "one radio button for each place");
} // namespace panel

// "Blokada prawego klawisza myszki".
namespace rightClick {
inline constexpr int kAlertEdit = 1003;
} // namespace rightClick

// "Konfiguracja układu strony".
namespace layout {
inline constexpr int kLeftSellerCheck = 1021;
inline constexpr int kLeftContactCheck = 1022;
inline constexpr int kLeftAccountCheck = 1023;
inline constexpr int kLeftTermsCheck = 1024;
inline constexpr int kLeftShippingCheck = 1025;
inline constexpr int kRightSellerCheck = 1031;
inline constexpr int kRightContactCheck = 1032;
inline constexpr int kRightAccountCheck = 1033;
inline constexpr int kRightTermsCheck = 1034;
inline constexpr int kRightShippingCheck = 1035;
} // namespace layout

// "Adresy stron z obiektami".
namespace addresses {
inline constexpr int kObjectsEdit = 1003;
inline constexpr int kBannerEdit = 1004;
inline constexpr int kBackgroundEdit = 1006;
} // namespace addresses

// "Ścieżka adresowa do przeglądarki".
namespace browserPath {
inline constexpr int kFindButton = 1001;
inline constexpr int kHelpButton = 1002;
inline constexpr int kPathEdit = 1003;
} // namespace browserPath

// "Numer sprzedającego".
namespace sellerId {
inline constexpr int kNumberEdit = 1001;
inline constexpr int kReasonLabel = 1002;
} // namespace sellerId

} // namespace lotrix::ids
