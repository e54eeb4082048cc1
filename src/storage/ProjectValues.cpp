#include "storage/ProjectValues.h"

#include "form/FormControls.h"

namespace lotrix {

namespace {

// Items of the drop-down lists, which bound the indices a file may select.
constexpr auto kTransitionItems = static_cast<int>(std::size(controls::kTransitionItems));
constexpr auto kBackgroundItems = static_cast<int>(std::size(controls::kBackgroundItems));
constexpr auto kBannerItems = static_cast<int>(std::size(controls::kBannerItems));
constexpr auto kSchemeItems = static_cast<int>(std::size(controls::kSchemeItems));
// The five fixed layouts and the custom one.
constexpr int kLayoutCount = static_cast<int>(PageLayout::Custom) + 1;
// Before the banner, after it, inside the description, after everything.
constexpr int kPanelPlaces = 4;

ProjectValue text(const char* key, std::string AuctionForm::*member, bool longText = false) {
    ProjectValue value;
    value.key = key;
    value.text = member;
    value.longText = longText;
    return value;
}

ProjectValue flag(const char* key, int AuctionForm::*member) {
    ProjectValue value;
    value.key = key;
    value.flag = member;
    return value;
}

ProjectValue choice(const char* key, int AuctionForm::*member, int choices,
                    bool emptyWhenOutside = false) {
    ProjectValue value;
    value.key = key;
    value.choice = member;
    value.choices = choices;
    value.emptyWhenOutside = emptyWhenOutside;
    return value;
}

} // namespace

const std::vector<ProjectValue>& projectValues() {
    using F = AuctionForm;
    static const std::vector<ProjectValue> values = {
        text("mainHeaderColour", &F::m_mainHeaderColor),
        text("mainHeader", &F::m_mainHeader),
        text("descriptionHeader", &F::m_descHeader),
        flag("askSeller", &F::m_askSeller),
        text("phone", &F::m_phone),
        text("ggNumber", &F::m_ggNumber),
        text("bankAccount", &F::m_bankAccount),
        text("terms", &F::m_terms, true),
        text("shipping1", &F::m_shipping1),
        text("shipping2", &F::m_shipping2),
        text("shipping3", &F::m_shipping3),
        text("shipping4", &F::m_shipping4),
        text("descriptionColour", &F::m_descColor),
        flag("galleryInserted", &F::m_insertGallery),
        flag("gradient", &F::m_gradient),
        flag("blockRightClick", &F::m_blockRightClick),
        flag("keywordsOn", &F::m_keywordsOn),
        choice("layout", &F::m_layout, kLayoutCount, true),
        choice("scheme", &F::m_schemeCombo, kSchemeItems),
        choice("background", &F::m_backgroundCombo, kBackgroundItems),
        text("backgroundColour", &F::m_bgColor),
        text("activeLinkColour", &F::m_activeLinkColor),
        text("visitedLinkColour", &F::m_visitedLinkColor),
        text("mainHeaderBackgroundColour", &F::m_mainHeaderBgColor),
        text("tableTextColour", &F::m_tableTextColor),
        text("headerTextColour", &F::m_headerTextColor),
        text("tableBorderColour", &F::m_tableBorderColor),
        text("tableFillColour", &F::m_tableFillColor),
        choice("banner", &F::m_bannerCombo, kBannerItems),
        choice("pageEnterEffect", &F::m_pageEnterCombo, kTransitionItems),
        choice("pageExitEffect", &F::m_pageExitCombo, kTransitionItems),
        choice("siteEnterEffect", &F::m_siteEnterCombo, kTransitionItems),
        choice("siteExitEffect", &F::m_siteExitCombo, kTransitionItems),
        text("pageEnterTime", &F::m_pageEnterTime),
        text("pageExitTime", &F::m_pageExitTime),
        text("siteEnterTime", &F::m_siteEnterTime),
        text("siteExitTime", &F::m_siteExitTime),
        flag("highlightLinks", &F::m_highlightLinks),
        flag("panelOn", &F::m_panelOn),
        text("panelCode", &F::m_panelCode, true),
        choice("panelPlace", &F::m_panelPlace, kPanelPlaces, true),
    };
    return values;
}

void copyProjectValues(const AuctionForm& from, AuctionForm& to) {
    for (const ProjectValue& value : projectValues()) {
        if (value.text != nullptr) {
            to.*value.text = from.*value.text;
        } else if (value.flag != nullptr) {
            to.*value.flag = from.*value.flag;
        } else {
            to.*value.choice = from.*value.choice;
        }
    }
    to.m_photoDlg.m_photoNames = from.m_photoDlg.m_photoNames;
    to.m_photoDlg.m_photoUrls = from.m_photoDlg.m_photoUrls;
    to.m_photoDlg.m_galleryPicturesUsed = from.m_photoDlg.m_galleryPicturesUsed;
    to.m_description = from.m_description;
}

} // namespace lotrix
