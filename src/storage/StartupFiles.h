#pragma once

#include "form/AuctionForm.h"
#include "form/MessageSink.h"
#include "storage/DataFile.h"

#include <string>

namespace lotrix {

// What the start-up leaves for the dialogs that keep fields of their own.
struct StartupState {
    // m_alertText of the right-click dialog: the stored message, or empty.
    std::string alertText;
    bool dataDirWritable = false;
};

// The start-up from the data directory on, in the window's order: m_appDir,
// blokada.dk, uklad.dk, the main photo dialog's start values, panel.dk, the
// start texts, dane.dk. The window pulls the form before the call (its
// colours come from scheme 0) and pushes it after. A data directory that
// cannot be written is reported once; the start goes on with what can be
// read and the start values. A reading that creates nothing (the page mode)
// does not try the directory and leaves dataDirWritable false.
StartupState loadStartupFiles(AuctionForm& form, const std::string& appDir,
                              const datafile::Reading& reading);

// The message for a data directory that cannot be written.
std::string unwritableDataDirText(const std::string& appDir);
inline constexpr const char* kUnwritableDataDirCaption = "Błąd";

} // namespace lotrix
