/*
 * Drives the main window: pull() takes the controls into m_form, a command works on the form, and
 * push() writes it back. A command that needs the typed values gives up when pull() fails, while
 * shownForm() hands readers a copy. The marketplace description lives in m_marketplaceDescription,
 * in the editor once it is made, and as JSON in m_projects; takeStoredDescription() and
 * keepEditedDescription() carry it in the two directions. Settings and layout files are written
 * only after maySaveData() agrees.
 */
#include "app/CMainDlg.h"

#include "app/AllProjectsTexts.h"
#include "app/BlocksDialogTexts.h"
#include "app/CAboutDlg.h"
#include "app/CAddressesDlg.h"
#include "app/CAllProjectsDlg.h"
#include "app/CBlocksDlg.h"
#include "app/CBrowserPathDlg.h"
#include "app/CImportDlg.h"
#include "app/CLayoutDlg.h"
#include "app/CSellerIdDlg.h"
#include "app/CommandShortcuts.h"
#include "app/ImportTexts.h"
#include "app/OfferDescriptionFetch.h"
#include "app/ProjectCommands.h"
#include "app/RefusedDescriptionTexts.h"
#include "colour/qt/ColourCommands.h"
#include "description/Expansion.h"
#include "description/StoredDescription.h"
#include "editors/qt/CRightClickDlg.h"
#include "editors/qt/EditorCommands.h"
#include "form/StatusTexts.h"
#include "generator/PageGenerator.h"
#include "preview/qt/PreviewCommand.h"
#include "publish/ImportTexts.h"
#include "publish/PublishInput.h"
#include "publish/PublishTexts.h"
#include "publish/qt/CPublishDlg.h"
#include "resources/Pictures.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "storage/LayoutFile.h"
#include "storage/ProjectFile.h"
#include "storage/SellerDataFile.h"
#include "storage/SettingsFile.h"
#include "storage/StartupFiles.h"
#include "storage/TemporaryFiles.h"
#include "text/Format.h"
#include "text/Utf8.h"
#include "widgets/ControlIds.h"
#include "widgets/EditorWidgets.h"
#include "widgets/FolderMemory.h"
#include "widgets/FormControls.h"
#include "widgets/FormTextEdit.h"
#include "widgets/MadeOnce.h"
#include "widgets/Prompter.h"
#include "widgets/ScreenFit.h"
#include "widgets/StatusLine.h"
#include "widgets/TextFields.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lotrix {

namespace {

namespace mw = ids::mainWindow;

// Shared by saving and importing, so both file dialogs offer the same type.
FileDialogRequest sellerDataRequest() {
    return textFileRequest(QStringLiteral("Plik tekstowy (*.txt)"));
}

} // namespace

