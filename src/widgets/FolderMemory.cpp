/*
 * Runs a file dialog in the folder last used for its kind and stores the folder of the file it
 * returns. Both public choosers share one template and differ only in the Prompter method they
 * pass. The functions work on one Store: reads and writes go to its settings file once
 * useDataDirectory has set one, and until then to a hash.
 */
#include "widgets/FolderMemory.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <memory>

namespace lotrix {

namespace {

// These strings are the keys in the settings file: changing one loses the folder saved under it.
QString keyOf(FileKind kind) {
    switch (kind) {
    case FileKind::Photos:
        return QStringLiteral("folders/photos");
    case FileKind::SellerData:
        return QStringLiteral("folders/sellerData");
    case FileKind::Schemes:
        return QStringLiteral("folders/schemes");
    case FileKind::Browser:
        return QStringLiteral("folders/browser");
    case FileKind::MarketplaceExports:
        return QStringLiteral("folders/marketplaceExports");
    case FileKind::Projects:
        return QStringLiteral("folders/projects");
    }
    return {};
}

struct Store {
    std::unique_ptr<QSettings> settings;
    QHash<QString, QString> folders; // the run's own memory without a settings file
};

Store& store() {
    static Store instance;
    return instance;
}

QString remembered(FileKind kind) {
    const Store& s = store();
    if (s.settings) {
        return s.settings->value(keyOf(kind)).toString();
    }
    return s.folders.value(keyOf(kind));
}

} // namespace

void FolderMemory::useDataDirectory(const QString& appDir) {
    // Folders remembered in the hash before this are not carried over, since remembered() then
    // reads the settings alone.
    store().settings = std::make_unique<QSettings>(appDir + QLatin1String(kSettingsFileName),
                                                   QSettings::IniFormat);
}

QString FolderMemory::startFolder(FileKind kind, const QString& firstFolder) {
    for (const QString& folder : {remembered(kind), firstFolder}) {
        // A remembered folder deleted since then fails isDir(), and firstFolder gets its turn.
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

void FolderMemory::remember(FileKind kind, const QString& chosenFile) {
    const QString folder = QFileInfo(chosenFile).absolutePath();
    Store& s = store();
    if (s.settings) {
        s.settings->setValue(keyOf(kind), folder);
        // Writes the file now instead of leaving it to a later automatic sync.
        s.settings->sync();
    } else {
        s.folders.insert(keyOf(kind), folder);
    }
}

namespace {

template <class Ask>
QString choose(QWidget* parent, FileKind kind, FileDialogRequest request,
               const QString& firstFolder, Ask ask) {
    request.directory = FolderMemory::startFolder(kind, firstFolder);
    // The call through the member pointer is still virtual, so an installed prompter's override
    // runs.
    QString chosen = (Prompter::current().*ask)(parent, request);
    if (!chosen.isEmpty()) {
        FolderMemory::remember(kind, chosen);
    }
    return chosen;
}

} // namespace

QString chooseFileToOpen(QWidget* parent, FileKind kind, FileDialogRequest request,
                         const QString& firstFolder) {
    return choose(parent, kind, std::move(request), firstFolder, &Prompter::openFile);
}

QString chooseFileToSave(QWidget* parent, FileKind kind, FileDialogRequest request,
                         const QString& firstFolder) {
    return choose(parent, kind, std::move(request), firstFolder, &Prompter::saveFile);
}

// The store keeps ownership; another useDataDirectory call destroys the object this points to.
QSettings* programSettings() {
    return store().settings.get();
}

} // namespace lotrix
