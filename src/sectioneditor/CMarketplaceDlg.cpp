/*
 * Edits a marketplace description section by section, and keeps it converted from the auction form
 * until the seller changes it. Form changes go through m_updateTimer and LiveConversion to
 * converted; the seller's go through edit to push, whose undo command comes back to setState. Both
 * ways end in showAll, which expands blocks and fields into m_expanded, checks the result and
 * refreshes the lists, the counters and the preview. Stored sections are what is edited, expanded
 * ones what is counted, copied and exported; m_storedOf leads from these to those. The same class
 * serves as the editor of a single block.
 */
#include "sectioneditor/CMarketplaceDlg.h"

#include "conversion/ConversionFindings.h"
#include "conversion/MarketplaceConverter.h"
#include "conversion/MarketplaceView.h"
#include "conversion/TextBlocks.h"
#include "description/CompactJson.h"
#include "description/FindingCap.h"
#include "description/MarketplaceExport.h"
#include "description/MarketplaceTexts.h"
#include "description/StoredDescription.h"
#include "form/MessageSink.h"
#include "form/StatusReport.h"
#include "publish/OfferPhotoTexts.h"
#include "sectioneditor/BlockFrame.h"
#include "sectioneditor/BlockTexts.h"
#include "sectioneditor/DescriptionPreview.h"
#include "sectioneditor/EditCommand.h"
#include "sectioneditor/EditorPlacement.h"
#include "sectioneditor/ExportPromptTexts.h"
#include "sectioneditor/FieldTable.h"
#include "sectioneditor/FindingColours.h"
#include "sectioneditor/FindingList.h"
#include "sectioneditor/FormChangeTexts.h"
#include "sectioneditor/GalleryTexts.h"
#include "sectioneditor/HistoryKeys.h"
#include "sectioneditor/HistoryTexts.h"
#include "sectioneditor/ItemEditors.h"
#include "sectioneditor/OfferPhotoPicker.h"
#include "sectioneditor/PasteTexts.h"
#include "sectioneditor/PhotoView.h"
#include "sectioneditor/PreviewTexts.h"
#include "sectioneditor/SectionTextEdit.h"
#include "storage/BlockFiles.h"
#include "widgets/FolderMemory.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUndoCommand>
#include <QVBoxLayout>
#include <algorithm>

