#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"

#include <optional>
#include <string>
#include <string_view>

namespace lotrix {

// Turns a pulled AuctionForm into the HTML fragment for the auction page.
// Every builder reads the record and returns its fragment; nothing is
// written back, so one form can be built any number of times.
class PageGenerator {
public:
    explicit PageGenerator(MessageSink& messages);

    // The whole page. Nothing, with a message, while the main header is
    // empty.
    std::optional<std::string> BuildPage(const AuctionForm& form) const;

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
    // The same appended to the page, so a long description is copied once.
    void appendDescriptionBlock(const AuctionForm& form, std::string& page) const;

    // The part of the page after the header block, in the layout of
    // form.m_layout; empty when no layout is selected.
    std::string BuildLayoutSection(const AuctionForm& form) const;

private:
    // One builder per layout, each appending its section to `page`.
    void BuildLeftColumnLayout(const AuctionForm& form, std::string& page) const;
    void BuildRowsLayout(const AuctionForm& form, std::string& page) const;
    void BuildRightColumnLayout(const AuctionForm& form, std::string& page) const;
    void BuildCentredLayout(const AuctionForm& form, std::string& page) const;
    void BuildPopOutMenuLayout(const AuctionForm& form, std::string& page) const;
    void BuildCustomLayout(const AuctionForm& form, std::string& page) const;
    void appendLayoutSection(const AuctionForm& form, std::string& page) const;
    // The five column blocks of the left and right column layouts, in
    // their column order.
    void appendColumnBlocks(const AuctionForm& form, std::string& page) const;

    MessageSink& m_messages;
};

} // namespace lotrix
