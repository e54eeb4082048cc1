#include "generator/BlockTemplates.h"
#include "generator/PageGenerator.h"
#include "text/Format.h"

namespace lotrix {

namespace {

// The custom layout's choice of sections for one column.
struct ColumnFlags {
    int seller;
    int contact;
    int account;
    int shipping;
    int terms;

    // Tests the flags, not the built text, so a chosen section keeps its column even if it yields
    // little markup.
    bool any() const { return seller || contact || account || shipping || terms; }
};

} // namespace

std::size_t PageGenerator::BuildCustomLayout(const AuctionForm& form, std::string& page) const {
    const ColumnFlags left{form.m_leftSeller, form.m_leftContact, form.m_leftAccount,
                           form.m_leftShipping, form.m_leftTerms};
    const ColumnFlags right{form.m_rightSeller, form.m_rightContact, form.m_rightAccount,
                            form.m_rightShipping, form.m_rightTerms};
    const std::string spacer = formatted(templates::kCustomSpacer);

    // Every chosen section is built anew for its column, so a wrong account
    // number is reported once per column that shows it.
    const auto buildColumn = [&](const ColumnFlags& flags) {
        std::string column;
        if (flags.seller) {
            const int seller = form.m_sellerId;
            // The border colour goes in twice, as border and as heading background; the seller
            // number fills the four links.
            appendFormatted(column, templates::kCustomSellerSection, form.m_tableBorderColour,
                            form.m_tableFillColour, form.m_tableBorderColour,
                            form.m_headerTextColour, seller, seller, seller, seller);
            column += spacer;
        }
        if (flags.contact) {
            column += BuildContactBlock(form);
            column += spacer;
        }
        if (flags.account) {
            column += BuildAccountBlock(form);
            column += spacer;
        }
        if (flags.shipping) {
            column += BuildShippingBlock(form);
            column += spacer;
        }
        if (flags.terms) {
            column += BuildTermsBlock(form);
            column += spacer;
        }
        return column;
    };
    const std::string leftColumn = buildColumn(left);
    const std::string rightColumn = buildColumn(right);

    std::string block;
    // Returns an offset counted from the start of the block alone, which is not yet in the page.
    const std::size_t inBlock = appendDescriptionBlock(form, block);
    std::size_t blockAt = 0;
    // Wraps the block so that formatting can report through blockAt where it was placed.
    const PlacedText description{block, &blockAt};
    appendFormatted(page, templates::kCustomTop);
    if (left.any() && right.any()) {
        appendFormatted(page, templates::kCustomBothColumns, leftColumn, description, rightColumn);
    } else if (left.any()) {
        appendFormatted(page, templates::kCustomLeftOnly, leftColumn, description);
    } else if (right.any()) {
        appendFormatted(page, templates::kCustomRightOnly, description, rightColumn);
    } else {
        appendFormatted(page, templates::kCustomNoColumns, description);
    }
    // If the block lands at 1200 and the place is 300 into it, the result is 1500.
    return blockAt + inBlock;
}

} // namespace lotrix
