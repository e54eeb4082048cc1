#include "form/PageLayout.h"
#include "generator/FormRules.h"
#include "generator/Format.h"
#include "generator/HtmlEscapes.h"
#include "generator/PageGenerator.h"
#include "generator/PageTemplates.h"
#include "generator/ScriptString.h"

namespace lotrix {

namespace {

// Room for the fixed text of the largest layout.
constexpr std::size_t kTemplateRoom = std::size_t{64} * 1024;

// A first guess of the page's size, so that a long description is not
// copied again and again while the page grows.
std::size_t expectedPageSize(const AuctionForm& form) {
    return kTemplateRoom + form.m_description.size() + 2 * form.m_keywords.size() +
           form.m_panelCode.size() + form.m_mainHeader.size() + form.m_descHeader.size() +
           2 * (form.m_terms.size() + form.m_bankAccount.size() + form.m_phone.size() +
                2 * form.m_ggNumber.size() + form.m_shipping1.size() + form.m_shipping2.size() +
                form.m_shipping3.size() + form.m_shipping4.size());
}

} // namespace

PageGenerator::PageGenerator(MessageSink& messages) : m_messages(messages) {}

std::optional<std::string> PageGenerator::BuildPage(const AuctionForm& form) const {
    if (form.m_mainHeader.empty()) {
        m_messages.show(std::string(templates::kEmptyHeaderCaption),
                        std::string(templates::kEmptyHeaderText));
        return std::nullopt;
    }

    std::string page;
    page.reserve(expectedPageSize(form));
    page += BuildStyleSheet(form);
    page += BuildBackground(form);
    page += BuildTransitions(form);
    if (form.m_blockRightClick == 1) {
        appendFormatted(page, templates::kRightClickScript,
                        EscapeScriptString(form.m_rightClickText));
    }
    if (form.m_layout == static_cast<int>(PageLayout::PopOutMenus)) {
        page += templates::kMenuDisplayScript;
    }
    if (form.m_photoDlg.m_galleryPicturesUsed == kGalleryPicturesUsed) {
        page += templates::kHiddenGallery;
    }
    page += BuildLinkStyleSheet(form);
    appendFormatted(page, templates::kKeywordsMeta, EscapeAttribute(activeKeywords(form)));
    if (form.m_panelOn == 1 && form.m_panelPlace == 0) {
        page += form.m_panelCode;
    }
    page += templates::kBannerTableOpen;
    page += BuildBanner(form);
    page += BuildHeaderBlock(form);
    appendLayoutSection(form, page);
    if (form.m_panelOn == 1 && form.m_panelPlace == 3) {
        page += templates::kPanelSpacer;
        page += form.m_panelCode;
    }
    return page;
}

std::string PageGenerator::BuildLayoutSection(const AuctionForm& form) const {
    std::string section;
    appendLayoutSection(form, section);
    return section;
}

void PageGenerator::appendLayoutSection(const AuctionForm& form, std::string& page) const {
    switch (form.m_layout) {
    case static_cast<int>(PageLayout::LeftColumn):
        BuildLeftColumnLayout(form, page);
        break;
    case static_cast<int>(PageLayout::Rows):
        BuildRowsLayout(form, page);
        break;
    case static_cast<int>(PageLayout::RightColumn):
        BuildRightColumnLayout(form, page);
        break;
    case static_cast<int>(PageLayout::Centred):
        BuildCentredLayout(form, page);
        break;
    case static_cast<int>(PageLayout::PopOutMenus):
        BuildPopOutMenuLayout(form, page);
        break;
    case static_cast<int>(PageLayout::Custom):
        BuildCustomLayout(form, page);
        break;
    default:
        break;
    }
}

} // namespace lotrix
