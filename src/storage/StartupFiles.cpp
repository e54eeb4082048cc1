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

StartupState loadStartupFiles(AuctionForm& form, const std::string& appDir, MessageSink& messages) {
    StartupState state;
    form.m_appDir = appDir;
    state.dataDirWritable = DataDirectory::isWritable(appDir);
    if (!state.dataDirWritable) {
        messages.show(kUnwritableDataDirCaption, unwritableDataDirText(appDir));
    }

    const std::string stored = RightClickFile::load(appDir);
    form.m_rightClickText = RightClickFile::messageFor(stored);
    state.alertText = stored;

    LayoutFile::load(form);
    form.m_photoDlg = mainPhotoDialogStartState();
    PanelFile::load(form);
    applyStartTexts(form);
    SettingsFile::load(form);
    return state;
}

} // namespace lotrix
