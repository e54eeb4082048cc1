/*
 * Searches the seller's offers through a signed-in session and turns the selected rows into
 * project files. find() loads the session and starts an OfferSearch whose answer refills the tree.
 * fetch() maps the selected offer ids to their rows, opens the target folder and hands the ids to
 * an OfferImport, whose events come back through outcome() and, at the end, finished(). The
 * counters reset by fetch() drive the progress bar and the closing summary.
 */
#include "app/CImportDlg.h"

#include "app/AllProjectsTexts.h"
#include "app/ImportTexts.h"
#include "publish/ImportTexts.h"
#include "publish/OfferStatusTexts.h"
#include "publish/PublishTexts.h"
#include "storage/FileSystem.h"
#include "storage/ProjectFile.h"
#include "text/Format.h"
#include "widgets/Named.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace lotrix {

namespace t = importtexts;

namespace {

// The values are the tree's column indices, so their order must match the header labels set in the
// constructor.
enum Column { NameColumn, IdColumn, StateColumn, OutcomeColumn };

// The statuses the seller may look for, as the site names them.
constexpr std::array<const char*, 4> kStatuses = {"ACTIVE", "INACTIVE", "ACTIVATING", "ENDED"};

} // namespace

// Messages sent to m_sink land in the dialog's own line, which has no place for the caption.
void CImportDlg::StatusSink::show(const std::string&, const std::string& text) {
    m_dialog.say(text);
}

// m_session is built from m_transport, m_store and m_sink, and members are initialised in
// declaration order, so those three must stay declared before it.
CImportDlg::CImportDlg(const publish::SiteSettings& settings, std::string appDir, QWidget* parent)
    : QDialog(parent), m_appDir(std::move(appDir)), m_store(settings.site.environment, m_sink),
      m_session(settings.site, m_transport, m_store, m_sink) {
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(qtText(t::kTitle));
    auto* layout = new QVBoxLayout(this);
    auto* query = new QHBoxLayout;
    m_searchText = named(new QLineEdit(this), "importSearch");
    m_searchText->setPlaceholderText(qtText(t::kSearchHint));
    m_status = named(new QComboBox(this), "importStatus");
    // The empty data of this entry is what find() reads as no status filter. The other entries
    // show a translated text and keep the site's own status word as data.
    m_status->addItem(qtText(t::kAnyStatus), QString());
    for (const char* status : kStatuses) {
        m_status->addItem(qtText(publish::texts::offerStatus(status)), QString::fromLatin1(status));
    }
    m_find = named(new QPushButton(qtText(t::kFind), this), "importFind");
    query->addWidget(m_searchText, 1);
    query->addWidget(m_status);
    query->addWidget(m_find);
    layout->addLayout(query);
    m_offers = named(new QTreeWidget(this), "importOffers");
    m_offers->setHeaderLabels(
        {qtText(t::kName), qtText(t::kId), qtText(t::kState), qtText(t::kOutcome)});
    m_offers->setRootIsDecorated(false);
    m_offers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_offers);
    m_replace = named(new QCheckBox(qtText(t::kReplace), this), "importReplace");
    layout->addWidget(m_replace);
    m_progress = named(new QProgressBar(this), "importProgress");
    layout->addWidget(m_progress);
    m_line = named(new QLabel(this), "importLine");
    m_line->setWordWrap(true);
    layout->addWidget(m_line);
    auto* buttons = new QHBoxLayout;
    m_fetch = named(new QPushButton(qtText(t::kFetch), this), "importFetch");
    m_cancel = named(new QPushButton(qtText(t::kCancel), this), "importCancel");
    auto* close = named(new QPushButton(qtText(t::kClose), this), "importClose");
    m_cancel->setEnabled(false);
    buttons->addWidget(m_fetch);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_find, &QPushButton::clicked, this, &CImportDlg::find);
    connect(m_searchText, &QLineEdit::returnPressed, this, &CImportDlg::find);
    connect(m_fetch, &QPushButton::clicked, this, &CImportDlg::fetch);
    connect(m_cancel, &QPushButton::clicked, this, &CImportDlg::cancel);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 460);
    // The first search starts without a click, with an empty name and no status filter.
    find();
}

