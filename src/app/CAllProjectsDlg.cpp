/*
 * Lists the project files of one folder with their publish state and sends the selected ones in a
 * single run. showProjects() reads the folder and fills the rows; send() loads the session, turns
 * the selection into targets and starts a PublishAll, whose callbacks report back to the rows, the
 * progress bar and the status line. finished() then drops the run and reads the list again. The
 * callbacks know a project by its index in m_rows, so neither m_rows nor the list may change while
 * a run is going.
 */
#include "app/CAllProjectsDlg.h"

#include "app/AllProjectsTexts.h"
#include "cli/MarketplaceMode.h"
#include "cli/PageMode.h"
#include "description/PublishFingerprint.h"
#include "publish/PublishAllTexts.h"
#include "publish/PublishTexts.h"
#include "storage/FileSystem.h"
#include "storage/ProjectFile.h"
#include "text/Format.h"
#include "widgets/Named.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace lotrix {

namespace t = allprojectstexts;

namespace {

// The order must match the header labels set in the constructor.
enum Column { FileColumn, OfferColumn, SentColumn, ChangedColumn, OutcomeColumn };
// Keeps the full path on the file column's item, whose visible text is only the file name.
constexpr int kPathRole = Qt::UserRole;

// The description a project would send now and its fingerprint; nothing
// with an error finding.
struct Prepared {
    publish::PublishInput input;
    std::string fingerprint;
};

// A converted description is sent from the form, any other from the description itself. The
// fingerprint comes from the chosen description in both cases, so it can be compared with the one
// kept in the publish record.
std::optional<Prepared> prepared(const Project& project) {
    const marketplace::ProjectDescription chosen = marketplace::projectDescription(project);
    if (marketplace::hasError(chosen.findings)) {
        return std::nullopt;
    }
    return Prepared{chosen.converted
                        ? publish::publishInputFromForm(project.form, project.form.m_appDir)
                        : publish::publishInputFromDescription(chosen.description),
                    marketplace::publishFingerprint(chosen.description)};
}

} // namespace

// The status line has no room for a caption, so only the text is shown.
void CAllProjectsDlg::StatusSink::show(const std::string&, const std::string& text) {
    m_dialog.say(text);
}

// Without a cache folder m_cachePath stays empty: the photo cache then starts empty and is never
// written to disk.
CAllProjectsDlg::CAllProjectsDlg(const publish::SiteSettings& settings, AuctionForm started,
                                 QWidget* parent)
    : QDialog(parent), m_started(std::move(started)), m_store(settings.site.environment, m_sink),
      m_session(settings.site, m_transport, m_store, m_sink),
      m_cachePath(PhotoCache::folder().empty() ? std::string()
                                               : PhotoCache::folder() + PhotoCache::kFileName),
      m_cache(m_cachePath.empty() ? PhotoCache() : PhotoCache::load(m_cachePath)) {
    setObjectName(QStringLiteral("allProjectsDialog"));
    setWindowTitle(qtText(t::kTitle));
    auto* layout = new QVBoxLayout(this);
    m_list = named(new QTreeWidget(this), "allProjectsList");
    m_list->setHeaderLabels({qtText(t::kFile), qtText(t::kOffer), qtText(t::kLastSent),
                             qtText(t::kChanged), qtText(t::kOutcome)});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_list);
    m_progress = named(new QProgressBar(this), "allProjectsProgress");
    layout->addWidget(m_progress);
    m_status = named(new QLabel(this), "allProjectsStatus");
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    auto* buttons = new QHBoxLayout;
    m_send = named(new QPushButton(qtText(t::kSend), this), "allProjectsSend");
    m_stop = named(new QPushButton(qtText(t::kStop), this), "allProjectsStop");
    auto* close = named(new QPushButton(qtText(t::kClose), this), "allProjectsClose");
    // Stop is enabled only during a run; send() and finished() switch it.
    m_stop->setEnabled(false);
    buttons->addWidget(m_send);
    buttons->addWidget(m_stop);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_send, &QPushButton::clicked, this, &CAllProjectsDlg::send);
    connect(m_stop, &QPushButton::clicked, this, &CAllProjectsDlg::stop);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after the widgets are made, since it writes to both the list and the status line.
    showProjects();
    resize(760, 420);
}

CAllProjectsDlg::~CAllProjectsDlg() = default;

void CAllProjectsDlg::say(const std::string& text) {
    m_status->setText(qtText(text));
}

