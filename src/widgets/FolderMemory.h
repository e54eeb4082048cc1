#pragma once

#include "widgets/Prompter.h"

#include <QString>

class QSettings;
class QWidget;

namespace lotrix {

// The kinds of file a dialog asks for; each starts in the folder last used
// for its kind.
enum class FileKind { Photos, SellerData, Schemes, Browser, MarketplaceExports, Projects };

// The folder each kind of file dialog starts in: the one last used for that
// kind, else the caller's first folder or the user's home folder, never the
// working directory. The
// folders are kept in the program's settings file for the next start.
class FolderMemory {
public:
    static constexpr const char* kSettingsFileName = "lotrix.ini";

    // Keeps the folders in lotrix.ini of the data directory (with its
    // trailing separator); before this is called they live for the run only.
    static void useDataDirectory(const QString& appDir);
    static QString startFolder(FileKind kind, const QString& firstFolder = {});
    static void remember(FileKind kind, const QString& chosenFile);
};

// A file dialog of the current Prompter that starts in the kind's folder and
// remembers the folder of the chosen file. Empty when the user cancelled.
QString chooseFileToOpen(QWidget* parent, FileKind kind, FileDialogRequest request,
                         const QString& firstFolder = {});
QString chooseFileToSave(QWidget* parent, FileKind kind, FileDialogRequest request,
                         const QString& firstFolder = {});

// The program's settings file, once useDataDirectory named it; else null.
QSettings* programSettings();

} // namespace lotrix