namespace lotrix {

namespace {

namespace t = marketplace::texts;
namespace h = historytexts;
namespace f = formchangetexts;
namespace p = previewtexts;
namespace b = blocktexts;
namespace mp = marketplace;
using mp::Layout;

// A change of the form shows at most this long after it was made; the
// changes in between are converted once.
constexpr int kUpdateDelayMs = 150;
// The whole description's preview follows typing at this pace, so a key
// never waits for it.
constexpr int kPreviewDelayMs = 300;
constexpr int kExcerptCharacters = 70;
// The size at which every panel reads well, and each column's least width;
// a smaller screen gets most of itself.
constexpr QSize kReadableSize(1120, 740);
constexpr int kLeftMinimumWidth = 380;
constexpr int kSideMinimumWidth = 260;
constexpr int kPreviewMinimumHeight = 240;
constexpr auto kGeometryKey = "marketplaceEditor/geometry";
constexpr QSize kLayoutPictureSize(48, 32);

struct LayoutEntry {
    Layout layout;
    const char* caption;
    const char* name; // of its command in the menu of new sections
};
// The order here is also the order of the rows in m_layoutList: changeSelectedLayout takes a row
// number as an index into this table, and showEditor turns an entry back into its row.
constexpr LayoutEntry kLayoutEntries[] = {
    {Layout::Text, t::kLayoutText, "marketplaceAddText"},
    {Layout::Image, t::kLayoutImage, "marketplaceAddImage"},
    {Layout::ImageText, t::kLayoutImageText, "marketplaceAddImageText"},
    {Layout::TextImage, t::kLayoutTextImage, "marketplaceAddTextImage"},
    {Layout::ImageImage, t::kLayoutImageImage, "marketplaceAddImageImage"},
};

// The layout has to be in the table, for the result of the search is dereferenced without a check.
// The reference points into kLayoutEntries itself, which lets showEditor work out the entry's
// index from its address.
const LayoutEntry& entryOf(Layout layout) {
    return *std::find_if(std::begin(kLayoutEntries), std::end(kLayoutEntries),
                         [&](const LayoutEntry& entry) { return entry.layout == layout; });
}

// The layout as a small picture: a photo a framed hill, a text three lines.
QIcon layoutPicture(Layout layout) {
    QPixmap pixmap(kLayoutPictureSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const mp::Section section = mp::emptySection(layout);
    const int count = static_cast<int>(section.items.size());
    // The items share the width evenly. With two of them each gets 48 / 2 = 24 pixels, and its
    // slot, less a margin of 2 on each side, is 20 by 28 at x = 2 or x = 26.
    const int width = kLayoutPictureSize.width() / count;
    for (int i = 0; i < count; ++i) {
        const QRect slot(i * width + 2, 2, width - 4, kLayoutPictureSize.height() - 4);
        if (section.items[static_cast<std::size_t>(i)].type == mp::Item::Type::Image) {
            painter.fillRect(slot, QColor(0xb8, 0xd4, 0xee));
            painter.setBrush(QColor(0x4a, 0x7a, 0x3a));
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(QPolygon({slot.bottomLeft(), slot.center(), slot.bottomRight()}));
        } else {
            painter.setPen(QColor(0x60, 0x60, 0x60));
            for (int line = 1; line <= 3; ++line) {
                const int y = slot.top() + line * slot.height() / 4;
                painter.drawLine(slot.left() + 2, y, slot.right() - 2, y);
            }
        }
    }
    return QIcon(pixmap);
}

QPushButton* buttonIn(QWidget* parent, QBoxLayout* row, const char* caption, const char* name) {
    auto* button = new QPushButton(qtText(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter in a text
    // field could then press it.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

// A list under its title; a findings list where `List` says so.
template <class List = QListWidget>
List* listIn(QWidget* parent, QBoxLayout* column, const char* title, const char* name) {
    auto* group = new QGroupBox(qtText(title), parent);
    auto* layout = new QVBoxLayout(group);
    auto* list = new List(group);
    list->setObjectName(QString::fromLatin1(name));
    list->setWordWrap(true);
    layout->addWidget(list);
    column->addWidget(group);
    return list;
}

QString number(std::size_t value) {
    return QLocale(QLocale::Polish).toString(static_cast<qulonglong>(value));
}

void showCounter(QLabel* label, const char* text, std::size_t count, std::size_t limit) {
    // A count equal to the limit still fits: with a limit of 100, 100 is shown plainly and 101 in
    // bold in the error colour. The empty style sheet takes the colour off again once the count is
    // back within the limit.
    const bool over = count > limit;
    label->setText(qtText(text).arg(number(count), number(limit)));
    label->setProperty("overLimit", over);
    label->setStyleSheet(
        over ? QStringLiteral("color: %1; font-weight: bold;").arg(errorColour().name())
             : QString());
}

// What of the form the description is made of.
std::string formDescriptionOf(const AuctionForm& form) {
    // The line breaks keep the three parts apart: "ab" and "c" differ from "a" and "bc". The
    // string serves for comparing with m_formAtEdit, so changes in other fields of the form do not
    // bring up the bar.
    return form.m_mainHeader + '\n' + form.m_descHeader + '\n' + form.m_description;
}

} // namespace

LiveConversion::Conversion CMarketplaceDlg::defaultConversion() {
    return [](const AuctionForm& form) { return mp::convertForMarketplace(form); };
}

// The form is reached in two ways: source gives its present contents, and the widget is watched
// for changes. The parts are built before the timers and the conversion are connected, because the
// handlers write into them.
CMarketplaceDlg::CMarketplaceDlg(FormSource source, QWidget& form, MessageSink& messages,
                                 StatusReport& status, QWidget* parent,
                                 LiveConversion::Conversion conversion)
    : QDialog(parent), m_source(std::move(source)), m_form(&form), m_messages(messages),
      m_status(status), m_live(std::move(conversion), this) {
    setObjectName(QStringLiteral("marketplaceDialog"));
    setWindowTitle(qtText(t::kExportTitle));
    setModal(false);
    // A tool window of the main window: it stays above it while both show.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildParts();

    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(kUpdateDelayMs);
    // The form is read when the timer fires, so its newest contents are used. A description that
    // follows the form is converted anew; one edited by the seller stays, and the form is just
    // compared with m_formAtEdit; in a block's editor nothing happens.
    connect(&m_updateTimer, &QTimer::timeout, this, [this] {
        if (!m_edited) {
            m_live.request(m_source());
        } else if (m_blockName.empty()) {
            m_formChanged->setVisible(formDescriptionOf(m_source()) != m_formAtEdit);
        }
    });
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(kPreviewDelayMs);
    connect(&m_previewTimer, &QTimer::timeout, this, &CMarketplaceDlg::showPreview);
    connect(&m_live, &LiveConversion::converted, this, &CMarketplaceDlg::converted);
    connect(&m_live, &LiveConversion::gaveUp, this, [this] {
        m_gaveUp = true;
        showFindings();
    });
    followChanges(form);
}

// Makes the widgets and connects them; rows, counters and findings are filled later, by showAll.
// The object names matter to the code too: editBlock finds the publish button by its name in order
// to hide it.
void CMarketplaceDlg::buildParts() {
    auto* top = new QHBoxLayout;
    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName(QStringLiteral("marketplaceState"));
    top->addWidget(m_stateLabel);
    m_recreate = buttonIn(this, top, t::kRecreate, "marketplaceRecreate");
    top->addStretch();
    // Said while the form's description differs from the one the edited
    // description was made beside.
    m_formChanged = new QWidget(this);
    m_formChanged->setObjectName(QStringLiteral("marketplaceFormChanged"));
    auto* changed = new QHBoxLayout(m_formChanged);
    changed->setContentsMargins(0, 0, 0, 0);
    auto* changedText = new QLabel(qtText(f::kFormChanged), m_formChanged);
    changedText->setWordWrap(true);
    changed->addWidget(changedText, 1);
    QPushButton* fromForm =
        buttonIn(m_formChanged, changed, t::kRecreate, "marketplaceFormChangedRecreate");
    QPushButton* keepMine = buttonIn(m_formChanged, changed, f::kKeepMine, "marketplaceKeepMine");
    m_formChanged->hide();
    // Unlike recreate, this asks nothing first; the step is on the undo stack, so the seller's
    // description can be brought back.
    connect(fromForm, &QPushButton::clicked, this, [this] {
        push(h::kRecreating, {m_description.sections, false, 0});
    });
    // The form as it is now becomes the one to compare with, so the bar stays away until the
    // description there changes again. Even a change back to the older text brings it up.
    connect(keepMine, &QPushButton::clicked, this, [this] {
        m_formAtEdit = formDescriptionOf(m_source());
        m_formChanged->hide();
    });
    // The counters always in view, on a row of their own.
    auto* counters = new QHBoxLayout;
    for (QLabel** counter : {&m_sectionCount, &m_photoCount, &m_byteCount}) {
        *counter = new QLabel(this);
        counters->addWidget(*counter);
    }
    counters->addStretch();
    m_sectionCount->setObjectName(QStringLiteral("marketplaceSectionCount"));
    m_photoCount->setObjectName(QStringLiteral("marketplacePhotoCount"));
    m_byteCount->setObjectName(QStringLiteral("marketplaceByteCount"));

    // The section commands above the list.
    auto* commands = new QHBoxLayout;
    auto* add = new QToolButton(this);
    add->setObjectName(QStringLiteral("marketplaceAddSection"));
    add->setText(qtText(t::kAddSection));
    add->setPopupMode(QToolButton::InstantPopup);
    add->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* addMenu = new QMenu(add);
    for (const LayoutEntry& entry : kLayoutEntries) {
        QAction* action = addMenu->addAction(layoutPicture(entry.layout), qtText(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this,
                [this, layout = entry.layout] { addSection(layout); });
    }
    add->setMenu(addMenu);
    commands->addWidget(add);
    auto* insertBlock = new QToolButton(this);
    insertBlock->setObjectName(QStringLiteral("marketplaceInsertBlock"));
    insertBlock->setText(qtText(b::kInsertBlock));
    insertBlock->setPopupMode(QToolButton::InstantPopup);
    insertBlock->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* blockMenu = new QMenu(insertBlock);
    blockMenu->setObjectName(QStringLiteral("marketplaceBlockMenu"));
    // The data directory's blocks as they are when the menu opens.
    connect(blockMenu, &QMenu::aboutToShow, this, [this, blockMenu] { fillBlockMenu(*blockMenu); });
    insertBlock->setMenu(blockMenu);
    commands->addWidget(insertBlock);
    m_insertBlock = insertBlock;
    QPushButton* up = buttonIn(this, commands, t::kMoveUp, "marketplaceMoveUp");
    QPushButton* down = buttonIn(this, commands, t::kMoveDown, "marketplaceMoveDown");
    QPushButton* duplicate = buttonIn(this, commands, t::kDuplicate, "marketplaceDuplicate");
    QPushButton* remove = buttonIn(this, commands, t::kRemove, "marketplaceRemove");
    commands->addStretch();
    // The layout and the history on a row of their own, so the window can be narrow.
    auto* layoutRow = new QHBoxLayout;
    layoutRow->addWidget(new QLabel(qtText(t::kLayoutLabel), this));
    m_layoutList = new QComboBox(this);
    m_layoutList->setObjectName(QStringLiteral("marketplaceLayout"));
    m_layoutList->setIconSize(kLayoutPictureSize);
    for (const LayoutEntry& entry : kLayoutEntries) {
        m_layoutList->addItem(layoutPicture(entry.layout), qtText(entry.caption));
    }
    layoutRow->addWidget(m_layoutList);
    layoutRow->addStretch();
    // One action serves both the keys and the button, so its text and its enabled state, set from
    // the signals of m_undo, are right for both. With no step to undo, the text falls back to the
    // plain caption.
    auto* undo = new QAction(qtText(h::kUndo), this);
    undo->setShortcuts(undoKeys());
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, &m_undo, &QUndoStack::undo);
    connect(&m_undo, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&m_undo, &QUndoStack::undoTextChanged, undo, [undo](const QString& step) {
        undo->setText(step.isEmpty() ? qtText(h::kUndo) : qtText(h::kUndoStep).arg(step));
    });
    auto* redo = new QAction(qtText(h::kRedo), this);
    redo->setShortcuts(redoKeys());
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, &m_undo, &QUndoStack::redo);
    connect(&m_undo, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&m_undo, &QUndoStack::redoTextChanged, redo, [redo](const QString& step) {
        redo->setText(step.isEmpty() ? qtText(h::kRedo) : qtText(h::kRedoStep).arg(step));
    });
    for (QAction* action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        layoutRow->addWidget(button);
    }
    undo->setObjectName(QStringLiteral("marketplaceUndo"));
    redo->setObjectName(QStringLiteral("marketplaceRedo"));

    m_sectionList = new QListWidget(this);
    m_sectionList->setObjectName(QStringLiteral("marketplaceSections"));
    m_sectionList->setDragDropMode(QAbstractItemView::InternalMove);
    m_sectionList->setIconSize(kLayoutPictureSize);
    m_sectionList->setWordWrap(true);

    m_items = new ItemEditors(m_photos, this);
    connect(m_items, &ItemEditors::textEdited, this, &CMarketplaceDlg::textEdited);
    // The size is told in whole kilobytes: 2,500,000 bytes are 2441. The flag lets the handler of
    // pasted announce the end of those pastes whose start was announced.
    connect(m_items, &ItemEditors::longPasteStarted, this, [this](std::size_t bytes) {
        m_longPaste = true;
        report(coreText(qtText(pastetexts::kLongPaste).arg(number(bytes / 1024))));
    });
    // textEdited comes first and makes the paste a step of its own. reportPaste comes last, so
    // that its list of what was left out, if there is any, replaces the message that the paste is
    // done.
    connect(m_items, &ItemEditors::pasted, this, [this](const mp::Paste& paste) {
        textEdited(h::kPasting);
        if (m_longPaste) {
            m_longPaste = false;
            report(pastetexts::kLongPasteDone);
        }
        reportPaste(paste);
    });
    connect(
        m_items, &ItemEditors::photoAddressEntered, this,
        [this](std::size_t item, const std::string& url) { setPhoto(item, mp::Item::image(url)); });
    connect(m_items, &ItemEditors::photoFileRequested, this, &CMarketplaceDlg::choosePhotoFile);
    connect(m_items, &ItemEditors::photoFileDropped, this,
            [this](std::size_t item, const QString& path) {
                setPhoto(item, mp::Item::localImage(coreText(QFileInfo(path).absoluteFilePath())));
            });
    connect(m_items, &ItemEditors::galleryRequested, this,
            &CMarketplaceDlg::choosePhotoFromGallery);

    m_blockFrame = new BlockFrame(this);
    m_blockFrame->hide();
    connect(m_blockFrame, &BlockFrame::editRequested, this, &CMarketplaceDlg::editBlock);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("marketplaceSummary"));
    m_summary->setWordWrap(true);

    m_preview = new DescriptionPreview(m_photos, this);
    m_preview->setObjectName(QStringLiteral("marketplacePreview"));
    // The preview numbers the expanded sections, the list the stored ones. With m_storedOf = 0, 1,
    // 1, 2 a click on index 2 selects stored section 1, the block it comes from. The preview is
    // drawn later than m_storedOf is filled, hence the check of the index.
    connect(m_preview, &DescriptionPreview::sectionClicked, this, [this](std::size_t index) {
        if (index < m_storedOf.size()) {
            select(m_storedOf[index]);
        }
    });

    auto* left = new QWidget(this);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addLayout(commands);
    leftColumn->addLayout(layoutRow);
    leftColumn->addWidget(m_sectionList, 1);
    leftColumn->addWidget(m_items, 2);
    leftColumn->addWidget(m_blockFrame, 2);
    leftColumn->addWidget(m_summary);
    leftColumn->addWidget(m_fieldTable);

    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    m_findingList = listIn<FindingList>(side, column, t::kFindingsGroup, "marketplaceFindings");
    m_leftOutList = listIn(side, column, t::kLeftOutGroup, "marketplaceLeftOut");
    m_photoList = listIn(side, column, t::kPhotosGroup, "marketplacePhotos");
    m_fieldTable = new FieldTable(this);
    connect(m_fieldTable, &FieldTable::refused, this, &CMarketplaceDlg::report);
    // A field's value changes what the sections expand to, not the sections themselves, so the
    // editor is left alone.
    connect(m_fieldTable, &FieldTable::fieldsChanged, this, [this] {
        showAll(false);
        emit fieldsChanged();
    });
    // The preview the largest part of the column, the lists a few lines each.
    m_preview->setMinimumHeight(kPreviewMinimumHeight);
    // The page as a computer or a phone shows it.
    auto* pages = new QHBoxLayout;
    pages->addWidget(new QLabel(qtText(p::kPreviewFor), side));
    QPushButton* computer = buttonIn(side, pages, p::kComputer, "marketplacePreviewComputer");
    m_phonePreview = buttonIn(side, pages, p::kPhone, "marketplacePreviewPhone");
    pages->addStretch();
    auto* pageGroup = new QButtonGroup(side);
    for (QPushButton* button : {computer, m_phonePreview}) {
        button->setCheckable(true);
        pageGroup->addButton(button);
    }
    computer->setChecked(true);
    connect(pageGroup, &QButtonGroup::buttonClicked, this, &CMarketplaceDlg::showPreview);
    column->addLayout(pages);
    column->addWidget(m_preview, 4);
    // The three lists were added to the column first and so have the places 0 to 2. With a stretch
    // of 1 each against the preview's 4, the preview has four of the seven shares.
    for (int list = 0; list < 3; ++list) {
        column->setStretch(list, 1);
    }

    left->setMinimumWidth(kLeftMinimumWidth);
    side->setMinimumWidth(kSideMinimumWidth);
    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(left);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // At first the editor three fifths, the lists and the preview the rest.
    splitter->setSizes({kReadableSize.width() * 3 / 5, kReadableSize.width() * 2 / 5});

    // The row of the description's commands; publishing has its place here too.
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("marketplaceButtons"));
    QPushButton* copySection = buttonIn(this, buttons, t::kCopySection, "marketplaceCopySection");
    QPushButton* copyAll = buttonIn(this, buttons, t::kCopyAll, "marketplaceCopy");
    QPushButton* exportFiles = buttonIn(this, buttons, t::kExport, "marketplaceSave");
    QPushButton* publish = buttonIn(this, buttons, t::kPublish, "marketplacePublish");
    m_saveBlock = buttonIn(this, buttons, b::kSaveBlock, "marketplaceSaveBlock");
    m_saveBlock->hide();
    connect(m_saveBlock, &QPushButton::clicked, this, &CMarketplaceDlg::saveBlock);
    buttons->addStretch();
    QPushButton* close = buttonIn(this, buttons, t::kClose, "marketplaceClose");

    // The editor's own status line: the main window's may be under it.
    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(QStringLiteral("marketplaceStatus"));
    m_statusLine->setWordWrap(true);
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_formChanged);
    layout->addLayout(counters);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_statusLine);
    resize(kReadableSize);