std::optional<Project> CAllProjectsDlg::projectAt(const std::string& path,
                                                  MessageSink& messages) const {
    Project project;
    // The file is opened over a copy of the window's form, so m_started stays unchanged for the
    // next project.
    project.form = m_started;
    if (!openProject(path, project, messages)) {
        return std::nullopt;
    }
    return project;
}

void CAllProjectsDlg::showProjects() {
    m_list->clear();
    std::vector<std::string> paths;
    // With an error code the iterator does not throw: a missing folder gives an empty list and a
    // count of 0.
    std::error_code ec;
    for (std::filesystem::directory_iterator
             it(os::toPath(ProjectFile::folder(m_started.m_appDir)), ec),
         end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) &&
            os::toUtf8(it->path().extension()) == ProjectFile::kExtension) {
            paths.push_back(os::toUtf8(it->path()));
        }
    }
    // Directory order is unspecified; sorting gives the rows, and so the run, a steady order.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        // Reading many files must not flood the status line, so messages are dropped here and an
        // unreadable project is told by its row instead.
        QuietMessageSink quiet;
        const std::optional<Project> project = projectAt(path, quiet);
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(FileColumn, qtText(os::toUtf8(os::toPath(path).filename())));
        item->setData(FileColumn, kPathRole, qtText(path));
        if (!project) {
            item->setText(OutcomeColumn, qtText(publish::texts::kProjectUnreadable));
            continue;
        }
        const std::optional<PublishRecord>& last = project->keys.published();
        item->setText(OfferColumn, qtText(project->keys.offer()));
        item->setText(SentColumn, last ? qtText(last->at) : qtText(t::kNeverSent));
        // Empty when the description has an error. A project sent before is then marked as
        // changed, as it is when its fingerprint or its offer differs from the record. One never
        // sent gets no mark.
        const std::optional<Prepared> now = prepared(*project);
        // Changed since it last went: the description, its blocks or its fields give other JSON.
        if (last &&
            (!now || now->fingerprint != last->sha256 || last->offer != project->keys.offer())) {
            item->setText(ChangedColumn, qtText(t::kChangedMark));
        }
    }
    m_list->header()->resizeSections(QHeaderView::ResizeToContents);
    // Counts every project file found, the unreadable ones included.
    say(formatted(t::kProjects, static_cast<int>(paths.size())));
}

void CAllProjectsDlg::send() {
    // Rows are gathered from top to bottom, so projects go in list order, not in the order they
    // were clicked.
    m_rows.clear();
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (m_list->topLevelItem(row)->isSelected()) {
            m_rows.push_back(row);
        }
    }
    if (m_rows.empty()) {
        say(t::kNothingChosen);
        return;
    }
    // Switched off before the session answers, so a second click cannot start another run or
    // replace m_rows. It comes back when sign-in is missing or the run has finished.
    m_send->setEnabled(false);
    m_session.load(m_lifeline.guard([this](bool signedIn) {
        if (!signedIn) {
            m_send->setEnabled(true);
            say(t::kNotSignedIn);
            return;
        }
        std::vector<publish::PublishAll::Target> targets;
        // Targets follow m_rows one for one. With rows 1 and 4 selected, index 0 is row 1 and
        // index 1 is row 4, and the callbacks below go back from index to row the same way.
        for (const int row : m_rows) {
            QTreeWidgetItem* item = m_list->topLevelItem(row);
            item->setText(OutcomeColumn, {});
            targets.push_back(
                {item->text(FileColumn).toStdString(), item->text(OfferColumn).toStdString()});
        }
        const auto path = [this](std::size_t index) {
            return m_list->topLevelItem(m_rows[index])
                ->data(FileColumn, kPathRole)
                .toString()
                .toStdString();
        };
        publish::PublishAllEvents events;
        events.load = [this, path](std::size_t index) -> std::optional<publish::ReadyProject> {
            // The file is read again when its turn comes, so what goes is its content now, not at
            // the time of listing. The project stays in m_current because record() writes the
            // publish record into it.
            m_current = projectAt(path(index), m_sink);
            const std::optional<Prepared> ready = m_current ? prepared(*m_current) : std::nullopt;
            if (!ready) {
                m_list->topLevelItem(m_rows[index])
                    ->setText(
                        OutcomeColumn,
                        qtText(m_current
                                   ? formatted(publish::texts::kNotSent, m_current->keys.offer(),
                                               std::string(publish::texts::kDescriptionHasErrors))
                                   : std::string(publish::texts::kProjectUnreadable)));
                // A project that cannot be sent counts as done too, or the bar would never reach
                // its end.
                ++m_done;
                m_progress->setValue(m_done);
                return std::nullopt;
            }
            return publish::ReadyProject{ready->input, ready->fingerprint,
                                         m_current->keys.published()};
        };
        // Runs after load() has filled m_current for the same index. The photo cache is saved
        // first, so it is kept even if saving the project fails; projectSent is emitted only once
        // the record is in the file.
        events.record = [this, path](std::size_t index, const PublishRecord& record) {
            if (!m_cachePath.empty()) {
                m_cache.save(m_cachePath);
            }
            m_current->keys.setPublished(record);
            if (!ProjectFile::save(path(index), m_current->form, m_current->keys, m_sink)) {
                return false;
            }
            emit projectSent(QString::fromStdString(path(index)), record);
            return true;
        };
        events.line = [this](std::size_t index, const std::string& text) {
            m_list->topLevelItem(m_rows[index])->setText(OutcomeColumn, qtText(text));
            ++m_done;
            m_progress->setValue(m_done);
            say(formatted(t::kProgress, m_done, static_cast<int>(m_rows.size())));
        };
        events.say = [this](std::size_t, const std::string& text) { say(text); };
        // Findings are not shown in this dialog; a row has room only for its outcome text.
        events.findings = [](std::size_t, const std::vector<marketplace::Finding>&) {};
        events.now = publish::utcNow;
        // finished() destroys the PublishAll that is making this call, so it has to wait until the
        // call has returned.
        events.done = [this](bool) {
            // The run ends inside its last step: the list is read again after it.
            m_transport.after(0, m_lifeline.guard([this] { finished(); }));
        };
        // Reset before start(), because the callbacks count up from here.
        m_done = 0;
        m_progress->setRange(0, static_cast<int>(m_rows.size()));
        m_progress->setValue(0);
        m_stop->setEnabled(true);
        m_all = std::make_unique<publish::PublishAll>(m_session, m_photos, m_cache,
                                                      std::move(targets), false, std::move(events));
        m_all->start();
    }));
}

