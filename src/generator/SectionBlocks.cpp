#include "form/PageLayout.h"
#include "generator/BlockTemplates.h"
#include "generator/FormRules.h"
#include "generator/PageGenerator.h"
#include "generator/PageTemplates.h"
#include "text/Format.h"
#include "text/HtmlEscapes.h"
#include "text/Utf8.h"

namespace lotrix {

namespace {

// Both limits are inclusive and count the characters as typed, blanks included. A number of 26
// digits written with 6 blanks counts as 32 and passes.
constexpr std::size_t kShortestAccount = 20;
constexpr std::size_t kLongestAccount = 35;

bool isLayout(const AuctionForm& form, PageLayout layout) {
    return form.m_layout == static_cast<int>(layout);
}

// The bar above a side-column section; empty outside the column layouts.
std::string columnOrnament(const AuctionForm& form, TemplateFor<std::string> leftForm,
                           TemplateFor<std::string> rightForm) {
    if (isLayout(form, PageLayout::LeftColumn)) {
        return formatted(leftForm, form.m_tableBorderColour);
    }
    if (isLayout(form, PageLayout::RightColumn)) {
        return formatted(rightForm, form.m_tableBorderColour);
    }
    return {};
}

// The ornament pair shared by the account, terms and shipping boxes; the contact box passes a pair
// of its own.
std::string columnOrnament(const AuctionForm& form) {
    return columnOrnament(form, templates::kLeftOrnament, templates::kRightOrnament);
}

} // namespace

std::string PageGenerator::BuildHeaderBlock(const AuctionForm& form) const {
    std::string block;
    // The panel goes above the header only when both fields are 1; with any other value in
    // m_panelPlace this block holds the header alone.
    if (form.m_panelOn == 1 && form.m_panelPlace == 1) {
        block += form.m_panelCode;
        block += templates::kPanelSpacer;
    }
    // The arguments fill the template's places in order, so the background colour is passed once
    // for each place that needs it.
    appendFormatted(block, templates::kHeaderBlock, form.m_mainHeaderBgColour,
                    form.m_mainHeaderColour, form.m_mainHeader, form.m_mainHeaderBgColour);
    return block;
}

// The prefix stays empty outside the two column layouts. The seller's number is passed four times,
// once for each place in the template.
std::string PageGenerator::BuildSellerBlock(const AuctionForm& form) const {
    std::string prefix;
    if (isLayout(form, PageLayout::LeftColumn)) {
        prefix = formatted(templates::kLeftSellerPrefix);
    } else if (isLayout(form, PageLayout::RightColumn)) {
        prefix = formatted(templates::kRightSellerPrefix);
    }
    const int seller = form.m_sellerId;
    return formatted(templates::kSellerBlock, prefix, form.m_tableBorderColour,
                     form.m_tableFillColour, form.m_tableBorderColour, form.m_headerTextColour,
                     seller, seller, seller, seller);
}

std::string PageGenerator::BuildContactBlock(const AuctionForm& form) const {
    // Unlike the account, terms and shipping blocks, a form without contact data gives a template
    // of its own here and not an empty string.
    if (!hasContact(form)) {
        return std::string(templates::kNoContact);
    }
    std::string block =
        columnOrnament(form, templates::kLeftContactOrnament, templates::kRightContactOrnament);
    appendFormatted(block, templates::kContactBoxTop, form.m_tableBorderColour,
                    form.m_tableFillColour, form.m_tableBorderColour, form.m_headerTextColour);
    if (form.m_askSeller == 1) {
        appendFormatted(block, templates::kContactAskRow, form.m_sellerId);
    }
    if (!form.m_ggNumber.empty()) {
        appendFormatted(block, templates::kContactGgRow, EscapeAttribute(form.m_ggNumber),
                        EscapeAttribute(form.m_ggNumber));
    }
    if (!form.m_phone.empty()) {
        appendFormatted(block, templates::kContactPhoneRow, form.m_tableTextColour, form.m_phone);
    }
    block += templates::kContactBoxEnd;
    return block;
}

std::string PageGenerator::FormatAccountNumber(std::string_view account) {
    std::vector<char32_t> digits;
    // Decoding first makes the groups count characters and not bytes, so a group never cuts a
    // multi-byte character in two.
    for (const char32_t c : utf8::decode(account)) {
        if (c != U' ') {
            digits.push_back(c);
        }
    }
    // Groups of 2, 8 and 4 characters, then the rest; a group past the end
    // is empty but keeps its separating blank.
    const auto group = [&digits](std::size_t first, std::size_t count) {
        // Both ends are cut to the size, which keeps the iterators valid for short input. With 8
        // characters, group(10, 4) runs from 8 to 8 and is empty.
        const std::size_t begin = std::min(first, digits.size());
        const std::size_t end = std::min(first + count, digits.size());
        return utf8::encode({digits.begin() + static_cast<std::ptrdiff_t>(begin),
                             digits.begin() + static_cast<std::ptrdiff_t>(end)});
    };
    // The last count reaches past the end on purpose and is cut there, so the group takes all that
    // is left. "12345678901234567890123456" becomes "12 34567890 1234 567890123456".
    return group(0, 2) + ' ' + group(2, 8) + ' ' + group(10, 4) + ' ' + group(14, digits.size());
}

std::string PageGenerator::BuildAccountBlock(const AuctionForm& form) const {
    if (form.m_bankAccount.empty()) {
        return {};
    }
    const std::size_t length = utf8::length(form.m_bankAccount);
    // A number of the wrong length is reported to the seller and left off the page; a missing one
    // was left out above without a message.
    if (length < kShortestAccount || length > kLongestAccount) {
        m_messages.show(std::string(templates::kAccountFormatCaption),
                        std::string(templates::kAccountFormatMessage));
        return {};
    }
    std::string grouped = FormatAccountNumber(form.m_bankAccount);
    // These three layouts get the bare grouped number; the others get it inside a box.
    if (isLayout(form, PageLayout::Rows) || isLayout(form, PageLayout::Centred) ||
        isLayout(form, PageLayout::PopOutMenus)) {
        return grouped;
    }
    return formatted(templates::kAccountBox, columnOrnament(form), form.m_tableBorderColour,
                     form.m_tableFillColour, form.m_tableBorderColour, form.m_headerTextColour,
                     form.m_tableTextColour, grouped);
}

std::string PageGenerator::BuildTermsBlock(const AuctionForm& form) const {
    if (form.m_terms.empty()) {
        return {};
    }
    return formatted(templates::kTermsBox, columnOrnament(form), form.m_tableBorderColour,
                     form.m_tableFillColour, form.m_tableBorderColour, form.m_headerTextColour,
                     form.m_tableTextColour, form.m_terms);
}

std::string PageGenerator::BuildShippingBlock(const AuctionForm& form) const {
    if (!hasShipping(form)) {
        return {};
    }
    std::string block = columnOrnament(form);
    appendFormatted(block, templates::kShippingBoxTop, form.m_tableBorderColour,
                    form.m_tableFillColour, form.m_tableBorderColour, form.m_headerTextColour);
    // The lines keep the order of the form, and an empty one leaves no row. If only the first and
    // third are filled, the box has two rows.
    for (const std::string* line :
         {&form.m_shipping1, &form.m_shipping2, &form.m_shipping3, &form.m_shipping4}) {
        if (!line->empty()) {
            appendFormatted(block, templates::kShippingRow, form.m_tableTextColour, *line);
        }
    }
    block += templates::kShippingBoxEnd;
    return block;
}

// The block is first built without the description's text; the position returned with it tells
// where that text is joined in.
std::string PageGenerator::BuildDescriptionBlock(const AuctionForm& form) const {
    PageParts block;
    block.descriptionAt = appendDescriptionBlock(form, block.text);
    return std::move(block).joined(form.m_description);
}

std::size_t PageGenerator::appendDescriptionBlock(const AuctionForm& form,
                                                  std::string& page) const {
    const std::string_view gallery =
        form.m_insertGallery == 1 ? std::string_view() : templates::kGallerySuffix;
    std::size_t at = 0;
    // Holds no text, only the address of the variable that receives the position of the
    // description.
    const PlacedText description{{}, &at};
    const AppendedText keywords{activeKeywords(form), appendEscapedText};
    if (isLayout(form, PageLayout::LeftColumn)) {
        appendFormatted(page, templates::kDescriptionLeftColumn, form.m_descColour, description,
                        gallery, form.m_tableFillColour, keywords);
    } else {
        // The remaining templates take the same ten arguments, so one variable can hold whichever
        // is chosen. The left column's takes fewer and needs a call of its own. Layouts not tested
        // below keep the rows template.
        TemplateFor<std::string, std::string, std::string, std::string, std::string, std::string,
                    PlacedText, std::string_view, std::string, AppendedText>
            box = templates::kDescriptionRows;
        if (isLayout(form, PageLayout::RightColumn)) {
            box = templates::kDescriptionRightColumn;
        } else if (isLayout(form, PageLayout::Centred) || isLayout(form, PageLayout::PopOutMenus)) {
            box = templates::kDescriptionCentred;
        } else if (isLayout(form, PageLayout::Custom)) {
            box = templates::kDescriptionCustom;
        }
        appendFormatted(page, box, form.m_tableBorderColour, form.m_tableFillColour,
                        form.m_tableBorderColour, form.m_headerTextColour, form.m_descHeader,
                        form.m_descColour, description, gallery, form.m_tableFillColour, keywords);
    }
    return at;
}

} // namespace lotrix
