/*
 * Walks the filled-in form from top to bottom and lists the parts that the converted description
 * will not carry, each with a reason to show. The tests go field by field through one local
 * helper, which builds the entry and drops repeats, so the order of the tests is the order of the
 * result.
 */
#include "conversion/FormLeftOuts.h"

#include "description/MarketplaceTexts.h"
#include "form/PageLayout.h"

#include <algorithm>
#include <string>

namespace lotrix::marketplace {

namespace t = texts;

std::vector<LeftOut> formLeftOuts(const AuctionForm& form) {
    std::vector<LeftOut> out;
    // Compares the text alone, not the reason: two shipping lines that both read "Courier" give
    // one entry. `what` is moved only after the search, which still reads it.
    const auto leaveOut = [&out](std::string what, const char* reason) {
        const auto same = [&what](const LeftOut& entry) { return entry.what == what; };
        if (std::none_of(out.begin(), out.end(), same)) {
            out.push_back({LeftOut::Kind::FormPart, t::kPlaceForm, std::move(what), reason});
        }
    };
    const AuctionForm& f = form;
    if (!f.m_phone.empty()) {
        leaveOut(std::string(t::kPhone) + ": " + f.m_phone, t::kContactReason);
    }
    if (!f.m_ggNumber.empty()) {
        leaveOut(std::string(t::kMessenger) + ": " + f.m_ggNumber, t::kContactReason);
    }
    if (f.m_askSeller == 1) {
        leaveOut(t::kAskSeller, t::kAskSellerReason);
    }
    if (!f.m_bankAccount.empty()) {
        leaveOut(std::string(t::kBankAccount) + ": " + f.m_bankAccount, t::kBankAccountReason);
    }
    for (const std::string* line :
         {&f.m_shipping1, &f.m_shipping2, &f.m_shipping3, &f.m_shipping4}) {
        if (!line->empty()) {
            leaveOut(std::string(t::kShipping) + ": " + *line, t::kShippingReason);
        }
    }
    // The entry tells only that there are terms; their text is not copied into it.
    if (!f.m_terms.empty()) {
        leaveOut(t::kTerms, t::kTermsReason);
    }
    if (f.m_bannerCombo != 0) {
        leaveOut(t::kBanner, t::kLookReason);
    }
    if (f.m_backgroundCombo != 0) {
        leaveOut(t::kBackground, t::kLookReason);
    }
    // Added without a test, so the result is never empty, even for a blank form.
    leaveOut(t::kColours, t::kLookReason);
    if (f.m_pageEnterCombo != 0 || f.m_pageExitCombo != 0 || f.m_siteEnterCombo != 0 ||
        f.m_siteExitCombo != 0) {
        leaveOut(t::kTransitions, t::kLookReason);
    }
    if (f.m_layout == static_cast<int>(PageLayout::PopOutMenus)) {
        leaveOut(t::kPopOutMenus, t::kLookReason);
    }
    if (f.m_blockRightClick == 1) {
        leaveOut(t::kRightClick, t::kScriptReason);
    }
    if (f.m_keywordsOn == 1) {
        leaveOut(t::kKeywords, t::kKeywordsReason);
    }
    if (f.m_panelOn == 1) {
        leaveOut(t::kPanel, t::kPanelReason);
    }
    return out;
}

} // namespace lotrix::marketplace
