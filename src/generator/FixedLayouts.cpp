#include "generator/FixedLayoutTemplates.h"
#include "generator/FormRules.h"
#include "generator/PageGenerator.h"
#include "text/Format.h"
#include "text/HtmlEscapes.h"

#include <array>

namespace lotrix {

namespace {

// Width of each contact cell of the rows layout, by which items are present.
struct ContactWidths {
    // An absent item has an empty width, which is never used because its cell is not formatted.
    std::string_view ask;
    std::string_view gg;
    std::string_view phone;
};

// Shares a total of 100 among the items present. Three get 33, 34 and 33, so the middle one takes
// the remainder; two get 50 each and a single one 100. Ask and phone without gg, for example, give
// "50", "" and "50".
ContactWidths rowsContactWidths(bool ask, bool gg, bool phone) {
    const int present = int{ask} + int{gg} + int{phone};
    if (present == 3) {
        return {"33", "34", "33"};
    }
    const std::string_view share = present == 2 ? "50" : "100";
    return {ask ? share : "", gg ? share : "", phone ? share : ""};
}

// The index is the number of filled shipping lines and must lie between 0 and 4, since operator[]
// does not check it. The returned view points at a string literal, so it outlives the local array.
std::string_view shippingCellWidth(int lines) {
    constexpr std::array<std::string_view, 5> widths{"", "100", "50", "33", "25"};
    return widths[static_cast<std::size_t>(lines)];
}

} // namespace

// Makes no presence checks, so what an absent part yields is up to its builder. Terms come before
// shipping here, while the rows and centred layouts put shipping first.
void PageGenerator::appendColumnBlocks(const AuctionForm& form, std::string& page) const {
    page += BuildSellerBlock(form);
    page += BuildContactBlock(form);
    page += BuildAccountBlock(form);
    page += BuildTermsBlock(form);
    page += BuildShippingBlock(form);
}

std::size_t PageGenerator::BuildLeftColumnLayout(const AuctionForm& form, std::string& page) const {
    appendFormatted(page, templates::kLeftColumnRule, form.m_tableBorderColour,
                    form.m_tableBorderColour);
    // The blocks go before the description, whose header bar is filled in only after them.
    appendColumnBlocks(form, page);
    appendFormatted(page, templates::kLeftColumnDescriptionTop, form.m_tableBorderColour,
                    form.m_tableFillColour, form.m_tableBorderColour, form.m_headerTextColour,
                    form.m_descHeader);
    const std::size_t at = appendDescriptionBlock(form, page);
    // Goes through the formatter even without arguments, so a "%%" in the template comes out as
    // one "%".
    appendFormatted(page, templates::kLeftColumnEnd);
    return at;
}

std::size_t PageGenerator::BuildRightColumnLayout(const AuctionForm& form,
                                                  std::string& page) const {
    appendFormatted(page, templates::kRightColumnRule, form.m_tableBorderColour,
                    form.m_tableBorderColour);
    // Kept in a variable because the column blocks and the closing template are still to be
    // appended after the description.
    const std::size_t at = appendDescriptionBlock(form, page);
    appendColumnBlocks(form, page);
    // Appended as it stands, without the formatter, so any "%" in this template reaches the page
    // as written.
    page += templates::kRightColumnEnd;
    return at;
}

std::size_t PageGenerator::BuildRowsLayout(const AuctionForm& form, std::string& page) const {
    // Formatted once and reused between the bars. Where it is passed on as an argument it goes in
    // literally and is not scanned for placeholders again.
    const std::string rule = formatted(templates::kRowsRule, form.m_tableBorderColour);
    const std::string& border = form.m_tableBorderColour;
    const std::string& header = form.m_headerTextColour;
    const std::string& fill = form.m_tableFillColour;
    const std::string& text = form.m_tableTextColour;
    const int seller = form.m_sellerId;

    page += rule;
    page += rule;
    // The colours are all plain strings, so the compile-time check cannot notice two of them
    // swapped; their order has to follow the template.
    appendFormatted(page, templates::kRowsSellerBar, border, border, header, fill, seller, seller,
                    seller, seller);

    // hasContact tests the same three conditions as the flags below, so at least one flag is true
    // here.
    if (hasContact(form)) {
        const bool ask = form.m_askSeller == 1;
        const bool gg = !form.m_ggNumber.empty();
        const bool phone = !form.m_phone.empty();
        const ContactWidths widths = rowsContactWidths(ask, gg, phone);
        // An absent cell becomes an empty text, which lets the bar template keep a fixed set of
        // placeholders.
        const std::string askCell =
            ask ? formatted(templates::kRowsAskCell, widths.ask, seller) : std::string();
        const std::string ggCell =
            gg ? formatted(templates::kRowsGgCell, widths.gg, EscapeAttribute(form.m_ggNumber),
                           EscapeAttribute(form.m_ggNumber))
               : std::string();
        const std::string phoneCell =
            phone ? formatted(templates::kRowsPhoneCell, widths.phone, text, form.m_phone)
                  : std::string();
        // The contact and account bars take the rule as their first argument; the shipping and
        // terms bars have it appended separately before them.
        appendFormatted(page, templates::kRowsContactBar, rule, border, border, header, fill,
                        askCell, ggCell, phoneCell);
    }

    if (!form.m_bankAccount.empty()) {
        appendFormatted(page, templates::kRowsAccountBar, rule, border, border, header, fill, text,
                        BuildAccountBlock(form));
    }

    if (hasShipping(form)) {
        page += rule;
        const std::array<const std::string*, 4> lines{&form.m_shipping1, &form.m_shipping2,
                                                      &form.m_shipping3, &form.m_shipping4};
        int filled = 0;
        for (const std::string* line : lines) {
            filled += line->empty() ? 0 : 1;
        }
        const std::string_view width = shippingCellWidth(filled);
        std::string cells;
        for (const std::string* line : lines) {
            if (!line->empty()) {
                appendFormatted(cells, templates::kRowsShippingCell, width, text, *line);
            }
        }
        appendFormatted(page, templates::kRowsShippingBar, border, border, header, fill, cells);
    }

    if (!form.m_terms.empty()) {
        page += rule;
        appendFormatted(page, templates::kRowsTermsBar, border, border, header, fill, text,
                        form.m_terms);
    }

    page += rule;
    page += rule;
    // The description comes last, so this layout appends nothing after it.
    return appendDescriptionBlock(form, page);
}

// Follows the same sequence as the rows layout, but with a spacer only at the start and end of the
// boxes and no computed cell widths. Its box templates take the colours as border, header, border,
// fill, unlike the row bars.
std::size_t PageGenerator::BuildCentredLayout(const AuctionForm& form, std::string& page) const {
    const std::string& border = form.m_tableBorderColour;
    const std::string& header = form.m_headerTextColour;
    const std::string& fill = form.m_tableFillColour;
    const std::string& text = form.m_tableTextColour;
    const int seller = form.m_sellerId;
    const std::string spacer = formatted(templates::kCentredSpacer);

    page += spacer;
    appendFormatted(page, templates::kCentredSellerBox, border, header, border, fill, seller,
                    seller, seller, seller);

    if (hasContact(form)) {
        const std::string askCell =
            form.m_askSeller == 1 ? formatted(templates::kCentredAskCell, seller) : std::string();
        const std::string ggCell =
            form.m_ggNumber.empty()
                ? std::string()
                : formatted(templates::kCentredGgCell, EscapeAttribute(form.m_ggNumber),
                            EscapeAttribute(form.m_ggNumber));
        const std::string phoneCell =
            form.m_phone.empty() ? std::string()
                                 : formatted(templates::kCentredPhoneCell, text, form.m_phone);
        appendFormatted(page, templates::kCentredContactBox, border, header, border, fill, askCell,
                        ggCell, phoneCell);
    }

    if (!form.m_bankAccount.empty()) {
        appendFormatted(page, templates::kCentredAccountBox, border, header, border, fill, text,
                        BuildAccountBlock(form));
    }

    if (hasShipping(form)) {
        // The pattern parameter has the checked template type, so each constant passed below is
        // verified at compile time at its call. An empty line yields an empty text and leaves its
        // placeholder blank.
        const auto cell = [&text](TemplateFor<std::string, std::string> pattern,
                                  const std::string& line) {
            return line.empty() ? std::string() : formatted(pattern, text, line);
        };
        appendFormatted(page, templates::kCentredShippingBox, border, header, border, fill,
                        cell(templates::kCentredFirstShippingCell, form.m_shipping1),
                        cell(templates::kCentredShippingCell, form.m_shipping2),
                        cell(templates::kCentredShippingCell, form.m_shipping3),
                        cell(templates::kCentredShippingCell, form.m_shipping4));
    }

    if (!form.m_terms.empty()) {
        appendFormatted(page, templates::kCentredTermsBox, border, header, border, fill, text,
                        form.m_terms);
    }

    page += spacer;
    return appendDescriptionBlock(form, page);
}

} // namespace lotrix
