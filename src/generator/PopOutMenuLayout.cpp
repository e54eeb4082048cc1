#include "generator/FormRules.h"
#include "generator/PageGenerator.h"
#include "generator/PopOutMenuTemplates.h"
#include "text/Format.h"
#include "text/HtmlEscapes.h"

#include <vector>

namespace lotrix {

std::size_t PageGenerator::BuildPopOutMenuLayout(const AuctionForm& form, std::string& page) const {
    const std::string& border = form.m_tableBorderColour;
    const std::string& header = form.m_headerTextColour;
    const std::string& fill = form.m_tableFillColour;
    const std::string& text = form.m_tableTextColour;
    const int seller = form.m_sellerId;

    // Formatted although it has no slots, because its "%%" must become "%".
    appendFormatted(page, templates::kMenuTopSpacer);

    std::vector<std::string> menus;
    // Added unconditionally, so the list is never empty and menus[0] exists in every case below.
    // The border colour goes in twice: for the frame and for the heading's background.
    menus.push_back(formatted(templates::kSellerMenu, border, border, header, fill, seller, seller,
                              seller, seller));

    if (hasContact(form)) {
        // A missing line becomes an empty string, since the contact template has a fixed slot for
        // each of the three.
        const std::string askLine =
            form.m_askSeller == 1 ? formatted(templates::kMenuAskLine, seller) : std::string();
        // The number fills two slots, the link and the status picture, both inside quoted
        // attributes.
        const std::string ggLine =
            form.m_ggNumber.empty()
                ? std::string()
                : formatted(templates::kMenuGgLine, EscapeAttribute(form.m_ggNumber),
                            EscapeAttribute(form.m_ggNumber));
        const std::string phoneLine = form.m_phone.empty()
                                          ? std::string()
                                          : formatted(templates::kMenuPhoneLine, form.m_phone);
        menus.push_back(formatted(templates::kContactMenu, border, border, header, fill, text,
                                  askLine, ggLine, phoneLine));
    }

    if (!form.m_bankAccount.empty()) {
        menus.push_back(formatted(templates::kAccountMenu, border, border, header, fill, text,
                                  BuildAccountBlock(form)));
    }

    if (!form.m_terms.empty()) {
        menus.push_back(
            formatted(templates::kTermsMenu, border, border, header, fill, text, form.m_terms));
    }

    if (hasShipping(form)) {
        // Keeps the four slots filled when some shipping entries are empty, without leaving blank
        // lines for them.
        const auto line = [](const std::string& shipping) {
            return shipping.empty() ? std::string()
                                    : formatted(templates::kMenuShippingLine, shipping);
        };
        menus.push_back(formatted(templates::kShippingMenu, border, border, header, fill, text,
                                  line(form.m_shipping1), line(form.m_shipping2),
                                  line(form.m_shipping3), line(form.m_shipping4)));
    }

    // Each menu goes in as an argument, not as a template, so its percent signs are not read
    // again. With only the seller and terms menus the size is 2 and menus[1] holds the terms,
    // whose division is still "m3".
    switch (menus.size()) {
    case 1:
        appendFormatted(page, templates::kMenuRow1, menus[0]);
        break;
    case 2:
        appendFormatted(page, templates::kMenuRow2, menus[0], menus[1]);
        break;
    case 3:
        appendFormatted(page, templates::kMenuRow3, menus[0], menus[1], menus[2]);
        break;
    case 4:
        appendFormatted(page, templates::kMenuRow4, menus[0], menus[1], menus[2], menus[3]);
        break;
    // Means exactly five, as there are five places that add a menu. A sixth would be left out
    // unless a row for it were added.
    default:
        appendFormatted(page, templates::kMenuRow5, menus[0], menus[1], menus[2], menus[3],
                        menus[4]);
        break;
    }

    appendFormatted(page, templates::kMenuBottomSpacer);
    // The description follows the menus, and its offset in the page is passed on to the caller.
    return appendDescriptionBlock(form, page);
}

} // namespace lotrix