// The order of the steps matters. The controls exist before they are connected, the subsystem
// commands exist before startUp() uses them, and the project is opened last, when its signals
// already have their receivers.
CMainDlg::CMainDlg(const std::string& appDir, const QString& project, QWidget* parent)
    : QDialog(parent), m_messages(this), m_du(*this), m_client(new QWidget(this)),
      m_binding(*m_client), m_status(new StatusLine(this)) {
    setWindowTitle(QStringLiteral("Lotrix v2.0  by quorbel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menu = new QMenuBar(this);
    buildMenu(menu);
    layout->setMenuBar(menu);
    m_client->setFixedSize(m_du.size(578, 386));
    layout->addWidget(m_client);
    layout->addWidget(m_status);

    buildControls();
    // The window is shown without its dialogs: they are made at their first
    // use or once its events run.
    QTimer::singleShot(0, this, [this] {
        madeOnce(m_aboutDlg, this);
        madeOnce(m_addressesDlg, this);
        madeOnce(m_browserPathDlg, this);
        madeOnce(m_layoutDlg, this);
        madeOnce(m_sellerIdDlg, this);
    });
    connectCommands();
    createSubsystemCommands();
    startUp(appDir);
    // m_projects is null until here, so push() checks for it when startUp() calls it. The function
    // passed in gives the form as the controls show it now, not as m_form last held it.
    m_projects = std::make_unique<ProjectCommands>(*this, *menu, [this] { return shownForm(); });
    connect(m_projects.get(), &ProjectCommands::keysReplaced, this,
            &CMainDlg::takeStoredDescription);
    // A menu with this object name must exist by now; buildMenu() does not make it. The items
    // below are appended to it in the order they are created.
    QAction* blocksItem =
        findChild<QMenu*>(QStringLiteral("projectMenu"))->addAction(qtText(blockstexts::kMenuItem));
    blocksItem->setObjectName(QStringLiteral("projectBlocks"));
    connect(blocksItem, &QAction::triggered, this, [this] {
        auto* dialog = new CBlocksDlg(form().m_appDir, m_messages, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &CBlocksDlg::editRequested, this, [this](const std::string& name) {
            onMarketplace();
            m_marketplaceDlg->editBlock(name);
        });
        // The editor is made at its first opening, so there may be none to refresh.
        connect(dialog, &CBlocksDlg::blocksChanged, this, [this] {
            if (m_marketplaceDlg != nullptr) {
                m_marketplaceDlg->refreshBlocks();
            }
        });
        dialog->show();
    });
    QAction* allItem = findChild<QMenu*>(QStringLiteral("projectMenu"))
                           ->addAction(qtText(allprojectstexts::kMenuItem));
    allItem->setObjectName(QStringLiteral("projectAllProjects"));
    // The connection goes from the dialog straight to m_projects, so a sent project is handled
    // there without this window taking part.
    connect(allItem, &QAction::triggered, this, [this] {
        if (CAllProjectsDlg* dialog = openAllProjectsDialog(this, form())) {
            connect(dialog, &CAllProjectsDlg::projectSent, m_projects.get(),
                    &ProjectCommands::takePublished);
        }
    });
    QMenu* projectMenu = findChild<QMenu*>(QStringLiteral("projectMenu"));
    QAction* importItem = projectMenu->addAction(qtText(importtexts::kMenuItem));
    importItem->setObjectName(QStringLiteral("projectImport"));
    connect(importItem, &QAction::triggered, this,
            [this] { openImportDialog(this, form().m_appDir); });
    QAction* fetchItem = projectMenu->addAction(qtText(importtexts::kFetchMenuItem));
    fetchItem->setObjectName(QStringLiteral("projectFetchDescription"));
    // Only a project tied to an offer has one to fetch from.
    const auto enableFetch = [this, fetchItem] {
        fetchItem->setEnabled(!m_projects->offer().empty());
    };
    connect(m_projects.get(), &ProjectCommands::keysReplaced, fetchItem, enableFetch);
    // publishToOffer() can give the project an offer at a later time, so the item is also brought
    // up to date each time the menu opens.
    connect(projectMenu, &QMenu::aboutToShow, fetchItem, enableFetch);
    enableFetch();
    connect(fetchItem, &QAction::triggered, this, &CMainDlg::fetchOfferDescription);
    m_projects->openAtStart(project);

    // Taken last, when the menu, the client area and the status line are in the layout and count
    // towards the hint.
    setFixedSize(sizeHint());
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::buildMenu(QMenuBar* menu) {
    QMenu* options = menu->addMenu(QStringLiteral("O&pcje"));
    // The command number becomes the action's object name, by which the action can be found later.
    // The two actions without a number get a written name instead.
    const auto item = [&](int command, const QString& text, void (CMainDlg::*handler)()) {
        QAction* action = options->addAction(text);
        action->setObjectName(QString::number(command));
        connect(action, &QAction::triggered, this, handler);
    };
    item(ids::menu::kAddresses, QStringLiteral("A&dresy stron z obiektami"),
         &CMainDlg::onAddresses);
    item(ids::menu::kBrowserPath, QStringLiteral("Adres do przeglądarki internetowej"),
         &CMainDlg::onBrowserPath);
    item(ids::menu::kSellerId, QStringLiteral("Numer sprzedającego..."), &CMainDlg::onSellerId);
    options->addAction(QStringLiteral("Opis dla &Allegro..."), this, &CMainDlg::onMarketplace)
        ->setObjectName(QStringLiteral("marketplaceAction"));
    QAction* publish =
        options->addAction(QStringLiteral("&Wyślij do oferty…"), this, &CMainDlg::publishToOffer);
    publish->setObjectName(QStringLiteral("publishAction"));
    publish->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    item(ids::menu::kAbout, QStringLiteral("&O programie..."), &CMainDlg::onAbout);
}

// Looks the controls up by id, so buildControls() must have run.
void CMainDlg::connectCommands() {
    connect(m_create, &QPushButton::clicked, this, [this] { createPage(); });
    // Enter runs the window's default command in the multi-line fields too.
    for (const int id : {mw::kDescriptionEdit, mw::kTermsEdit}) {
        new EnterPresses(control<FormTextEdit>(id), m_create);
    }
    // clicked comes from a click and not from setChecked(), so these handlers do not run when code
    // sets a radio button or a check box.
    const auto onClick = [this](int id, void (CMainDlg::*handler)()) {
        connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    onClick(mw::kSaveAllButton, &CMainDlg::onSaveAll);
    onClick(mw::kLoadAllButton, &CMainDlg::onLoadAll);
    onClick(mw::kSaveSellerDataButton, &CMainDlg::onSaveSellerData);
    onClick(mw::kImportSellerDataButton, &CMainDlg::onImportSellerData);
    onClick(mw::kCustomLayoutRadio, &CMainDlg::onCustomLayout);
    connect(m_client->findChild<QPushButton*>(QStringLiteral("marketplaceButton")),
            &QPushButton::clicked, this, &CMainDlg::onMarketplace);
    auto* marketplace = new QAction(QStringLiteral("Opis dla Allegro"), this);
    marketplace->setObjectName(QStringLiteral("marketplaceShortcut"));
    // Qt tells the main Enter key, Key_Return, from the one on the keypad, Key_Enter, so both are
    // listed.
    marketplace->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter)});
    connect(marketplace, &QAction::triggered, this, &CMainDlg::onMarketplace);
    // The action is in no menu; its shortcut works because the window itself holds the action.
    addAction(marketplace);
    // These only bring the form up to date.
    connect(control<QRadioButton>(mw::kCentreLayoutRadio), &QRadioButton::clicked, this,
            [this] { pull(); });
    connect(control<QCheckBox>(mw::kAskSellerCheck), &QCheckBox::clicked, this, [this] { pull(); });
    connect(control<QRadioButton>(mw::kPopOutMenuLayoutRadio), &QRadioButton::clicked, this,
            [this] {
                if (pull() && m_form.m_layout == static_cast<int>(PageLayout::PopOutMenus)) {
                    push();
                }
            });
    auto* background = control<QComboBox>(controls::kBackgroundList.control);
    // currentIndexChanged is sent for changes made by code too. That is why startUp() and
    // onOwnPicture() block the list's signals while they set it to 0.
    connect(background, &QComboBox::currentIndexChanged, this, [this, background] {
        onOwnPicture(background, controls::kBackgroundList.choice.ownEntry);
    });
    auto* banner = control<QComboBox>(controls::kBannerList.control);
    connect(banner, &QComboBox::currentIndexChanged, this,
            [this, banner] { onOwnPicture(banner, controls::kBannerList.choice.ownEntry); });
}

// Command objects of the other subsystems.
void CMainDlg::createSubsystemCommands() {
    m_colour = std::make_unique<ColourCommands>(*this);
    m_editors = std::make_unique<EditorCommands>(*this);
    m_preview = std::make_unique<PreviewCommand>(*this);
}

// Fills form and controls in two rounds. First the initial form is pushed, the lists and the
// colour scheme go to their first entries, and pull() brings the form in line with that. Then the
// startup files are loaded over it and the second push() shows the result.
void CMainDlg::startUp(const std::string& appDir) {
    push();
    setWindowIcon(programIcon());
    for (const controls::ListControl& combo : controls::kLists) {
        auto* list = control<QComboBox>(combo.control);
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
    }
    m_colour->selectScheme(0);
    pull();
    tempfile::removeStale(appDir);
    tempfile::removeStale(ProjectFile::folder(appDir));
    const StartupState state = loadStartupFiles(m_form, appDir, {m_messages});
    FolderMemory::useDataDirectory(qtText(appDir));
    // The alert text comes back beside the form and belongs to the right-click dialog, so push()
    // would not deliver it.
    m_editors->rightClickDialog().m_alertText = state.alertText;
    push();
    for (const controls::Tooltip& tip : controls::kMainTooltips) {
        control<QWidget>(tip.control)->setToolTip(QString::fromUtf8(tip.text));
    }
    // The picture buttons have no caption: their tooltip names them.
    for (const int id : {mw::kPreviewButton, mw::kSaveAllButton, mw::kLoadAllButton}) {
        // Copies the tooltip, so it must stay after the loop that sets the tooltips.
        control<QWidget>(id)->setAccessibleName(control<QWidget>(id)->toolTip());
    }
    addCommandShortcuts(*this);
    control<QWidget>(mw::kMainHeaderEdit)->setFocus();
}

void CMainDlg::showEvent(QShowEvent* event) {
    // Once, when the screen the window opens on is known.
    if (!m_fittedToScreen) {
        m_fittedToScreen = true;
        fitIntoScreen(*this, *m_client);
    }
    QDialog::showEvent(event);
}

// QDialog answers Escape with reject(), which would close the main window; the key is swallowed
// here instead.
void CMainDlg::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

StatusReport& CMainDlg::status() {
    return *m_status;
}

// On false the form cannot be relied on to match the controls, so callers stop before they save or
// build from it.
bool CMainDlg::pull() {
    return m_binding.pull(m_form);
}

// Overwrites the controls with the form, so typed values not yet pulled are lost. m_editors is
// used unchecked and must exist before the first call; m_projects may still be null during
// startUp().
void CMainDlg::push() {
    m_binding.push(m_form);
    m_editors->followGalleryMarker();
    if (m_projects) {
        m_projects->refreshTitle();
    }
}

// Pulls into a copy, so m_form stays as it was and the method can be const. The result of the pull
// is not looked at: callers get a form in either case.
AuctionForm CMainDlg::shownForm() const {
    AuctionForm shown = m_form;
    m_binding.pull(shown, FormBinding::LongDurations::TakeAsShown);
    return shown;
}

bool CMainDlg::hasUnsavedChanges() const {
    return m_projects->hasUnsavedChanges();
}

// In read-only mode the question has a visible effect, the message. Callers therefore put it last
// in their condition, once there is something to save.
bool CMainDlg::maySaveData() {
    if (m_readOnly) {
        Prompter::current().message(
            this, qtText(kProgramCaption),
            QStringLiteral("Lotrix jest otwarty tylko do odczytu: nic nie zostało zapisane."));
    }
    return !m_readOnly;
}

// Closing a visible QDialog by its title bar also ends up here. Answer 0 saves and then closes, 1
// closes without saving, and any other answer, such as 2 for the last button, keeps the window
// open.
void CMainDlg::reject() {
    if (hasUnsavedChanges()) {
        const int answer = Prompter::current().ask(
            this, qtText(kProgramCaption), QStringLiteral("Formularz zawiera niezapisane zmiany."),
            {QStringLiteral("Zapisz i zakończ"), QStringLiteral("Zakończ bez zapisywania"),
             QStringLiteral("Anuluj")});
        // A failed save keeps the window open.
        if ((answer == 0 && !m_projects->save()) || (answer != 0 && answer != 1)) {
            return;
        }
    }
    QDialog::reject();
}

// A failed pull and a page the generator refuses both leave the optional empty and get the same
// report. After a success push() shows the form the page was built from, and the page also goes to
// the caller.
std::optional<std::string> CMainDlg::createPage() {
    std::optional<std::string> page;
    if (pull()) {
        page = PageGenerator(m_messages).BuildPage(m_form);
    }
    if (!page) {
        m_status->report(status::kPageRefused);
        return std::nullopt;
    }
    push();
    // Plain text only: a rich-text flavour would paste as formatted text
    // instead of the code.
    auto* mime = new QMimeData;
    mime->setText(qtText(*page));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    // The size of the string would give bytes, and a letter such as ł takes two of them in UTF-8.
    m_status->report(status::pageCopied(utf8::length(*page)));
    if (m_sellerIdNotice.dueAfterPage(m_form)) {
        offerSellerId();
    }
    return page;
}

void CMainDlg::onSaveAll() {
    m_projects->exportSnapshot();
}

void CMainDlg::onLoadAll() {
    m_projects->importSnapshot();
}

// The first pull stops the command before a file dialog appears. The second takes the fields as
// they stand once the path is chosen; if it fails, nothing is written and the report says so.
void CMainDlg::onSaveSellerData() {
    if (!pull()) {
        return;
    }
    const QString path = chooseFileToSave(this, FileKind::SellerData, sellerDataRequest());
    if (!path.isEmpty()) {
        const bool saved = pull() && SellerDataFile::save(coreText(path), m_form, m_messages);
        m_status->report(saved ? status::kSellerDataSaved : status::kSellerDataNotSaved);
    }
    push();
}

// The import changes m_form and push() then rewrites the controls, so the typed values are pulled
// first. Without that, fields the import leaves alone would fall back to older values.
void CMainDlg::onImportSellerData() {
    if (!pull()) {
        return;
    }
    const QString path = chooseFileToOpen(this, FileKind::SellerData, sellerDataRequest());
    if (!path.isEmpty()) {
        const bool imported = SellerDataFile::import(coreText(path), m_form, m_messages);
        m_status->report(imported ? status::kSellerDataImported : status::kSellerDataNotImported);
    }
    push();
}

void CMainDlg::onAddresses() {
    if (!pull()) {
        return;
    }
    if (madeOnce(m_addressesDlg, this).edit(m_form) && maySaveData()) {
        saveSettings();
    }
    push();
}

// push() runs after a cancel as well. The dialog may already have changed m_browserPath through
// its find button, but the settings file is written only after a confirmed edit.
void CMainDlg::onBrowserPath() {
    if (!pull()) {
        return;
    }
    if (madeOnce(m_browserPathDlg, this).edit(m_form) && maySaveData()) {
        saveSettings();
    }
    push();
}

// Works on m_form without pull() and push(), so the main window's controls and what was typed in
// them stay untouched.
void CMainDlg::onSellerId() {
    if (madeOnce(m_sellerIdDlg, this).edit(m_form) && maySaveData()) {
        saveSettings();
    }
}

// The button stays in the status line until a seller number is set. A cancelled dialog leaves
// m_sellerId at 0 and the button in place for another try.
void CMainDlg::offerSellerId() {
    auto* offer = new QToolButton(m_status);
    offer->setObjectName(QStringLiteral("sellerIdNotice"));
    offer->setText(qtText(SellerIdNotice::kButton));
    offer->setToolTip(qtText(SellerIdNotice::kText));
    offer->setAccessibleDescription(offer->toolTip());
    offer->setAutoRaise(true);
    // The window keeps its fixed size: the offer is no taller than the line's text.
    offer->setMaximumHeight(m_status->fontMetrics().height());
    m_status->addPermanentWidget(offer);
    connect(offer, &QToolButton::clicked, this, [this, offer] {
        onSellerId();
        if (m_form.m_sellerId != 0) {
            // The click is still being delivered by this button, so it is deleted later, from the
            // event loop.
            offer->deleteLater();
        }
    });
}

void CMainDlg::onAbout() {
    madeOnce(m_aboutDlg, this).exec();
}

// The dialog returns its choices instead of writing them, so a cancel leaves the flags as they
// were. In read-only mode the choices still apply to the form on screen; just the layout file is
// not written.
void CMainDlg::onCustomLayout() {
    if (!pull() || m_form.m_layout != static_cast<int>(PageLayout::Custom)) {
        return;
    }
    if (const auto chosen = madeOnce(m_layoutDlg, this).edit(m_form)) {
        for (const CLayoutDlg::ColumnChoice& column : *chosen) {
            m_form.*column.flag = column.value;
        }
        if (maySaveData()) {
            LayoutFile::save(m_form, m_messages);
        }
        push();
    }
}

// Reacts to the entry for the seller's own picture by asking for its address. After a cancel the
// list goes back to entry 0, with its signals blocked so that the reset does not call this handler
// again.
void CMainDlg::onOwnPicture(QComboBox* list, int ownEntry) {
    if (list->currentIndex() != ownEntry) {
        return;
    }
    if (!madeOnce(m_addressesDlg, this).edit(m_form)) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
        return;
    }
    // The pull brings the new choice in the list into the form before the settings are written.
    if (pull() && maySaveData()) {
        saveSettings();
    }
}

