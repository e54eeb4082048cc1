#include "form/FormChoices.h"
#include "generator/HeadTemplates.h"
#include "generator/PageGenerator.h"
#include "text/Format.h"
#include "text/HtmlEscapes.h"

#include <array>

namespace lotrix {

namespace {

constexpr int kBlendEffect = 1;
constexpr int kLastRevealEffect = 25;
constexpr int kRevealOffset = 2;
constexpr int kOwnBackground = choices::kOwnBackgroundEntry;
constexpr int kOwnBanner = choices::kOwnBannerEntry;

} // namespace

std::string PageGenerator::BuildStyleSheet(const AuctionForm& form) const {
    // Both stay empty when the gradient is off. They are still passed below, because the template
    // check demands a value for every named placeholder.
    std::string gradientFilter;
    std::string footerGradient;
    if (form.m_gradient == 1) {
        gradientFilter =
            formatted(templates::kGradientFilter, form.m_tableFillColour, form.m_tableBorderColour);
        footerGradient = formatted(templates::kFooterGradient, form.m_tableBorderColour);
    }
    const std::string scrollbars =
        formatted(templates::kScrollbarColours, form.m_tableBorderColour, form.m_tableBorderColour,
                  form.m_tableBorderColour, form.m_headerTextColour, form.m_headerTextColour,
                  form.m_headerTextColour, form.m_headerTextColour);

    // Values are matched by name, so their order here is free. The named arguments only view their
    // texts, which must live until the call returns.
    return formattedNamed(
        templates::kClassSheet, named<"text">(form.m_tableTextColour),
        named<"fill">(form.m_tableFillColour), named<"border">(form.m_tableBorderColour),
        named<"header">(form.m_headerTextColour), named<"background">(form.m_bgColour),
        named<"visitedLink">(form.m_visitedLinkColour),
        named<"activeLink">(form.m_activeLinkColour), named<"gradient">(gradientFilter),
        named<"footerGradient">(footerGradient), named<"scrollbars">(scrollbars));
}

std::string PageGenerator::BuildLinkStyleSheet(const AuctionForm& form) const {
    if (form.m_highlightLinks != 1) {
        return {};
    }
    return formatted(templates::kLinkSheet, form.m_activeLinkColour, form.m_visitedLinkColour,
                     form.m_activeLinkColour, form.m_headerTextColour, form.m_tableBorderColour);
}

// Effect 1 gives the blend tag. Effects 2 to 25 give the reveal tag with the index lowered by 2,
// so 2 becomes 0 and 25 becomes 23. Any other index, including 0, gives an empty text.
std::string PageGenerator::TransitionTag(std::string_view eventName, int effectIndex,
                                         std::string_view duration) {
    if (effectIndex == kBlendEffect) {
        return formatted(templates::kBlendTransTag, eventName, duration);
    }
    if (effectIndex > kBlendEffect && effectIndex <= kLastRevealEffect) {
        return formatted(templates::kRevealTransTag, eventName, duration,
                         effectIndex - kRevealOffset);
    }
    return {};
}

std::string PageGenerator::BuildTransitions(const AuctionForm& form) const {
    struct Slot {
        std::string_view eventName;
        int effect;
        // Refers to the form's own string, so a slot must not outlive the form.
        const std::string& duration;
    };
    const std::array<Slot, 4> slots{{
        {"Page-Enter", form.m_pageEnterCombo, form.m_pageEnterTime},
        {"Page-Exit", form.m_pageExitCombo, form.m_pageExitTime},
        {"Site-Enter", form.m_siteEnterCombo, form.m_siteEnterTime},
        {"Site-Exit", form.m_siteExitCombo, form.m_siteExitTime},
    }};
    std::string tags;
    for (const Slot& slot : slots) {
        // Added even when the tag is empty, so four slots without an effect give four spaces.
        tags.push_back(' ');
        tags += TransitionTag(slot.eventName, slot.effect, slot.duration);
    }
    return tags;
}

// Entry 0 means no background and gives an empty text. The list's own entry uses the address from
// the form, and any other number is put into the objects template.
std::string PageGenerator::BuildBackground(const AuctionForm& form) const {
    const int picture = form.m_backgroundCombo;
    if (picture == 0) {
        return {};
    }
    if (picture == kOwnBackground) {
        return formatted(templates::kOwnBackground, EscapeAttribute(form.m_backgroundUrl));
    }
    return formatted(templates::kObjectsBackground, EscapeAttribute(form.m_objectsUrl), picture);
}

std::string PageGenerator::BuildBanner(const AuctionForm& form) const {
    const int banner = form.m_bannerCombo;
    if (banner == 0) {
        return {};
    }
    std::string code =
        formatted(templates::kObjectsBanner, EscapeAttribute(form.m_objectsUrl), banner);
    if (banner == kOwnBanner) {
        // Compared case-sensitively: "SWF" or "jpeg" are refused.
        const std::string_view url = form.m_bannerUrl;
        // Only the last three characters count, without a dot, so an address ending in "gif?x=1"
        // is refused, as is an empty one.
        if (url.ends_with("gif") || url.ends_with("bmp") || url.ends_with("jpg")) {
            code = formatted(templates::kImageBanner, EscapeAttribute(url));
        } else if (url.ends_with("swf")) {
            code = formatted(templates::kFlashBanner, EscapeAttribute(url));
        } else {
            m_messages.show(kProgramCaption, std::string(templates::kBannerFormatMessage));
        }
    }
    // The banner code goes in as an argument, so a "%" in its address is not taken for a
    // placeholder.
    return formatted(templates::kBannerRow, code);
}

} // namespace lotrix
