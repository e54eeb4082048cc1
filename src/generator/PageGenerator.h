#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lotrix {

// Turns a pulled AuctionForm into the HTML fragment for the auction page.
// Every builder reads the record and returns its fragment; nothing is
// written back, so one form can be built any number of times.
// A page as built: its own text, and the place in it where the form's
// description goes (none when no layout shows it). The description stays
// in the form, so a long one is written out from where it is.
struct PageParts {
    std::string text;
    std::optional<std::size_t> descriptionAt;

    // The page in one text.
    std::string joined(std::string_view description) &&;
    // The page's bytes in order, for writing them out without joining them.
    std::array<std::string_view, 3> pieces(std::string_view description) const;
};

class PageGenerator {
public:
    explicit PageGenerator(MessageSink& messages);

    // The whole page. Nothing, with a message, while the main header is
    // empty.
    std::optional<std::string> BuildPage(const AuctionForm& form) const;
    // The same, the description left in the form.
    std::optional<PageParts> BuildPageParts(const AuctionForm& form) const;

    // Page head and decorations.
    std::string BuildStyleSheet(const AuctionForm& form) const;
    std::string BuildLinkStyleSheet(const AuctionForm& form) const;
    static std::string TransitionTag(std::string_view eventName, int effectIndex,
                                     std::string_view duration);
    std::string BuildTransitions(const AuctionForm& form) const;
    std::string BuildBackground(const AuctionForm& form) const;
    std::string BuildBanner(const AuctionForm& form) const;

    // Section blocks, each in the variant of form.m_layout.
    std::string BuildHeaderBlock(const AuctionForm& form) const;
    std::string BuildSellerBlock(const AuctionForm& form) const;
    std::string BuildContactBlock(const AuctionForm& form) const;
    std::string BuildAccountBlock(const AuctionForm& form) const;
    static std::string FormatAccountNumber(std::string_view account);
    std::string BuildTermsBlock(const AuctionForm& form) const;
    std::string BuildShippingBlock(const AuctionForm& form) const;
    std::string BuildDescriptionBlock(const AuctionForm& form) const;
    // The same appended to the page without the description itself; where
    // in the page the description goes.
    std::size_t appendDescriptionBlock(const AuctionForm& form, std::string& page) const;

    // The part of the page after the header block, in the layout of
    // form.m_layout; empty when no layout is selected.
    std::string BuildLayoutSection(const AuctionForm& form) const;

private:
    // One builder per layout, each appending its section to `page` without
    // the description and returning where in `page` the description goes.
    std::size_t BuildLeftColumnLayout(const AuctionForm& form, std::string& page) const;
    std::size_t BuildRowsLayout(const AuctionForm& form, std::string& page) const;
    std::size_t BuildRightColumnLayout(const AuctionForm& form, std::string& page) const;
    std::size_t BuildCentredLayout(const AuctionForm& form, std::string& page) const;
    std::size_t BuildPopOutMenuLayout(const AuctionForm& form, std::string& page) const;
    std::size_t BuildCustomLayout(const AuctionForm& form, std::string& page) const;
    std::optional<std::size_t> appendLayoutSection(const AuctionForm& form,
                                                   std::string& page) const;
    // The five column blocks of the left and right column layouts, in
    // their column order.
    void appendColumnBlocks(const AuctionForm& form, std::string& page) const;

    MessageSink& m_messages;
};

} // namespace lotrix