    const auto shortcut = [this](QKeyCombination keys, const char* name, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    shortcut(Qt::ALT | Qt::Key_Up, "marketplaceMoveUpKey", [this] { moveSelected(-1); });
    shortcut(Qt::ALT | Qt::Key_Down, "marketplaceMoveDownKey", [this] { moveSelected(1); });

    connect(m_recreate, &QPushButton::clicked, this, &CMarketplaceDlg::recreate);
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(duplicate, &QPushButton::clicked, this, [this] {
        editList(
            h::kDuplicating,
            [this](auto& sections) { return mp::duplicateSection(sections, m_selected); },
            m_selected + 1);
    });
    // The section before the removed one is selected: removing index 2 selects 1. The test for 0
    // is needed because m_selected is unsigned, and 0 - 1 would wrap to a huge number.
    connect(remove, &QPushButton::clicked, this, [this] {
        editList(
            h::kRemoving,
            [this](auto& sections) { return mp::removeSection(sections, m_selected); },
            m_selected > 0 ? m_selected - 1 : 0);
    });
    // activated comes from the seller's choice, not from setCurrentIndex, so showEditor can set
    // the row without changing the section.
    connect(m_layoutList, &QComboBox::activated, this, &CMarketplaceDlg::changeSelectedLayout);
    // Qt also reports the row when showList fills the list or select moves the selection;
    // m_showing marks those times, so that the editor is not refilled in the middle of them. A row
    // of -1 means that none is current.
    connect(m_sectionList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showing && row >= 0) {
            m_selected = static_cast<std::size_t>(row);
            showEditor();
        }
    });
    // Qt has moved the row already when this comes. editList then moves the section to match, or,
    // if the move is refused, writes the rows anew from the unchanged sections.
    connect(m_sectionList->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int to) {
                if (m_showing) {
                    return;
                }
                // Qt names the row before which the moved one lands.
                const auto source = static_cast<std::size_t>(from);
                // Dragged from 0 to below row 2, a row has to = 3 and ends up at 2, as its own
                // place closes up; dragged from 3 to 1 it keeps to = 1.
                const auto target = static_cast<std::size_t>(to > from ? to - 1 : to);
                editList(
                    h::kMoving,
                    [=](auto& sections) { return mp::moveSection(sections, source, target); },
                    target);
            });
    connect(m_findingList, &FindingList::placeChosen, this,
            [this](std::size_t section, std::size_t item) {
                select(section);
                focusItem(item);
            });
    connect(copyAll, &QPushButton::clicked, this,
            [this] { copy(m_expanded.sections, qtText(t::kCopiedAll)); });
    connect(copySection, &QPushButton::clicked, this, [this] {
        if (m_selected < m_description.sections.size()) {
            copy(expandedOf(m_selected), qtText(t::kCopiedSection).arg(m_selected + 1));
        }
    });
    connect(exportFiles, &QPushButton::clicked, this, &CMarketplaceDlg::save);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(publish, &QPushButton::clicked, this, &CMarketplaceDlg::publishRequested);
}