// Beside the form, not modal: it follows the controls as the seller types.
void CMainDlg::onMarketplace() {
    // The tree that could not be read is still in m_projects. Answer 0 drops the refusal and lets
    // an editor without it open; any other answer leaves both the refusal and the tree alone.
    if (!m_storedRefusal.empty()) {
        namespace t = refuseddescriptiontexts;
        if (Prompter::current().ask(this, qtText(t::kCaption),
                                    qtText(formatted(t::kQuestion, m_storedRefusal)),
                                    {qtText(t::kStartAnew), qtText(t::kKeep)}) != 0) {
            return;
        }
        m_storedRefusal.clear();
    }
    if (m_marketplaceDlg == nullptr) {
        m_marketplaceDlg = new CMarketplaceDlg([this] { return shownForm(); }, *m_client,
                                               m_messages, *m_status, this);
        m_marketplaceDlg->keepInView(*control<QWidget>(1028));
        // Path and offer are passed as functions, not values, because they change when another
        // project is opened while the editor stays.
        m_marketplaceDlg->nameExportsAfter([this] { return m_projects->path(); });
        m_marketplaceDlg->offerPhotosOf([this] { return m_projects->offer(); });
        // Handed over before storedDescriptionChanged is connected, so this first transfer cannot
        // come back as an edit. The same holds for setFields() and fieldsChanged below.
        m_marketplaceDlg->setStoredDescription(m_marketplaceDescription);
        connect(m_marketplaceDlg, &CMarketplaceDlg::storedDescriptionChanged, this,
                &CMainDlg::keepEditedDescription);
        connect(m_marketplaceDlg, &CMarketplaceDlg::publishRequested, this,
                &CMainDlg::publishToOffer);
        m_marketplaceDlg->setFields(m_projects->fields());
        connect(m_marketplaceDlg, &CMarketplaceDlg::fieldsChanged, this,
                [this] { m_projects->setFields(m_marketplaceDlg->fields()); });
    }
    m_marketplaceDlg->showBeside();
}

