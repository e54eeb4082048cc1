/*
 * Gives access to the table of project values and copies them between forms through its member
 * pointers, so a new table entry is copied without a change here.
 */
#include "storage/ProjectValues.h"

namespace lotrix {

std::span<const ProjectValue> projectValues() {
    return kProjectValues;
}

void copyProjectValues(const AuctionForm& from, AuctionForm& to) {
    for (const ProjectValue& value : projectValues()) {
        // An entry with neither text nor flag is taken as a choice, whose index is copied without
        // a range check.
        if (value.text != nullptr) {
            to.*value.text = from.*value.text;
        } else if (value.flag != nullptr) {
            to.*value.flag = from.*value.flag;
        } else {
            to.*value.choice = from.*value.choice;
        }
    }
    to.m_photoDlg.m_photoNames = from.m_photoDlg.m_photoNames;
    to.m_photoDlg.m_photoUrls = from.m_photoDlg.m_photoUrls;
    to.m_photoDlg.m_galleryPicturesUsed = from.m_photoDlg.m_galleryPicturesUsed;
    to.m_description = from.m_description;
}

} // namespace lotrix
