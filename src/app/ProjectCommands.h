#pragma once

#include "storage/ProjectFile.h"
#include "widgets/FormHost.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;

namespace lotrix {

// The menu "Projekt" (one file a project: new, open, save, save as, the
// recent ones), the window title that names the open project, and the
// classic snapshot buttons as import and export of zapis.dk.
class ProjectCommands final : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecentProjects = 10;

    // Made after the window's start-up: the form then holds the start values.
    // shownForm gives the form as the controls show it, a duration of any
    // length included.
    ProjectCommands(FormHost& host, QMenuBar& menu, std::function<AuctionForm()> shownForm);

    // The project the window starts with: the one named on the command line
    // alone, else the one open at the last exit. A last one that cannot be
    // read leaves the start values, says why in the status line and is
    // dropped from the start-up list, so the next start is clean.
    void openAtStart(const QString& named);

    bool hasUnsavedChanges() const;
    // Zapisz: into the open project, else under a name the user gives.
    bool save();
    bool saveAs();
    void newProject();
    void open();
    bool openFile(const QString& path);

    // "Zapisz wszystko" and "Wczytaj wszystko" on zapis.dk.
    void exportSnapshot();
    void importSnapshot();

    // The keys the marketplace's parts keep in the project; a change counts
    // as unsaved.
    const ProjectJson& marketplace() const { return m_keys.marketplace(); }
    void setMarketplace(ProjectJson value);
    const std::string& offer() const { return m_keys.offer(); }
    void setOffer(std::string id);
    const ProjectFields& fields() const { return m_keys.fields(); }
    void setFields(ProjectFields fields);
    // The file at `path` was sent and saved with `record` elsewhere; when it
    // is the open project, its later save keeps the record instead of the old one.
    void takePublished(const QString& path, const PublishRecord& record);

signals:
    // Another project (or a new one) took the window: its reserved keys changed.
    void keysReplaced();

public:
    // The open project's file; empty when it has none yet.
    const QString& path() const { return m_path; }
    // Names the project and its unsaved changes in the window's title.
    void refreshTitle();

private:
    void reopenLast();
    // Asks what to do with unsaved changes: false when the command stops.
    bool mayReplaceForm();
    bool saveTo(const QString& path);
    // The form with every project value at its start value.
    AuctionForm startForm() const;
    void takeOpened(const QString& path, const ProjectFile::Opened& opened);
    // What the form is now counts as saved.
    void rememberSaved();
    void setPath(const QString& path);
    void remember(const QString& path);
    void forget(const QString& path);
    // Writes the list to the settings, then shows it.
    void keepRecent();
    void rebuildRecentMenu();
    void watchControls();

    FormHost& m_host;
    std::function<AuctionForm()> m_shownForm;
    AuctionForm m_startForm;
    QString m_caption;
    QString m_path;
    // Written by a newer version: saved only under a new name.
    bool m_readOnlyProject = false;
    ProjectKeys m_keys;
    ProjectKeys m_savedKeys;
    std::vector<std::string> m_savedLines;
    // zapis.dk as this window last loaded or saved it.
    std::string m_snapshotBytes;
    QStringList m_recent;
    QMenu* m_recentMenu = nullptr;
    // Typing is followed in the title after a pause, not at every key.
    QTimer m_titleTimer;
};

} // namespace lotrix