// Carries the project's description to the window, after a change of project and after a fetch. A
// null tree means no description, an unreadable one is refused and hides the editor, and a
// readable one is passed on. The old refusal is cleared first so that it does not outlive the
// project it came from.
void CMainDlg::takeStoredDescription() {
    if (m_marketplaceDlg != nullptr) {
        m_marketplaceDlg->setFields(m_projects->fields());
    }
    m_storedRefusal.clear();
    const ProjectJson& stored = m_projects->marketplace();
    if (stored.is_null()) {
        setMarketplaceDescription(std::nullopt);
        return;
    }
    marketplace::ReadResult read = marketplace::readStoredTree(stored);
    if (!read.parsed) {
        // Not given to the editor, whose first change would replace it.
        m_storedRefusal = read.findings.empty() ? std::string() : read.findings.front().message;
        Prompter::current().message(
            this, qtText(refuseddescriptiontexts::kCaption),
            qtText(formatted(refuseddescriptiontexts::kNotRead, m_storedRefusal)));
        setMarketplaceDescription(std::nullopt);
        if (m_marketplaceDlg != nullptr) {
            m_marketplaceDlg->hide();
        }
        return;
    }
    // What cannot be read of it shows in the editor's findings when it checks.
    setMarketplaceDescription(std::move(read.description));
}

