#include "editors/DescriptionInserts.h"

#include "editors/GalleryMarker.h"
#include "form/ControlIds.h"
#include "text/HtmlEscapes.h"

namespace lotrix {

namespace {

namespace mw = ids::mainWindow;

} // namespace

std::string insertButtonText(int control) {
    switch (control) {
    case mw::kAlignLeftButton:
        return "<p align=\"left\">";
    case mw::kCentreButton:
        return "<p align=\"center\">";
    case mw::kAlignRightButton:
        return "<p align=\"right\">";
    case mw::kJustifyButton:
        return "<p align=\"justify\">";
    case mw::kNewLineButton:
        return "<br>";
    default:
        return {};
    }
}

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

void applyPanelPlace(AuctionForm& form) {
    if (form.m_panelPlace == 2) {
        form.m_description += form.m_panelCode;
    }
}

} // namespace lotrix