// Members go in reverse order of declaration: m_lifeline before m_import and m_search, and these
// before the session, store and transport they work with. Moving a member in the class changes
// that order.
CImportDlg::~CImportDlg() = default;

void CImportDlg::say(const std::string& text) {
    m_line->setText(qtText(text));
}

// Cancelling applies to an import, not to a search: while find() runs without an import, m_import
// is null and the button stays off although running is true. fetch() therefore creates m_import
// before it calls this.
void CImportDlg::setRunning(bool running) {
    m_find->setEnabled(!running);
    m_fetch->setEnabled(!running);
    m_cancel->setEnabled(running && m_import != nullptr);
}

// Works in two stages: the session answers whether the seller is signed in, and then the search is
// made and started. Both ways out call setRunning(false); a new early return must do so too, or
// the buttons stay disabled.
void CImportDlg::find() {
    setRunning(true);
    say(t::kSearching);
    m_session.load(m_lifeline.guard([this](bool signedIn) {
        if (!signedIn) {
            setRunning(false);
            say(allprojectstexts::kNotSignedIn);
            return;
        }
        // The status and the name are read after the session has loaded, not at the click. An
        // empty vector asks for no particular status.
        std::vector<std::string> statuses;
        if (const QString status = m_status->currentData().toString(); !status.isEmpty()) {
            statuses.push_back(status.toStdString());
        }
        // The assignment destroys the previous search. The member owns the new one before start()
        // is called, so its callback finds m_search set.
        m_search = std::make_unique<publish::OfferSearch>(
            m_session, m_searchText->text().trimmed().toStdString(), std::move(statuses),
            m_lifeline.guard([this](bool ok, const std::vector<publish::OfferSummary>& offers,
                                    const std::string& error) {
                // The rows are replaced after a failed search as well, by whatever offers came
                // with the answer; the line then shows the error in place of the count.
                m_offers->clear();
                for (const publish::OfferSummary& offer : offers) {
                    auto* item = new QTreeWidgetItem(m_offers);
                    item->setText(NameColumn, qtText(offer.name));
                    item->setText(IdColumn, qtText(offer.id));
                    item->setText(StateColumn, qtText(publish::texts::offerStatus(offer.status)));
                }
                m_offers->header()->resizeSections(QHeaderView::ResizeToContents);
                setRunning(false);
                say(ok ? formatted(t::kFound, static_cast<int>(offers.size())) : error);
            }));
        m_search->start();
    }));
}

