#include "form/PageLayout.h"
#include "generator/FormRules.h"
#include "generator/PageGenerator.h"
#include "generator/PageTemplates.h"
#include "text/Format.h"
#include "text/HtmlEscapes.h"
#include "text/ScriptString.h"

namespace lotrix {

namespace {

// Room for the fixed text of the largest layout.
constexpr std::size_t kTemplateRoom = std::size_t{64} * 1024;

// A first guess of the page's size without its description, so that long
// texts are not copied again and again while the page grows.
std::size_t expectedPageSize(const AuctionForm& form) {
    // Only an estimate; a longer page still grows. Values are doubled to leave room for escapes,
    // and the gg number counts four times because it may appear twice: 7 characters reserve 28.
    return kTemplateRoom + 2 * form.m_keywords.size() + form.m_panelCode.size() +
           form.m_mainHeader.size() + form.m_descHeader.size() +
           2 * (form.m_terms.size() + form.m_bankAccount.size() + form.m_phone.size() +
                2 * form.m_ggNumber.size() + form.m_shipping1.size() + form.m_shipping2.size() +
                form.m_shipping3.size() + form.m_shipping4.size());
}

} // namespace

PageGenerator::PageGenerator(MessageSink& messages) : m_messages(messages) {}

// Callable only on an expiring object, as the text is moved out. With text "AB", offset 1 and
// description "x" the result is "AxB"; without an offset the description is dropped.
std::string PageParts::joined(std::string_view description) && {
    if (descriptionAt) {
        text.insert(*descriptionAt, description);
    }
    return std::move(text);
}

// The views point into this object's text and the caller's description, so both must outlive them.
// Without an offset the last two are empty.
std::array<std::string_view, 3> PageParts::pieces(std::string_view description) const {
    const std::string_view own = text;
    if (!descriptionAt) {
        return {own, {}, {}};
    }
    return {own.substr(0, *descriptionAt), description, own.substr(*descriptionAt)};
}

std::optional<std::string> PageGenerator::BuildPage(const AuctionForm& form) const {
    std::optional<PageParts> parts = BuildPageParts(form);
    if (!parts) {
        return std::nullopt;
    }
    return std::move(*parts).joined(form.m_description);
}

std::optional<PageParts> PageGenerator::BuildPageParts(const AuctionForm& form) const {
    // Checked before anything is built, so a refused page costs one message and no work.
    if (form.m_mainHeader.empty()) {
        m_messages.show(std::string(templates::kEmptyHeaderCaption),
                        std::string(templates::kEmptyHeaderText));
        return std::nullopt;
    }

    PageParts parts;
    std::string& page = parts.text;
    page.reserve(expectedPageSize(form));
    page += BuildStyleSheet(form);
    page += BuildBackground(form);
    page += BuildTransitions(form);
    if (form.m_blockRightClick == 1) {
        appendFormatted(page, templates::kRightClickScript,
                        EscapeScriptString(form.m_rightClickText));
    }
    // Must come before the layout section, whose menus call display() while the page is still
    // loading.
    if (form.m_layout == static_cast<int>(PageLayout::PopOutMenus)) {
        page += templates::kMenuDisplayScript;
    }
    if (form.m_photoDlg.m_galleryPicturesUsed == kGalleryPicturesUsed) {
        page += templates::kHiddenGallery;
    }
    page += BuildLinkStyleSheet(form);
    appendFormatted(page, templates::kKeywordsMeta,
                    AppendedText{activeKeywords(form), appendEscapedAttribute});
    // Place 0 puts the panel before the banner table and place 3 after the layout; other values
    // add nothing in this method.
    if (form.m_panelOn == 1 && form.m_panelPlace == 0) {
        page += form.m_panelCode;
    }
    page += templates::kBannerTableOpen;
    page += BuildBanner(form);
    page += BuildHeaderBlock(form);
    // From here on text may only be appended, as an insertion further up would make this offset
    // wrong.
    parts.descriptionAt = appendLayoutSection(form, page);
    if (form.m_panelOn == 1 && form.m_panelPlace == 3) {
        page += templates::kPanelSpacer;
        page += form.m_panelCode;
    }
    return parts;
}

// Starts from an empty text, so the offset counts from the start of the section, not of a page.
std::string PageGenerator::BuildLayoutSection(const AuctionForm& form) const {
    PageParts section;
    section.descriptionAt = appendLayoutSection(form, section.text);
    return std::move(section).joined(form.m_description);
}

std::optional<std::size_t> PageGenerator::appendLayoutSection(const AuctionForm& form,
                                                              std::string& page) const {
    switch (form.m_layout) {
    case static_cast<int>(PageLayout::LeftColumn):
        return BuildLeftColumnLayout(form, page);
    case static_cast<int>(PageLayout::Rows):
        return BuildRowsLayout(form, page);
    case static_cast<int>(PageLayout::RightColumn):
        return BuildRightColumnLayout(form, page);
    case static_cast<int>(PageLayout::Centred):
        return BuildCentredLayout(form, page);
    case static_cast<int>(PageLayout::PopOutMenus):
        return BuildPopOutMenuLayout(form, page);
    case static_cast<int>(PageLayout::Custom):
        return BuildCustomLayout(form, page);
    // An unknown layout appends nothing. An empty result differs from offset 0, which would put
    // the description first.
    default:
        return std::nullopt;
    }
}

} // namespace lotrix