// The widgets are looked up once, through all levels below the form, so those added to it later
// are not followed. Each change just schedules an update, so changes made close together share
// one.
void CMarketplaceDlg::followChanges(QWidget& form) {
    for (auto* edit : form.findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this, &CMarketplaceDlg::scheduleUpdate);
    }
    for (auto* edit : form.findChildren<QPlainTextEdit*>()) {
        connect(edit, &QPlainTextEdit::textChanged, this, &CMarketplaceDlg::scheduleUpdate);
    }
    for (auto* button : form.findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::toggled, this, &CMarketplaceDlg::scheduleUpdate);
    }
    for (auto* list : form.findChildren<QComboBox*>()) {
        connect(list, &QComboBox::currentIndexChanged, this, &CMarketplaceDlg::scheduleUpdate);
    }
}

// A description that follows the form is asked for anew, since changes made while the window was
// hidden started no update. showAll shows what is there already, and converted replaces it when
// the result comes. The place is worked out once; later showings leave the window where it was.
void CMarketplaceDlg::showBeside() {
    if (!m_edited) {
        m_live.request(m_source());
    }
    showAll(true);
    if (!m_placed && parentWidget() != nullptr) {
        m_placed = true;
        placeBeside(*parentWidget()->window());
    }
    show();
    raise();
    activateWindow();
}

// Gives nothing while the description follows the form, so the caller can tell the two cases apart
// by the value alone. Of an edited one the sections are copied, and followPhotos works out the
// photos from them.
std::optional<mp::MarketplaceDescription> CMarketplaceDlg::storedDescription() const {
    if (!m_edited) {
        return std::nullopt;
    }
    mp::MarketplaceDescription stored;
    stored.sections = m_description.sections;
    mp::followPhotos(stored);
    return stored;
}

// Takes a project's description, or none if it follows the form; the old sections then stay until
// the conversion brings new ones. The undo steps belong to the former description, so they go
// first.
void CMarketplaceDlg::setStoredDescription(
    const std::optional<mp::MarketplaceDescription>& stored) {
    // What the window gives is no change to give back to it: the project
    // keeps its stored description as it is until the seller edits.
    m_taking = true;
    m_undo.clear();
    m_blocks.reset(); // another project, perhaps after the blocks changed
    // setState takes this snapshot too, but just when the edited flag changes. From one edited
    // description to another the flag stays true, and the form would be compared with the former
    // project's.
    m_formAtEdit = formDescriptionOf(m_source());
    m_formChanged->hide();
    if (stored) {
        // Its sections are copied once, by the state.
        m_description = {
            {}, stored->images, stored->leftOut, stored->photosToUpload, stored->warnings};
        setState({stored->sections, true, 0}, true);
    } else {
        setState({m_description.sections, false, 0}, true);
    }
    m_taking = false;
}

// Applies a whole state, for the undo history as well as for setStoredDescription. It must not
// push a step itself, or undoing would add to the history.
void CMarketplaceDlg::setState(EditorState state, bool showInEditor) {
    const bool wasEdited = m_edited;
    // When the description stops or starts following the form, the form of this moment becomes the
    // one that later changes are measured against.
    if (state.edited != wasEdited) {
        m_formAtEdit = formDescriptionOf(m_source());
        m_formChanged->hide();
    }
    m_description.sections = std::move(state.sections);
    m_edited = state.edited;
    m_selected = state.selected;
    if (m_edited) {
        mp::followPhotos(m_description);
    } else if (wasEdited || isVisible()) {
        m_live.request(m_source());
    }
    showAll(showInEditor);
    if (!m_taking) {
        emit storedDescriptionChanged();
    }
}

EditorState CMarketplaceDlg::state() const {
    return {m_description.sections, m_edited, m_selected};
}

// A running timer is left to run, not started again. Changes at 0, 50 and 140 ms all go into the
// update at 150 ms, and steady typing cannot put it off.
void CMarketplaceDlg::scheduleUpdate() {
    if (isVisible() && !m_updateTimer.isActive()) {
        m_updateTimer.start();
    }
}

// A result may arrive after the seller has begun to edit, for the conversion was asked for
// earlier; it is then dropped whole. Otherwise it replaces the description without a step in the
// undo history.
void CMarketplaceDlg::converted(const mp::MarketplaceDescription& description) {
    if (m_edited) {
        return; // the seller's own description no longer follows the form
    }
    m_gaveUp = false;
    m_description = description;
    showAll(true);
}

// The state is marked as edited, so the seller's first change ends the following of the form.
void CMarketplaceDlg::edit(const char* name, std::vector<mp::Section> sections,
                           std::size_t selected, int typedItem) {
    push(name, {std::move(sections), true, selected}, typedItem);
}

// QUndoStack::push runs the command's redo at once, and that is what brings the new state to
// setState; it is not applied here a second time. state() has to be read before that, as it is
// what an undo returns to.
void CMarketplaceDlg::push(const char* name, EditorState after, int typedItem) {
    m_undo.push(new EditCommand(
        [this](const EditorState& state, bool showInEditor) { setState(state, showInEditor); },
        qtText(name), state(), std::move(after), typedItem));
}

