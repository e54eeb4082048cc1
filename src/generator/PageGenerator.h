#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"

#include <string>
#include <string_view>

namespace lotrix {

// Turns a pulled AuctionForm into the HTML fragment for the auction page.
// Each builder reads the record and overwrites one fragment field (or
// returns its text); the layouts append to the page under construction.
class PageGenerator {
public:
    explicit PageGenerator(MessageSink& messages);

    // Builds the whole page into form.m_pageCode. Refuses, with a message
    // and without touching the record, while the main header is empty.
    bool BuildPage(AuctionForm& form);

    // Page head and decorations.
    void BuildStyleSheet(AuctionForm& form) const;
    std::string BuildLinkStyleSheet(const AuctionForm& form) const;
    static std::string TransitionTag(std::string_view eventName, int effectIndex,
                                     std::string_view duration);
    void BuildTransitions(AuctionForm& form) const;
    void BuildBackground(AuctionForm& form) const;
    void BuildBanner(AuctionForm& form) const;

    // Section blocks, each in the variant of form.m_layout.
    void BuildHeaderBlock(AuctionForm& form) const;
    void BuildSellerBlock(AuctionForm& form) const;
    void BuildContactBlock(AuctionForm& form) const;
    void BuildAccountBlock(AuctionForm& form) const;
    static std::string FormatAccountNumber(std::string_view account);
    void BuildTermsBlock(AuctionForm& form) const;
    void BuildShippingBlock(AuctionForm& form) const;
    void BuildDescriptionBlock(AuctionForm& form) const;
    std::string BuildCustomLayout(AuctionForm& form) const;

    // Layout sections, appended to `page`.
    void BuildLeftColumnLayout(AuctionForm& form, std::string& page) const;
    void BuildRowsLayout(AuctionForm& form, std::string& page) const;
    void BuildRightColumnLayout(AuctionForm& form, std::string& page) const;
    void BuildCentredLayout(AuctionForm& form, std::string& page) const;
    void BuildPopOutMenuLayout(AuctionForm& form, std::string& page) const;

private:
    // The five column blocks of layouts 0 and 2, in their column order.
    void appendColumnBlocks(AuctionForm& form, std::string& page) const;
    void appendCustomLayout(AuctionForm& form, std::string& page) const;
    void appendLayoutSection(AuctionForm& form, std::string& page) const;

    MessageSink& m_messages;
};

} // namespace lotrix
