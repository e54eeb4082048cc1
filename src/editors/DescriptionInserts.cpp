#include "editors/DescriptionInserts.h"

#include "editors/GalleryMarker.h"

namespace lotrix {

std::string insertButtonText(int control) {
    switch (control) {
    case 1033:
        return "<p align=\"left\">";
    case 1034:
        return "<p align=\"center\">";
    case 1032:
        return "<p align=\"right\">";
    case 1035:
        return "<p align=\"justify\">";
    case 1036:
        return "<br>";
    default:
        return {};
    }
}

std::string BuildLinkHtml(const std::string& url, const std::string& titleHtml) {
    return "<a href=\"" + url + "\">" + titleHtml + "</a>";
}

bool insertDescriptionGallery(AuctionForm& form) {
    if (form.m_insertGallery != 1) {
        return false;
    }
    form.m_description += kDescriptionGalleryMarker;
    return true;
}

void applyPanelPlace(AuctionForm& form) {
    if (form.m_panelPlace == 2) {
        form.m_description += form.m_panelCode;
    }
}

} // namespace lotrix