// The change works on a copy and says by its result whether it was made, so a refused one leaves
// neither a step nor half a change behind. The selection asked for is cut to the last index: with
// three sections left, 3 becomes 2, and with none it is 0.
void CMarketplaceDlg::editList(const char* name,
                               const std::function<bool(std::vector<mp::Section>&)>& change,
                               std::size_t selected) {
    std::vector<mp::Section> sections = m_description.sections;
    if (change(sections)) {
        const std::size_t last = sections.empty() ? 0 : sections.size() - 1;
        edit(name, std::move(sections), std::min(selected, last));
    } else {
        showList(); // a drop the list refused goes back
    }
}

void CMarketplaceDlg::addSection(Layout layout) {
    // The new section goes right below the selected one: with index 2 selected it gets index 3. In
    // an empty list there is nothing to go below.
    const std::size_t at = m_description.sections.empty() ? 0 : m_selected + 1;
    editList(
        h::kAdding,
        [&](auto& sections) { return mp::insertSection(sections, at, mp::emptySection(layout)); },
        at);
}

void CMarketplaceDlg::moveSelected(int by) {
    // The first section cannot go up nor the last one down. The tests also cover an empty list,
    // and they keep m_selected - 1 from wrapping below zero.
    if (by < 0 ? m_selected == 0 : m_selected + 1 >= m_description.sections.size()) {
        return;
    }
    const std::size_t to = by < 0 ? m_selected - 1 : m_selected + 1;
    editList(
        h::kMoving, [&](auto& sections) { return mp::moveSection(sections, m_selected, to); }, to);
}

void CMarketplaceDlg::changeSelectedLayout(int index) {
    if (m_selected >= m_description.sections.size() || index < 0 ||
        !m_description.sections[m_selected].block.empty()) {
        return;
    }
    const Layout layout = kLayoutEntries[index].layout;
    const mp::LayoutChange change = mp::changeLayout(m_description.sections[m_selected], layout);
    // changeLayout reports the items that have no place in the new layout, and the seller is asked
    // before they are lost. Answer 0 makes the change.
    if (!change.dropped.empty()) {
        QStringList what;
        for (const mp::Item& item : change.dropped) {
            what << qtText(item.type == mp::Item::Type::Text ? t::kDroppedText : t::kDroppedPhoto);
        }
        const int answer =
            Prompter::current().ask(this, qtText(t::kExportTitle),
                                    qtText(t::kLayoutQuestion).arg(what.join(QStringLiteral(", "))),
                                    {qtText(t::kChangeLayout), qtText(t::kCancel)});
        if (answer != 0) {
            // The list already shows the layout chosen; showEditor sets it back to the one the
            // section has.
            showEditor();
            return;
        }
    }
    std::vector<mp::Section> sections = m_description.sections;
    sections[m_selected] = change.section;
    edit(h::kLayoutChange, std::move(sections), m_selected);
}

void CMarketplaceDlg::textEdited(const char* step) {
    // Filling the editor from the sections can look like typing; m_showing tells the two apart.
    if (m_showing || m_selected >= m_description.sections.size()) {
        return;
    }
    const std::size_t item = m_items->textItem();
    std::string content = mp::textContentHtml(m_items->text().blocks());
    // A report of a change that leaves the HTML the same makes no step, and does not turn a
    // description that follows the form into an edited one.
    if (m_description.sections[m_selected].items[item].value == content) {
        return;
    }
    std::vector<mp::Section> sections = m_description.sections;
    sections[m_selected].items[item].value = std::move(content);
    // Typing merges into one step; formatting and pasting stand alone.
    const bool typing = std::string_view(step) == h::kTyping;
    // The number tells the merging which item was typed in: item 1 of section 3 gives 7, item 0 of
    // section 4 gives 8. Two numbers for each section suffice for layouts of one or two items.
    edit(step, std::move(sections), m_selected,
         typing ? static_cast<int>(m_selected * 2 + item) : -1);
}

void CMarketplaceDlg::reportPaste(const mp::Paste& paste) {
    QStringList left;
    for (const mp::LeftOut& entry : paste.leftOut) {
        left << qtText(entry.what);
    }
    if (paste.photos > 0) {
        left << qtText(t::kPastePhotos).arg(paste.photos);
    }
    if (!left.isEmpty()) {
        report(coreText(qtText(t::kPasteLeftOut).arg(left.join(QStringLiteral(", ")))));
    }
}

// The same photo given again makes no step. The address field, files and the offer's gallery all
// lead here, the gallery with a step name of its own.
void CMarketplaceDlg::setPhoto(std::size_t item, mp::Item photo, const char* step) {
    if (m_selected >= m_description.sections.size() ||
        m_description.sections[m_selected].items[item] == photo) {
        return;
    }
    std::vector<mp::Section> sections = m_description.sections;
    sections[m_selected].items[item] = std::move(photo);
    edit(step, std::move(sections), m_selected);
}

void CMarketplaceDlg::choosePhotoFile(std::size_t item) {
    FileDialogRequest request;
    request.caption = qtText(t::kPhotoCaption);
    request.filters = {qtText(t::kPhotoFilter)};
    const QString file = chooseFileToOpen(this, FileKind::Photos, request);
    if (!file.isEmpty()) {
        setPhoto(item, mp::Item::localImage(coreText(QFileInfo(file).absoluteFilePath())));
    }
}

