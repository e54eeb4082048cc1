#pragma once

#include "form/AuctionForm.h"

namespace lotrix::test {

// A form whose colours are short distinct words, so that expected fragments
// stay readable and every colour can be told from the others.
inline AuctionForm colouredForm(int layout = 0) {
    AuctionForm form;
    form.m_bgColour = "BG";
    form.m_activeLinkColour = "ALINK";
    form.m_visitedLinkColour = "VLINK";
    form.m_tableBorderColour = "BORDER";
    form.m_tableTextColour = "TEXT";
    form.m_headerTextColour = "HEAD";
    form.m_mainHeaderColour = "MAINFG";
    form.m_mainHeaderBgColour = "MAINBG";
    form.m_tableFillColour = "FILL";
    form.m_descColour = "DESC";
    form.m_mainHeader = "Rower";
    form.m_descHeader = "Opis roweru";
    form.m_description = "Prawie nowy.";
    form.m_sellerId = 4711;
    form.m_objectsUrl = "http://obiekty.example";
    form.m_layout = layout;
    form.m_photoDlg = mainPhotoDialogStartState();
    return form;
}

// The same form without any optional section: no contact item, account,
// terms or shipping line.
inline AuctionForm bareForm(int layout = 0) {
    AuctionForm form = colouredForm(layout);
    form.m_askSeller = 0;
    return form;
}

} // namespace lotrix::test
