/*
 * Fills a form from the data directory when the program starts. The directory is stored in the
 * form first because later loaders build their paths from it, and an unwritable directory is
 * reported without stopping the load.
 */
#include "storage/StartupFiles.h"

#include "storage/DataDirectory.h"
#include "storage/LayoutFile.h"
#include "storage/PanelFile.h"
#include "storage/RightClickFile.h"
#include "storage/SettingsFile.h"

namespace lotrix {

std::string unwritableDataDirText(const std::string& appDir) {
    return "Nie można zapisywać w katalogu danych: " + appDir +
           " Program działa dalej, ale ustawienia nie zostaną zapisane.";
}

StartupState loadStartupFiles(AuctionForm& form, const std::string& appDir,
                              const datafile::Reading& reading) {
    StartupState state;
    form.m_appDir = appDir;
    // Only the window, which creates files, needs to know; the probe writes.
    if (reading.createMissing) {
        state.dataDirWritable = DataDirectory::isWritable(appDir);
        if (!state.dataDirWritable) {
            reading.messages.show(kUnwritableDataDirCaption, unwritableDataDirText(appDir));
        }
    }

    const std::string stored = RightClickFile::load(appDir, reading);
    form.m_rightClickText = RightClickFile::messageFor(stored);
    // Keeps the message as stored, empty when there is none, while the form receives the default
    // text in that case.
    state.alertText = stored;

    LayoutFile::load(form, reading);
    form.m_photoDlg = mainPhotoDialogStartState();
    PanelFile::load(form, reading);
    applyStartTexts(form);
    // Settings are read last, so the lines present in the file replace what earlier steps put in
    // those fields.
    SettingsFile::load(form, reading);
    return state;
}

} // namespace lotrix