// Runs on a signal of the editor, so m_marketplaceDlg is set. An empty description is stored as a
// null tree, the value takeStoredDescription() reads as none.
void CMainDlg::keepEditedDescription() {
    const std::optional<marketplace::MarketplaceDescription> edited =
        m_marketplaceDlg->storedDescription();
    m_marketplaceDescription = edited;
    m_projects->setMarketplace(edited ? marketplace::storedDescriptionTree(edited->sections)
                                      : ProjectJson());
}

void CMainDlg::publishToOffer() {
    // With a refused description the window's own copy is empty, and the code below would send a
    // description made from the form in its place.
    if (!m_storedRefusal.empty()) {
        Prompter::current().message(
            this, qtText(refuseddescriptiontexts::kCaption),
            qtText(formatted(refuseddescriptiontexts::kNotSent, m_storedRefusal)));
        return;
    }
    std::optional<marketplace::MarketplaceDescription> edited = marketplaceDescription();
    if (edited) {
        // The site gets the blocks' sections and the fields filled.
        marketplace::DirectoryBlocks blocks(form().m_appDir);
        // The expansion goes into the local copy, so the editor keeps its blocks and fields as
        // they are. std::ref hands over the blocks object itself instead of a copy.
        edited = marketplace::expandDescription(*edited, std::ref(blocks),
                                                {m_projects->fields(), shownForm().m_mainHeader})
                     .description;
    }
    // A description from the editor comes before the form; the form is used when there is none.
    publish::PublishInput input = edited
                                      ? publish::publishInputFromDescription(*edited)
                                      : publish::publishInputFromForm(shownForm(), form().m_appDir);
    if (auto* dialog = publish::openPublishDialog(this, std::move(input), m_projects->offer(),
                                                  form().m_appDir, m_desktop)) {
        // The chosen offer is kept with the project, so the next sending starts from it and the
        // fetch item becomes usable.
        connect(dialog, &publish::CPublishDlg::offerChosen, this,
                [this](const QString& offer) { m_projects->setOffer(coreText(offer)); });
    }
}