void CMarketplaceDlg::choosePhotoFromGallery(std::size_t item) {
    // m_offerId is optional: with no callback, as with no offer yet, the seller gets a message
    // instead of the picker.
    const std::string offer = m_offerId ? m_offerId() : std::string();
    if (offer.empty()) {
        Prompter::current().message(this, qtText(gallerytexts::kTitle),
                                    qtText(publish::texts::kGalleryNoOffer));
        return;
    }
    auto* picker = new OfferPhotoPicker(m_photos, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once and blocks this window while the picker shows, so the photo is set
    // later, from here. The item number is captured by value for that; the section is the one
    // selected at that moment.
    connect(picker, &QDialog::accepted, this, [this, picker, item] {
        if (const std::string url = picker->chosen(); !url.empty()) {
            setPhoto(item, mp::Item::image(url), gallerytexts::kStep);
        }
    });
    picker->read(offer);
    picker->open();
}

void CMarketplaceDlg::recreate() {
    if (!m_edited) {
        return;
    }
    const int answer =
        Prompter::current().ask(this, qtText(t::kExportTitle), qtText(t::kRecreateQuestion),
                                {qtText(t::kRecreate), qtText(t::kCancel)});
    if (answer == 0) {
        // The old sections stay in view until the conversion arrives, which setState asks for when
        // edited turns false. Undoing the step brings back the sections and the edited mark.
        push(h::kRecreating, {m_description.sections, false, 0});
    }
}

// Redraws everything from m_description, in an order that matters. expand fills m_expanded,
// m_storedOf and m_findings; showList colours its rows by the findings and brings m_selected into
// range; the editor and the counters come after that. With showInEditor false the text fields are
// left alone, so that typing is not disturbed.
void CMarketplaceDlg::showAll(bool showInEditor) {
    m_stateLabel->setText(qtText(m_edited ? t::kEdited : t::kFollowsForm));
    m_recreate->setEnabled(m_edited);
    expand();
    // What was left out has lists of its own below.
    for (mp::Finding& finding : mp::conversionFindings(m_description)) {
        if (finding.level == mp::Finding::Level::Warning) {
            m_findings.push_back(std::move(finding));
        }
    }
    mp::capFindings(m_findings);
    showList();
    if (showInEditor) {
        showEditor();
    }
    showCounters();
    showFindings();
    m_leftOutList->clear();
    for (const mp::LeftOut& entry : m_description.leftOut) {
        m_leftOutList->addItem(qtText(entry.place + ": " + entry.what + " — " + entry.reason));
    }
    m_photoList->clear();
    for (const mp::PhotoToUpload& photo : m_description.photosToUpload) {
        const std::string path = photo.path.empty() ? t::kPhotoWithoutPath : photo.path;
        m_photoList->addItem(qtText(path + " — " + photo.note));
    }
    // Unlike scheduleUpdate, this starts a running timer again, so the preview is drawn 300 ms
    // after the last redraw, from m_expanded as it is then.
    m_previewTimer.start();
}

// Works out what the site would get, and where it comes from. m_storedOf has one entry for each
// expanded section, holding the index of its stored one: a text, a block of three sections and a
// photo give 0, 1, 1, 1, 2. Findings are then renumbered by it, for the checker speaks of expanded
// sections and the list shows stored ones.
void CMarketplaceDlg::expand() {
    mp::Expanded expanded = mp::expandDescription(m_description, std::ref(blocks()),
                                                  {fields(), m_source().m_mainHeader});
    m_expanded = std::move(expanded.description);
    m_storedOf.clear();
    for (std::size_t s = 0; s < m_description.sections.size(); ++s) {
        const mp::Section& section = m_description.sections[s];
        std::size_t count = 1;
        if (!section.block.empty()) {
            const mp::BlockContent& block = blocks()(section.block.text());
            // The count has to match what expandDescription puts in for the block, or the entries
            // after it would be off. A section inside a block that names another block is not
            // counted, and a block with no sections adds no entry.
            count = static_cast<std::size_t>(std::ranges::count_if(
                block.sections, [](const mp::Section& inner) { return inner.block.empty(); }));
        }
        m_storedOf.insert(m_storedOf.end(), count, s);
    }
    m_findings = mp::checkDescription(m_expanded);
    // A photo from the disk is on its way to the offer, listed below, not an
    // error; it is one only in what goes to the site without publishing.
    std::erase_if(m_findings, [this](const mp::Finding& finding) {
        const auto section = mp::sectionOfPath(finding.path);
        const auto item = mp::itemOfPath(finding.path);
        // A finding whose path lacks a section or an item cannot be about one photo, so it stays,
        // as errors do. The indexes are checked before they are used on m_expanded.
        return finding.level == mp::Finding::Level::Warning && section && item &&
               *section < m_expanded.sections.size() &&
               *item < m_expanded.sections[*section].items.size() &&
               m_expanded.sections[*section].items[*item].localFile;
    });
    // The blocks' findings name the stored section already; the fields'
    // name an expanded item, like the checker's.
    std::vector<mp::Finding> blockFindings;
    // A finding with an item in its path joins m_findings and is renumbered below; one without is
    // kept apart, since its section number is a stored one and must not be mapped a second time.
    for (mp::Finding& finding : expanded.findings) {
        (mp::itemOfPath(finding.path) ? m_findings : blockFindings).push_back(std::move(finding));
    }
    // The list shows the stored sections: a finding inside a block is the block's.
    for (mp::Finding& finding : m_findings) {
        const auto section = mp::sectionOfPath(finding.path);
        if (!section || *section >= m_storedOf.size()) {
            continue;
        }
        const std::size_t stored = m_storedOf[*section];
        // With m_storedOf = 0, 1, 1, 2, a finding on item 0 of section 3 becomes one on item 0 of
        // section 2. One on section 2 becomes plain section 1, without its item, for an item
        // inside the block has no place in the stored section.
        const std::string rest = finding.path.substr(mp::sectionPath(*section).size());
        finding.path = mp::sectionPath(stored) +
                       (m_description.sections[stored].block.empty() ? rest : std::string());
    }
    std::ranges::move(blockFindings, std::back_inserter(m_findings));
}

// Gives one section for an ordinary index, and for a block those it stands for, in their order. A
// block that expands to nothing gives an empty list, which copy answers with a message.
std::vector<mp::Section> CMarketplaceDlg::expandedOf(std::size_t index) const {
    std::vector<mp::Section> sections;
    for (std::size_t e = 0; e < m_storedOf.size() && e < m_expanded.sections.size(); ++e) {
        if (m_storedOf[e] == index) {
            sections.push_back(m_expanded.sections[e]);
        }
    }
    return sections;
}

// Made when first needed and kept until a reset, which is the way to see newer files. References
// got through the old object must not be used after that.
mp::DirectoryBlocks& CMarketplaceDlg::blocks() {
    if (!m_blocks) {
        m_blocks.emplace(m_source().m_appDir);
    }
    return *m_blocks;
}

const ProjectFields& CMarketplaceDlg::fields() const {
    return m_fieldTable->fields();
}

void CMarketplaceDlg::setFields(const ProjectFields& fields) {
    m_fieldTable->setFields(fields);
    showAll(false);
}

void CMarketplaceDlg::fillBlockMenu(QMenu& menu) {
    menu.clear();
    m_blocks.reset(); // the seller may have changed them since
    const std::vector<std::string> names = blocks::list(m_source().m_appDir);
    if (names.empty()) {
        menu.addAction(qtText(b::kNoBlocks))->setEnabled(false);
    }
    for (const std::string& name : names) {
        connect(menu.addAction(qtText(name)), &QAction::triggered, this,
                [this, name] { insertBlock(name); });
    }
}

void CMarketplaceDlg::insertBlock(const std::string& name) {
    const std::size_t at = m_description.sections.empty() ? 0 : m_selected + 1;
    mp::Section section;
    // The section holds just the block's name; expand puts the block's sections in its place each
    // time, so a later change of the block shows here too.
    section.block = name;
    editList(
        b::kInserting,
        [&](auto& sections) { return mp::insertSection(sections, at, std::move(section)); }, at);
}

// The stored sections are the same after a block was saved, but what they expand to may not be, so
// everything is drawn again, the block's frame included.
void CMarketplaceDlg::refreshBlocks() {
    m_blocks.reset();
    showAll(true);
}

// Opens a second window of this class for the block, deleted on closing. m_blockName makes the
// difference: with it the form is no longer compared, closing asks about unsaved changes, and
// saveBlock has its target. The parts that concern a project are hidden.
void CMarketplaceDlg::editBlock(const std::string& name) {
    if (m_form == nullptr) {
        return;
    }
    m_blocks.reset(); // the file may be newer than what was read
    auto* editor = new CMarketplaceDlg(m_source, *m_form, m_messages, m_status, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setObjectName(QStringLiteral("marketplaceBlockEditor"));
    editor->setWindowTitle(qtText(b::kBlockEditorTitle).arg(qtText(name)));
    editor->m_blockName = name;
    for (QWidget* part : std::initializer_list<QWidget*>{
             editor->m_recreate, editor->m_stateLabel, editor->m_insertBlock, editor->m_fieldTable,
             editor->findChild<QWidget*>(QStringLiteral("marketplacePublish"))}) {
        part->hide();
    }
    editor->m_saveBlock->show();
    // The project's fields go along, so that the block's texts are expanded with their values.
    editor->m_fieldTable->setFields(fields());
    mp::MarketplaceDescription block;
    block.sections = blocks()(name).sections;
    // Given as a stored description, the block counts as edited from the start and does not follow
    // the form. The undo history is empty and clean, which closeEvent relies on.
    editor->setStoredDescription(block);
    connect(editor, &CMarketplaceDlg::blockSaved, this, &CMarketplaceDlg::refreshBlocks);
    editor->resize(size());
    editor->show();
}

void CMarketplaceDlg::saveBlock() {
    // The stored sections are written, not the expanded ones, so the fields stay in the block as
    // fields.
    const ProjectJson stored = mp::storedDescriptionTree(m_description.sections);
    const QString name = qtText(m_blockName);
    if (blocks::save(m_source().m_appDir, m_blockName, stored["sections"], m_messages)) {
        report(coreText(qtText(b::kBlockSaved).arg(name)));
        // The history is marked clean after a write that succeeded, because closeEvent takes one
        // that is not clean for an unsaved block.
        m_undo.setClean();
        emit blockSaved();
    } else {
        report(coreText(qtText(b::kBlockNotSaved).arg(name)));
    }
}

// Rows are reused: their number is made to fit at the end of the list, then each is written anew
// by its index. m_showing holds back the answer to currentRowChanged meanwhile. takeItem hands its
// row over to the caller, hence the delete.
void CMarketplaceDlg::showList() {
    m_showing = true;
    const auto count = static_cast<int>(m_description.sections.size());
    while (m_sectionList->count() > count) {
        delete m_sectionList->takeItem(m_sectionList->count() - 1);
    }
    while (m_sectionList->count() < count) {
        m_sectionList->addItem(QString());
    }
    for (std::size_t i = 0; i < m_description.sections.size(); ++i) {
        showRow(i);
    }
    // The selection can lie past the end after the sections were replaced; it moves to the last
    // one, so the editor drawn next gets a valid index.
    if (m_selected >= m_description.sections.size()) {
        m_selected = m_description.sections.empty() ? 0 : m_description.sections.size() - 1;
    }
    m_sectionList->setCurrentRow(count == 0 ? -1 : static_cast<int>(m_selected));
    m_showing = false;
}

// A row: its number, its layout and the beginning of its text or photo, in
// the colour of its worst finding.
void CMarketplaceDlg::showRow(std::size_t index) {
    const mp::Section& section = m_description.sections[index];
    QListWidgetItem* row = m_sectionList->item(static_cast<int>(index));
    const std::optional<Layout> layout = mp::layoutOf(section);
    QStringList parts;
    if (!section.block.empty()) {
        parts << qtText(b::kBlockRow).arg(qtText(section.block.text()));
        // The row may have shown an ordinary section before, so its picture and tip are cleared.
        row->setIcon(QIcon());
        row->setToolTip(QString());
    }
    for (const mp::Item& item : section.items) {
        if (item.type == mp::Item::Type::Text) {
            // simplified turns line breaks into spaces, and a text over 70 characters is cut to 70
            // and an ellipsis, so that one long text does not fill the list.
            QString text = qtText(mp::clipboardText({mp::Section{{item}}})).simplified();
            if (text.size() > kExcerptCharacters) {
                text = text.left(kExcerptCharacters) + QStringLiteral("…");
            }
            parts << text;
        } else {
            QString photo = QFileInfo(qtText(item.value)).fileName();
            if (item.localFile) {
                photo += QStringLiteral(" (%1)").arg(qtText(t::kToUpload));
            }
            parts << photo;
        }
    }
    // The texts go in with the last arg, so a %1 typed by the seller stays as it is. A section at
    // index 2 with a text and a photo reads like "3. Opis | front.jpg".
    row->setText(QStringLiteral("%1. %2").arg(index + 1).arg(parts.join(QStringLiteral(" | "))));
    if (layout) {
        row->setIcon(layoutPicture(*layout));
        row->setToolTip(qtText(entryOf(*layout).caption));
    }
    const std::string own = mp::sectionPath(index);
    QColor colour;
    for (const mp::Finding& finding : m_findings) {
        // The dot is needed: without it a path that merely begins with the same characters would
        // count as this section's.
        if (finding.path == own || finding.path.starts_with(own + ".")) {
            colour = colourOf(finding.level);
            break; // errors come first
        }
    }
    // The empty brush brings back the list's normal colour once the findings are gone.
    row->setForeground(colour.isValid() ? QBrush(colour) : QBrush());
}

// The selected section's items side by side, each editable.
void CMarketplaceDlg::showEditor() {
    m_showing = true;
    const bool any = m_selected < m_description.sections.size();
    const mp::Section* section = any ? &m_description.sections[m_selected] : nullptr;
    const bool block = section != nullptr && !section->block.empty();
    // A block is edited on its own, never in place.
    m_layoutList->setEnabled(any && !block);
    if (any) {
        if (const auto layout = mp::layoutOf(*section)) {
            m_layoutList->setCurrentIndex(static_cast<int>(&entryOf(*layout) - kLayoutEntries));
        }
    }
    m_items->setVisible(!block);
    m_blockFrame->setVisible(block);
    if (block) {
        m_blockFrame->showBlock(section->block.text(), blocks()(section->block.text()));
    } else {
        m_items->showSection(section);
    }
    m_showing = false;
}

void CMarketplaceDlg::showCounters() {
    // The photos the description shows are counted, not left out.
    mp::MarketplaceDescription unshown = m_expanded;
    // The copy serves the summary alone. From it goes each photo to upload whose path is the value
    // of a local item in some section: that one has its place on the page, while the others are
    // named as left out.
    std::erase_if(unshown.photosToUpload, [this](const mp::PhotoToUpload& photo) {
        return std::ranges::any_of(m_expanded.sections, [&](const mp::Section& section) {
            return std::ranges::any_of(section.items, [&](const mp::Item& item) {
                return item.localFile && item.value == photo.path;
            });
        });
    });
    const std::string leftOut = mp::leftOutSummary(unshown);
    const std::size_t photos = mp::photoCount(m_expanded.sections).all();
    const std::size_t bytes = mp::countedBytes(m_expanded.sections);
    // arg fills the lowest place mark left, so the four calls have to keep this order. The text of
    // what was left out goes in last, so that a percent sign in it is not taken for a place mark.
    const QString summary = qtText(leftOut.empty() ? t::kSummary : t::kSummaryWithLeftOut)
                                .arg(m_expanded.sections.size())
                                .arg(photos)
                                .arg(bytes)
                                .arg(mp::kMaxDescriptionBytes);
    m_summary->setText(leftOut.empty() ? summary : summary.arg(qtText(leftOut)));
    showCounter(m_sectionCount, t::kSectionCounter, m_expanded.sections.size(), mp::kMaxSections);
    showCounter(m_photoCount, t::kPhotoCounter, photos, mp::kMaxImages);
    showCounter(m_byteCount, t::kByteCounter, bytes, mp::kMaxDescriptionBytes);
}

void CMarketplaceDlg::showFindings() {
    m_findingList->showFindings(m_findings, m_description.sections, m_gaveUp);
}

void CMarketplaceDlg::showPreview() {
    const mp::PageLayout& page = m_phonePreview->isChecked() ? mp::kPhonePage : mp::kComputerPage;
    if (m_expanded.sections.size() <= mp::kMaxSections) {
        m_preview->showPage(qtText(mp::layoutHtml(m_expanded, page)));
        return;
    }
    // The sections the site takes: a page of ten times as many, which it
    // refuses anyway, would take the preview many times the description's memory.
    mp::MarketplaceDescription shown;
    shown.sections.assign(m_expanded.sections.begin(),
                          m_expanded.sections.begin() + mp::kMaxSections);
    shown.images = m_expanded.images;
    m_preview->showPage(qtText(mp::layoutHtml(shown, page)));
}

void CMarketplaceDlg::select(std::size_t index) {
    if (index < m_description.sections.size()) {
        m_selected = index;
        // The list would answer the new row with currentRowChanged; that is held back, and
        // showEditor is called once here, also when the row was the current one already.
        m_showing = true;
        m_sectionList->setCurrentRow(static_cast<int>(index));
        m_showing = false;
        showEditor();
    }
}

void CMarketplaceDlg::focusItem(std::size_t item) {
    m_items->focusItem(item);
}

void CMarketplaceDlg::placeBeside(const QWidget& window) {
    // Where the seller left it last time, if that is still on a screen.
    if (QSettings* settings = programSettings()) {
        // With nothing saved yet the array is empty and restoreGeometry returns false, which leads
        // on to the placing beside the window.
        if (restoreGeometry(settings->value(QString::fromLatin1(kGeometryKey)).toByteArray()) &&
            QGuiApplication::screenAt(frameGeometry().center()) != nullptr) {
            return;
        }
    }
    const QRect form = window.frameGeometry();
    // The frame is not known before the first showing; the window's is alike.
    const QSize frame = form.size() - window.size();
    const QRect keep =
        m_keepInView ? QRect(m_keepInView->mapToGlobal(QPoint(0, 0)), m_keepInView->size()) : form;
    const QRect area = window.screen()->availableGeometry();
    // Readable first: it covers the field rather than shrink below that.
    const QSize wanted = (kReadableSize + frame).boundedTo(area.size());
    const QRect place = editorPlace(area, form, keep, wanted, wanted.width());
    resize(place.size() - frame);
    // Narrower than its parts allow it cannot be: it keeps to the screen instead.
    const int x =
        std::max(area.left(), std::min(place.left(), area.right() + 1 - (width() + frame.width())));
    // A QRect's right() is its last pixel, hence the 1 above: on an area from 0, 1920 wide, a
    // window of 800 with a frame of 16 starts at 1104 at the latest. One wider than the area
    // starts at its left edge. The width is asked after resize, since the parts' least widths may
    // have kept it larger.
    move(x, place.top());
}

void CMarketplaceDlg::closeEvent(QCloseEvent* event) {
    // The question is for a block's editor alone; the ordinary one has told of its changes with
    // storedDescriptionChanged. Answer 0 saves, 1 drops the changes and 2 keeps the window open.
    if (!m_blockName.empty() && !m_undo.isClean()) {
        const int answer = Prompter::current().ask(
            this, windowTitle(), qtText(b::kUnsavedBlock).arg(qtText(m_blockName)),
            {qtText(b::kSaveBlock), qtText(b::kDropChanges), qtText(t::kCancel)});
        if (answer == 0) {
            saveBlock();
        }
        // A save that failed leaves the history unclean, and the window then stays open, so the
        // changes are not lost.
        if (answer == 2 || (answer == 0 && !m_undo.isClean())) {
            event->ignore();
            return;
        }
    }
    QDialog::closeEvent(event);
}

void CMarketplaceDlg::hideEvent(QHideEvent* event) {
    if (QSettings* settings = programSettings()) {
        settings->setValue(QString::fromLatin1(kGeometryKey), saveGeometry());
    }
    QDialog::hideEvent(event);
}

void CMarketplaceDlg::report(const std::string& text) {
    m_statusLine->setText(qtText(text));
    m_status.report(text);
}

void CMarketplaceDlg::copy(const std::vector<mp::Section>& sections, const QString& said) {
    if (sections.empty()) {
        report(t::kNothingToCopy);
        return;
    }
    // HTML and plain text travel together, for programs that take the one or the other. The
    // clipboard takes ownership of the object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setHtml(qtText(mp::clipboardHtml(sections)));
    mime->setText(qtText(mp::clipboardText(sections)));
    QApplication::clipboard()->setMimeData(mime);
    report(coreText(said));
}

// What goes to the site is never a file it refuses for its photos from the
// disk: those go to the offer first, or into a file that says it is to finish.
void CMarketplaceDlg::save() {
    namespace e = exportprompts;
    const std::string project = m_projectPath ? coreText(m_projectPath()) : std::string();
    // With photos from the disk the usual export is not reached at all: answer 0 passes on to
    // publishing, 1 to the file to finish, and another one just ends here.
    if (const std::size_t disk = mp::photoCount(m_expanded.sections).disk; disk > 0) {
        const int answer = Prompter::current().ask(
            this, qtText(t::kExportTitle), qtText(e::kDiskPhotosQuestion).arg(disk),
            {qtText(t::kPublish), qtText(e::kSaveToFinish), qtText(t::kCancel)});
        if (answer == 0) {
            emit publishRequested();
        } else if (answer == 1) {
            saveToFinish(project);
        }
        return;
    }
    // Errors do not forbid the export, they ask for a yes, and the question comes before the file
    // dialog. With no errors the condition ends at its first part and nothing is asked.
    const auto errors = static_cast<std::size_t>(std::ranges::count_if(
        m_findings, [](const mp::Finding& f) { return f.level == mp::Finding::Level::Error; }));
    if (errors > 0 && Prompter::current().ask(this, qtText(t::kExportTitle),
                                              qtText(e::kErrorsQuestion).arg(errors),
                                              {qtText(e::kSaveAnyway), qtText(t::kCancel)}) != 0) {
        return;
    }
    FileDialogRequest request;
    request.caption = qtText(t::kSaveCaption);
    request.fileName = qtText(mp::exportFileName(project, false));
    request.filters = {qtText(t::kSaveFilter)};
    request.defaultSuffix = QStringLiteral("json");
    const QString file = chooseFileToSave(this, FileKind::MarketplaceExports, request);
    if (file.isEmpty()) {
        return;
    }
    const std::string path = coreText(file);
    if (mp::writeExport(path, m_expanded, m_messages)) {
        // Both names go in with one call of arg, so a %2 in the first is not replaced by the
        // second.
        report(coreText(qtText(t::kExported).arg(file, qtText(mp::htmlPathBeside(path)))));
    } else {
        report(t::kNotExported);
    }
}

void CMarketplaceDlg::saveToFinish(const std::string& project) {
    namespace e = exportprompts;
    FileDialogRequest request;
    request.caption = qtText(e::kToFinishCaption);
    request.fileName = qtText(mp::exportFileName(project, true));
    request.filters = {qtText(e::kToFinishFilter)};
    request.defaultSuffix = QStringLiteral("json");
    const QString file = chooseFileToSave(this, FileKind::MarketplaceExports, request);
    if (file.isEmpty()) {
        return;
    }
    // The expanded description is written, as in the usual export, so the file holds the blocks'
    // sections and the fields' values and not their names.
    if (mp::writeDescriptionToFinish(coreText(file), m_expanded, m_messages)) {
        report(coreText(qtText(e::kSavedToFinish).arg(file)));
    } else {
        report(t::kNotExported);
    }
}

} // namespace lotrix