// Collects the selected rows, prepares the folder and then starts the import. An empty selection
// or an unusable folder ends it before a run exists, so the buttons need no resetting on those
// returns.
void CImportDlg::fetch() {
    std::vector<std::string> ids;
    m_rows.clear();
    for (int row = 0; row < m_offers->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_offers->topLevelItem(row);
        if (item->isSelected()) {
            ids.push_back(item->text(IdColumn).toStdString());
            // The id just added is the key by which outcome() finds this row again.
            m_rows[ids.back()] = item;
            item->setText(OutcomeColumn, {});
        }
    }
    if (ids.empty()) {
        say(t::kNothingChosen);
        return;
    }
    const std::string folder = ProjectFile::folder(m_appDir);
    // The check box is read once, here, so changing it during the run does not affect that run.
    m_folder.emplace(folder, m_replace->isChecked());
    // The order matters: read() is reached only after createFolder() has succeeded.
    if (!ProjectFile::createFolder(m_appDir) || !m_folder->read()) {
        say(formatted(t::kNoFolder, folder));
        return;
    }
    m_chosen = static_cast<int>(ids.size());
    // From here a reported offer adds one to m_done and one to exactly one of m_made, m_kept and
    // m_failed, so those three sum to m_done.
    m_done = m_made = m_kept = m_failed = 0;
    m_progress->setRange(0, m_chosen);
    m_progress->setValue(0);
    say(formatted(t::kProgress, 0, m_chosen));
    publish::OfferImportEvents events;
    events.offer = [this](const publish::OfferSummary& offer, const std::string& name,
                          const nlohmann::ordered_json& description) {
        const publish::ImportedProject made = m_folder->add(offer, name, description);
        const std::string file = os::toUtf8(os::toPath(made.path).filename());
        switch (made.outcome) {
        case publish::ImportedProject::Outcome::Made:
            ++m_made;
            outcome(offer.id, formatted(t::kMade, file));
            return;
        // A replaced project counts as made; the text in its row is what tells the two apart.
        case publish::ImportedProject::Outcome::Replaced:
            ++m_made;
            outcome(offer.id, formatted(t::kReplaced, file));
            return;
        case publish::ImportedProject::Outcome::Kept:
            ++m_kept;
            outcome(offer.id, formatted(publish::texts::kProjectKept, offer.id, file));
            return;
        case publish::ImportedProject::Outcome::Failed:
            ++m_failed;
            outcome(offer.id, formatted(t::kNotWritten, file, made.reason));
            return;
        }
    };
    events.failed = [this](const publish::OfferSummary& offer, const std::string& text) {
        ++m_failed;
        outcome(offer.id, text);
    };
    events.say = [this](const std::string& text) { say(text); };
    // The flag is not used: finished() judges from the counters whether the run was complete.
    events.done = [this](bool) {
        // The run ends inside its last answer: it is let go after it.
        m_transport.after(0, m_lifeline.guard([this] { finished(); }));
    };
    m_import = std::make_unique<publish::OfferImport>(m_session, ids, std::move(events));
    setRunning(true);
    m_import->start();
}

// An id without a row is still counted, so the progress bar does not fall behind.
void CImportDlg::outcome(const std::string& offerId, const std::string& text) {
    if (const auto row = m_rows.find(offerId); row != m_rows.end()) {
        row->second->setText(OutcomeColumn, qtText(text));
    }
    ++m_done;
    m_progress->setValue(m_done);
    say(formatted(t::kProgress, m_done, m_chosen));
}

// Passes the request on and keeps m_import alive; the run ends through its done event and
// finished(). The button goes off at once so that the request is not repeated.
void CImportDlg::cancel() {
    if (m_import) {
        m_import->cancel();
        m_cancel->setEnabled(false);
        say(t::kCancelling);
    }
}

// With 5 chosen and 2 done the line gives the cancelled text with 2 and 5, followed by the counts.
// With 5 of 5 done it gives the counts alone, even if the cancel button was pressed late.
void CImportDlg::finished() {
    m_import.reset();
    setRunning(false);
    m_offers->header()->resizeSections(QHeaderView::ResizeToContents);
    const std::string counted = formatted(t::kCount, m_made, m_kept, m_failed);
    say(m_done < m_chosen ? formatted(t::kCancelled, m_done, m_chosen) + " " + counted : counted);
}

// The dialog is shown without blocking, so the caller goes on at once. It deletes itself on
// closing, and the returned pointer must not be used after that.
CImportDlg* openImportDialog(QWidget* parent, const std::string& appDir, bool sandbox) {
    const std::optional<publish::SiteSettings> settings = publish::siteSettingsFromEnvironment(
        sandbox ? publish::Environment::Sandbox : publish::Environment::Production);
    if (!settings) {
        Prompter::current().message(parent, QString::fromLatin1(publish::texts::kCaption),
                                    QString::fromUtf8(publish::texts::kBaseUrlRefused));
        return nullptr;
    }
    auto* dialog = new CImportDlg(*settings, appDir, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace lotrix