// Replaces the project's description with the one its offer has on the site. The seller confirms
// before the request starts, and the project is changed only in the answer, after its checks have
// passed.
void CMainDlg::fetchOfferDescription() {
    const std::string offer = m_projects->offer();
    if (offer.empty()) {
        return;
    }
    const QString caption = qtText(importtexts::kFetchMenuItem);
    if (Prompter::current().ask(
            this, caption, qtText(formatted(importtexts::kFetchQuestion, offer)),
            {qtText(importtexts::kFetchReplace), qtText(importtexts::kFetchKeep)}) != 0) {
        return;
    }
    const std::optional<publish::SiteSettings> settings =
        publish::siteSettingsFromEnvironment(publish::Environment::Production);
    if (!settings) {
        Prompter::current().message(this, caption, qtText(publish::texts::kBaseUrlRefused));
        return;
    }
    // Held in a member so that the fetch outlives this method. A new one destroys the one before
    // it.
    m_offerFetch = std::make_unique<OfferDescriptionFetch>(*settings, *m_status);
    // Path and offer are copied at the start; the answer compares them with the project that is
    // open by then.
    m_offerFetch->fetch(offer, [this, offer, caption, path = m_projects->path()](
                                   const std::string& error, const std::string& name,
                                   const nlohmann::ordered_json& description) {
        // Another project took the window meanwhile: this one is not changed.
        if (m_projects->path() != path || m_projects->offer() != offer) {
            return;
        }
        // An empty error with something other than an object means that the offer has no
        // description to take, which gets its own message.
        if (!error.empty() || !description.is_object()) {
            Prompter::current().message(
                this, caption,
                qtText(error.empty() ? formatted(publish::texts::kOfferWithoutDescription, offer)
                                     : error));
            return;
        }
        // Stored in m_projects first, because takeStoredDescription() reads it from there. A
        // fetched tree thus passes the same reading and refusal as one that came with a project.
        m_projects->setMarketplace(description);
        takeStoredDescription();
        m_status->report(formatted(importtexts::kFetched, offer, name));
    });
}

// Once the editor exists its version counts; before that the window's own copy does.
std::optional<marketplace::MarketplaceDescription> CMainDlg::marketplaceDescription() const {
    return m_marketplaceDlg != nullptr ? m_marketplaceDlg->storedDescription()
                                       : m_marketplaceDescription;
}

// Updates the window's copy and the editor, but makes no call to m_projects; that direction
// belongs to keepEditedDescription().
void CMainDlg::setMarketplaceDescription(
    std::optional<marketplace::MarketplaceDescription> stored) {
    m_marketplaceDescription = std::move(stored);
    if (m_marketplaceDlg != nullptr) {
        m_marketplaceDlg->setStoredDescription(m_marketplaceDescription);
    }
}

// Does not check for read-only mode itself: callers must ask maySaveData() first.
void CMainDlg::saveSettings() {
    const bool saved = SettingsFile::save(m_form, m_messages);
    m_status->report(saved ? status::kSettingsSaved : status::kSettingsNotSaved);
}

} // namespace lotrix