void CAllProjectsDlg::stop() {
    // m_all exists only from the start of a run until finished(), so a stop outside a run does
    // nothing.
    if (m_all) {
        m_all->stop();
        m_stop->setEnabled(false);
        say(t::kStopping);
    }
}

void CAllProjectsDlg::finished() {
    // Both values are copied out before reset() destroys the run that holds them.
    const publish::PublishAllCount count = m_all->count();
    const bool stopped = m_all->stopped();
    m_all.reset();
    // The outcomes live only in the list items, which showProjects() deletes, so they are saved
    // first.
    std::vector<QString> outcomes;
    outcomes.reserve(static_cast<std::size_t>(m_list->topLevelItemCount()));
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        outcomes.push_back(m_list->topLevelItem(row)->text(OutcomeColumn));
    }
    showProjects();
    for (int row = 0; row < m_list->topLevelItemCount() && row < static_cast<int>(outcomes.size());
         ++row) {
        // An empty outcome is not written back, so it cannot wipe the unreadable notice
        // showProjects() may have just set.
        if (!outcomes[static_cast<std::size_t>(row)].isEmpty()) {
            m_list->topLevelItem(row)->setText(OutcomeColumn,
                                               outcomes[static_cast<std::size_t>(row)]);
        }
    }
    m_stop->setEnabled(false);
    m_send->setEnabled(true);
    const std::string counted = formatted(publish::texts::kAllCount, count.sent, count.unchanged,
                                          count.skipped, count.failed);
    // A stopped run also tells how far it got: 3 done of 5 puts "Zatrzymano po 3 z 5." and the
    // advice to send again before the counts.
    say(stopped ? formatted(t::kStopped, m_done, static_cast<int>(m_rows.size())) + " " + counted
                : counted);
}

// Returns while the dialog is still open, since show() does not wait for an answer.
CAllProjectsDlg* openAllProjectsDialog(QWidget* parent, const AuctionForm& started, bool sandbox) {
    const std::optional<publish::SiteSettings> settings = publish::siteSettingsFromEnvironment(
        sandbox ? publish::Environment::Sandbox : publish::Environment::Production);
    if (!settings) {
        Prompter::current().message(parent, QString::fromLatin1(publish::texts::kCaption),
                                    QString::fromUtf8(publish::texts::kBaseUrlRefused));
        return nullptr;
    }
    auto* dialog = new CAllProjectsDlg(*settings, started, parent);
    // The dialog deletes itself when closed, so a caller must not use the returned pointer after
    // that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace lotrix
