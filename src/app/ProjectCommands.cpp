/*
 * Keeps track of which project file is open and whether the form differs from what was saved, and
 * runs the project menu on top of that. A project that is opened is first read into a copy of the
 * form, then assigned, pushed to the controls and made the new saved state. That order matters,
 * because the saved state is taken from what the controls show. The path, the extra keys and the
 * read-only mark change together with the form, so a new way to replace it has to set all of them.
 */
#include "app/ProjectCommands.h"

#include "form/StatusTexts.h"
#include "storage/DataFile.h"
#include "storage/ProjectSnapshot.h"
#include "storage/ProjectValues.h"
#include "widgets/FolderMemory.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>

namespace lotrix {

namespace {

constexpr const char* kRecentKey = "projects/recent";
constexpr const char* kLastKey = "projects/last";
// Each change restarts the wait, so a run of typing costs one comparison of the whole form, 200 ms
// after the last key.
constexpr int kTitlePauseMilliseconds = 200;

const QString kUnnamed = QStringLiteral("bez nazwy");

FileDialogRequest projectRequest(const QString& caption, const QString& fileName) {
    FileDialogRequest request;
    request.caption = caption;
    request.fileName = fileName;
    request.filters = {
        QStringLiteral("Projekt Lotrix (*%1)").arg(QLatin1String(ProjectFile::kExtension)),
        QStringLiteral("Wszystkie pliki (*)")};
    // Drops the leading dot, which the name filter above needs and a default suffix does not.
    request.defaultSuffix = QString::fromLatin1(ProjectFile::kExtension).mid(1);
    return request;
}

// Keeps what a reading said, for the status line instead of a message box.
class KeptMessages final : public MessageSink {
public:
    // Each text replaces the one before it, so only the last is left to report.
    void show(const std::string&, const std::string& text) override { m_text = text; }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace

// Takes the host's present form as the start values and the window's present title as the caption,
// so it has to run after the start values are in place and the controls exist, and before anything
// else changes the title.
ProjectCommands::ProjectCommands(FormHost& host, QMenuBar& menu,
                                 std::function<AuctionForm()> shownForm)
    : m_host(host), m_shownForm(std::move(shownForm)), m_startForm(host.form()),
      m_caption(host.window()->windowTitle()) {
    QWidget* window = host.window();
    auto* projects = new QMenu(QStringLiteral("P&rojekt"), &menu);
    projects->setObjectName(QStringLiteral("projectMenu"));
    // Puts the menu first in the bar; with an empty bar the null makes insertMenu append it.
    menu.insertMenu(menu.actions().isEmpty() ? nullptr : menu.actions().constFirst(), projects);
    const auto item = [&](const char* name, const QString& text, const QKeySequence& key,
                          const std::function<void()>& command) {
        QAction* action = projects->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        // On the window too, so the key works from any field.
        window->addAction(action);
        connect(action, &QAction::triggered, this, command);
    };
    item("projectNew", QStringLiteral("&Nowy"), QKeySequence(Qt::CTRL | Qt::Key_N),
         [this] { newProject(); });
    item("projectOpen", QStringLiteral("&Otwórz…"), QKeySequence(Qt::CTRL | Qt::Key_O),
         [this] { open(); });
    item("projectSave", QStringLiteral("&Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S),
         [this] { save(); });
    item("projectSaveAs", QStringLiteral("Zapisz &jako…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    m_recentMenu = projects->addMenu(QStringLiteral("Ostatnie &projekty"));
    m_recentMenu->setObjectName(QStringLiteral("recentProjects"));
    // Without settings the recent list starts empty and lasts only as long as this object.
    if (const QSettings* settings = programSettings()) {
        m_recent = settings->value(QLatin1String(kRecentKey)).toStringList();
    }
    rebuildRecentMenu();

    m_titleTimer.setSingleShot(true);
    m_titleTimer.setInterval(kTitlePauseMilliseconds);
    connect(&m_titleTimer, &QTimer::timeout, this, &ProjectCommands::refreshTitle);
    watchControls();
    // Comes last: it compares and sets the title, which needs the caption, the timer and the form
    // as shown.
    rememberSaved();
}

// Connects the controls that exist at this moment; one created later would not refresh the title.
// The search by base class also finds derived edits such as DurationEdit and FormTextEdit.
void ProjectCommands::watchControls() {
    QWidget* window = m_host.window();
    const auto changed = [this] { m_titleTimer.start(); };
    for (auto* edit : window->findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this, changed);
    }
    for (auto* edit : window->findChildren<QPlainTextEdit*>()) {
        connect(edit, &QPlainTextEdit::textChanged, this, changed);
    }
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        // Leaves out plain push buttons, whose clicks change no form value by themselves.
        if (button->isCheckable()) {
            connect(button, &QAbstractButton::toggled, this, changed);
        }
    }
    for (auto* list : window->findChildren<QComboBox*>()) {
        connect(list, &QComboBox::currentIndexChanged, this, changed);
    }
}

// A file named at the start is opened like one chosen by the user, with its questions and
// messages. The last project is reopened quietly, and a failure goes only to the status line.
void ProjectCommands::openAtStart(const QString& named) {
    if (named.isEmpty()) {
        reopenLast();
    } else {
        openFile(named);
    }
}

void ProjectCommands::reopenLast() {
    const QSettings* settings = programSettings();
    const QString last =
        settings != nullptr ? settings->value(QLatin1String(kLastKey)).toString() : QString();
    if (last.isEmpty()) {
        return;
    }
    // Older versions kept the path as given, relative to a folder they never
    // recorded: it could name another file. The recent list keeps it absolute.
    if (QFileInfo(last).isRelative()) {
        setPath({});
        return;
    }
    // The file is read into a copy, so a failed reading leaves the host's form untouched.
    AuctionForm form = startForm();
    KeptMessages why;
    const std::optional<ProjectFile::Opened> opened =
        ProjectFile::open(coreText(last), form, {why});
    if (!opened) {
        // The start values stay, and the broken file is not the open project.
        m_host.status().report(status::kLastProjectNotOpened + why.text());
        setPath({});
        // The path is absolute here, so it matches the entry that remember stored.
        forget(last);
        return;
    }
    m_host.form() = std::move(form);
    m_host.push();
    takeOpened(last, *opened);
    m_host.status().report(status::kProjectLoaded);
}

// Only the values copyProjectValues covers go back to the start; the rest of the form stays as it
// is now.
AuctionForm ProjectCommands::startForm() const {
    AuctionForm form = m_host.form();
    copyProjectValues(m_startForm, form);
    return form;
}

// Compares contents instead of keeping a "changed" mark: text typed and then deleted again counts
// as no change. It reads the controls, not the host's form, so typing that no pull has copied yet
// counts too.
bool ProjectCommands::hasUnsavedChanges() const {
    return m_keys != m_savedKeys || ProjectSnapshot::lines(m_shownForm()) != m_savedLines;
}

void ProjectCommands::rememberSaved() {
    m_savedLines = ProjectSnapshot::lines(m_shownForm());
    m_savedKeys = m_keys;
    refreshTitle();
}

void ProjectCommands::refreshTitle() {
    // A waiting refresh is covered by this one.
    m_titleTimer.stop();
    // Only the last suffix is cut, so "a.b.c" shows as "a.b". With unsaved changes the title
    // begins "a.b* – ".
    const QString name = m_path.isEmpty() ? kUnnamed : QFileInfo(m_path).completeBaseName();
    const QString mark = hasUnsavedChanges() ? QStringLiteral("*") : QString();
    m_host.window()->setWindowTitle(name + mark + QStringLiteral(" – ") + m_caption);
}

bool ProjectCommands::mayReplaceForm() {
    if (!hasUnsavedChanges()) {
        return true;
    }
    const int answer = Prompter::current().ask(
        m_host.window(), qtText(kProgramCaption),
        QStringLiteral("Formularz zawiera niezapisane zmiany."),
        {QStringLiteral("Zapisz"), QStringLiteral("Nie zapisuj"), QStringLiteral("Anuluj")});
    // Saving allows the replacement only if it worked: a refused duration or a cancelled file
    // dialog keeps the form. Any answer but the first two counts as cancel.
    return (answer == 0 && save()) || answer == 1;
}

// A project in a newer format goes to saveAs, so a plain save does not overwrite it in this
// program's format.
bool ProjectCommands::save() {
    if (m_path.isEmpty() || m_readOnlyProject) {
        return saveAs();
    }
    return saveTo(m_path);
}

bool ProjectCommands::saveAs() {
    // A duration too long stops the save before any question.
    if (!m_host.pull()) {
        return false;
    }
    // The pull above has also brought the main header up to date, from which the name of a project
    // without a file is proposed.
    const std::string appDir = m_host.form().m_appDir;
    // The first save into the projects' folder makes it, so the dialog can start there.
    ProjectFile::createFolder(appDir);
    const QString proposed = m_path.isEmpty()
                                 ? qtText(ProjectFile::proposedFileName(m_host.form().m_mainHeader))
                                 : QFileInfo(m_path).fileName();
    const QString chosen =
        chooseFileToSave(m_host.window(), FileKind::Projects,
                         projectRequest(QStringLiteral("Zapisz projekt jako"), proposed),
                         qtText(ProjectFile::folder(appDir)));
    if (chosen.isEmpty()) {
        return false;
    }
    return saveTo(chosen);
}

bool ProjectCommands::saveTo(const QString& path) {
    // save comes here directly, so the pull is needed here even though saveAs has made one. If it
    // refuses, nothing is written.
    const bool saved = m_host.pull() &&
                       ProjectFile::save(coreText(path), m_host.form(), m_keys, m_host.messages());
    m_host.status().report(saved ? status::kProjectSaved : status::kProjectNotSaved);
    // The path, the recent list and the saved state change only after a successful write; after a
    // failure the project still counts as unsaved under its old path.
    if (saved) {
        // From here on save writes straight to the new file.
        m_readOnlyProject = false;
        setPath(path);
        remember(path);
        rememberSaved();
    }
    return saved;
}

void ProjectCommands::newProject() {
    if (!mayReplaceForm()) {
        return;
    }
    m_host.form() = startForm();
    m_host.push();
    m_keys = {};
    m_readOnlyProject = false;
    // Also clears the stored last project, so the next start does not reopen the one just left.
    setPath({});
    // Needs the pushed form and the emptied keys, or the new project would start with the mark of
    // unsaved changes.
    rememberSaved();
    emit keysReplaced();
    m_host.status().report(status::kNewProject);
}

void ProjectCommands::open() {
    const QString chosen = chooseFileToOpen(m_host.window(), FileKind::Projects,
                                            projectRequest(QStringLiteral("Otwórz projekt"), {}),
                                            qtText(ProjectFile::folder(m_host.form().m_appDir)));
    if (!chosen.isEmpty()) {
        openFile(chosen);
    }
}

// Asks about unsaved changes before reading, so the question comes even if the file then cannot be
// opened. False means the user held on to the form or the reading failed; neither takes over a new
// project.
bool ProjectCommands::openFile(const QString& path) {
    if (!mayReplaceForm()) {
        return false;
    }
    AuctionForm form = startForm();
    const std::optional<ProjectFile::Opened> opened =
        ProjectFile::open(coreText(path), form, {m_host.messages()});
    if (!opened) {
        m_host.status().report(status::kProjectNotLoaded);
        return false;
    }
    // Only now is the old project given up. The push has to come before takeOpened, which records
    // the controls' contents as saved.
    m_host.form() = std::move(form);
    m_host.push();
    takeOpened(path, *opened);
    m_host.status().report(status::kProjectLoaded);
    if (opened->newerFormat()) {
        Prompter::current().message(
            m_host.window(), qtText(kProgramCaption),
            QStringLiteral("Projekt %1 zapisała nowsza wersja programu (format %2). Otwarto go "
                           "tylko do odczytu: zmiany można zapisać pod nową nazwą (Zapisz "
                           "jako…).")
                .arg(path)
                .arg(opened->format));
    }
    return true;
}

// Takes over what belongs to an opened project besides the form. The caller must have pushed the
// form already.
void ProjectCommands::takeOpened(const QString& path, const ProjectFile::Opened& opened) {
    m_keys = opened.keys;
    m_readOnlyProject = opened.newerFormat();
    emit keysReplaced();
    // The path is dropped, so save will ask for a file name. Comparing with the start values puts
    // the star in the title as soon as the loaded project differs from them.
    if (opened.source == ProjectFile::Opened::Source::Snapshot) {
        // A new project, saved nowhere yet: unsaved unless it holds the start values.
        setPath({});
        m_savedLines = ProjectSnapshot::lines(m_startForm);
        m_savedKeys = {};
        refreshTitle();
        return;
    }
    setPath(path);
    remember(path);
    rememberSaved();
}

// Absolute, so the next start finds it from any working directory.
void ProjectCommands::setPath(const QString& path) {
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    // An empty path is stored too, and reopenLast takes it as "nothing to reopen". The sync writes
    // it out now instead of at some later moment.
    if (QSettings* settings = programSettings()) {
        settings->setValue(QLatin1String(kLastKey), m_path);
        settings->sync();
    }
}

void ProjectCommands::remember(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing first moves a known path to the front without a duplicate: A, B, C becomes C, A, B
    // after C is opened.
    m_recent.removeAll(absolute);
    m_recent.prepend(absolute);
    while (m_recent.size() > kRecentProjects) {
        m_recent.removeLast();
    }
    keepRecent();
}

// Compares the text exactly, so the path has to be given as the list holds it.
void ProjectCommands::forget(const QString& path) {
    m_recent.removeAll(path);
    keepRecent();
}

void ProjectCommands::keepRecent() {
    if (QSettings* settings = programSettings()) {
        settings->setValue(QLatin1String(kRecentKey), m_recent);
        settings->sync();
    }
    rebuildRecentMenu();
}

// Runs after each change of the list, so the menu and m_recent agree. An empty list greys the
// submenu out.
void ProjectCommands::rebuildRecentMenu() {
    m_recentMenu->clear();
    m_recentMenu->setEnabled(!m_recent.isEmpty());
    for (const QString& path : m_recent) {
        QAction* action =
            m_recentMenu->addAction(QFileInfo(path).completeBaseName() + QStringLiteral("  (") +
                                    path + QStringLiteral(")"));
        action->setData(path);
        // The path is captured as a copy, because forget and openFile change the list that the
        // loop's reference points into.
        connect(action, &QAction::triggered, this, [this, path] {
            // Checked before openFile, so a vanished project leaves the list without a question
            // about unsaved changes.
            if (!QFileInfo(path).isFile()) {
                Prompter::current().message(
                    m_host.window(), qtText(kProgramCaption),
                    QStringLiteral("Nie ma już projektu: %1. Usunięto go z listy ostatnich "
                                   "projektów.")
                        .arg(path));
                forget(path);
                return;
            }
            openFile(path);
        });
    }
}

// Like the two setters below, changes only m_keys and not m_savedKeys, so a new value counts as
// unsaved. No control signals such a change, so the title is refreshed directly.
void ProjectCommands::setMarketplace(ProjectJson value) {
    m_keys.setMarketplace(std::move(value));
    refreshTitle();
}

void ProjectCommands::setOffer(std::string id) {
    m_keys.setOffer(std::move(id));
    refreshTitle();
}

void ProjectCommands::setFields(ProjectFields fields) {
    m_keys.setFields(std::move(fields));
    refreshTitle();
}

// The record may belong to a file that is no longer the open one; then it is ignored. Both paths
// are made absolute, so a relative one still matches.
void ProjectCommands::takePublished(const QString& path, const PublishRecord& record) {
    if (m_path.isEmpty() ||
        QFileInfo(m_path).absoluteFilePath() != QFileInfo(path).absoluteFilePath()) {
        return;
    }
    // The file holds the record already: it is not an unsaved change.
    m_keys.setPublished(record);
    // Set in both copies, so their comparison comes out as it did before and the title needs no
    // refresh.
    m_savedKeys.setPublished(record);
}

void ProjectCommands::exportSnapshot() {
    if (!m_host.maySaveData() || !m_host.pull()) {
        m_host.status().report(status::kProjectNotSaved);
        return;
    }
    const AuctionForm& form = m_host.form();
    const std::string path = form.m_appDir + ProjectSnapshot::kFileName;
    if (ProjectSnapshot::isSaved(form.m_appDir)) {
        const std::string bytes = datafile::readBytes(path, m_host.messages());
        // m_snapshotBytes is what this object last wrote or loaded. Equal bytes mean the file is
        // still that project and is replaced without a question; at the first export, or after a
        // change from outside, the user is asked.
        if (bytes != m_snapshotBytes) {
            // Read into a form of its own, just to name the stored project in the question; the
            // open form is not touched.
            AuctionForm stored;
            ProjectSnapshot::parse(datafile::decodeText(bytes), stored,
                                   [] { return std::string(); });
            const int answer = Prompter::current().ask(
                m_host.window(), qtText(kProgramCaption),
                QStringLiteral("Plik %1 zawiera inny projekt: „%2”. Zastąpić go projektem „%3”?")
                    .arg(QLatin1String(ProjectSnapshot::kFileName), qtText(stored.m_mainHeader),
                         qtText(form.m_mainHeader)),
                {QStringLiteral("Zastąp"), QStringLiteral("Anuluj")});
            if (answer != 0) {
                m_host.status().report(status::kProjectNotSaved);
                return;
            }
        }
    }
    if (!ProjectSnapshot::save(form, m_host.messages())) {
        m_host.status().report(status::kProjectNotSaved);
        return;
    }
    // Read back from the disk, so the next export compares with what the file really holds.
    m_snapshotBytes = datafile::readBytes(path, m_host.messages());
    // Without a project file zapis.dk holds the project, as it always did.
    if (m_path.isEmpty()) {
        rememberSaved();
    }
    m_host.status().report(status::kProjectSaved);
}

void ProjectCommands::importSnapshot() {
    AuctionForm& form = m_host.form();
    if (!ProjectSnapshot::isSaved(form.m_appDir)) {
        Prompter::current().message(m_host.window(), QStringLiteral("Informacja"),
                                    QStringLiteral("Brak zapisanego projektu."));
        m_host.status().report(status::kNoSavedProject);
        return;
    }
    // Asks only when something would be lost, and any answer but the first leaves everything as it
    // was.
    if (hasUnsavedChanges() &&
        Prompter::current().ask(
            m_host.window(), qtText(kProgramCaption),
            QStringLiteral("Wczytać zapisany projekt? Zmiany w formularzu zostaną utracone."),
            {QStringLiteral("Wczytaj"), QStringLiteral("Anuluj")}) != 0) {
        return;
    }
    // The load replaces what the fields show, a duration too long for a
    // pull included, so such a duration cannot stop it.
    form = m_shownForm();
    // A file that could not be read was reported and changes nothing.
    if (ProjectSnapshot::load(form, {m_host.messages()}).unreadable) {
        return;
    }
    // The controls must show the loaded values before rememberSaved reads them below.
    m_host.push();
    m_snapshotBytes =
        datafile::readBytes(form.m_appDir + ProjectSnapshot::kFileName, m_host.messages());
    // What zapis.dk holds is a project of no file of its own.
    m_keys = {};
    m_readOnlyProject = false;
    // Without a path the next save asks for a file name, and the next start reopens nothing.
    setPath({});
    rememberSaved();
    m_host.status().report(status::kProjectLoaded);
}

} // namespace lotrix
