#include "editors/DescriptionInserts.h"

#include "editors/GalleryMarker.h"
#include "text/HtmlEscapes.h"

namespace lotrix {

std::string insertText(Insert insert) {
    switch (insert) {
    case Insert::AlignLeft:
        return "<p align=\"left\">";
    case Insert::Centre:
        return "<p align=\"center\">";
    case Insert::AlignRight:
        return "<p align=\"right\">";
    case Insert::Justify:
        return "<p align=\"justify\">";
    case Insert::NewLine:
        return "<br>";
    }
    return {};
}

// Only the address is escaped here. titleHtml goes in as it is, so the caller must pass HTML that
// is already escaped.
std::string BuildLinkHtml(const std::string& url, const std::string& titleHtml) {
    return "<a href=\"" + EscapeAttribute(url) + "\">" + titleHtml + "</a>";
}

bool insertDescriptionGallery(AuctionForm& form) {
    if (form.m_insertGallery != 1) {
        return false;
    }
    form.m_description += kDescriptionGalleryMarker;
    return true;
}

// Places other than 2 leave the description alone.
void applyPanelPlace(AuctionForm& form) {
    if (form.m_panelPlace == 2) {
        form.m_description += form.m_panelCode;
    }
}

} // namespace lotrix
