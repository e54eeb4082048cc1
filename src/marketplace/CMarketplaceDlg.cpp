/*
 * Shows what the form's contents become on the marketplace: a preview, a summary line and three
 * lists, with buttons to copy or save the result. Signals from the form's fields start a
 * single-shot timer, and when it runs out, refresh is called. That asks m_source for the form,
 * converts it into m_description, collects m_findings and refills the widgets from both. Copying,
 * saving and clicking a finding read those two members, so they work on what the last refresh
 * left. A row of the findings list has the same index as its entry in m_findings.
 */
#include "marketplace/CMarketplaceDlg.h"

#include "marketplace/ConversionFindings.h"
#include "marketplace/MarketplaceConverter.h"
#include "marketplace/MarketplaceExport.h"
#include "marketplace/MarketplaceTexts.h"
#include "marketplace/MarketplaceView.h"
#include "widgets/FolderMemory.h"
#include "widgets/TextFields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>
#include <algorithm>

namespace lotrix {

namespace {

namespace t = marketplace::texts;

// A change shows in the preview at most this long after it was made; the
// changes in between are converted once, so typing never waits for a
// conversion at every key.
constexpr int kUpdateDelayMs = 150;

// Qt's parent chain owns what is made here: the group box belongs to `parent`, the list to the
// group box. The returned pointer is for filling the list, not for deleting it.
QListWidget* listIn(QWidget* parent, QVBoxLayout* column, const char* title, const char* name) {
    auto* group = new QGroupBox(qtText(title), parent);
    auto* layout = new QVBoxLayout(group);
    auto* list = new QListWidget(group);
    list->setObjectName(QString::fromLatin1(name));
    list->setWordWrap(true);
    layout->addWidget(list);
    column->addWidget(group);
    return list;
}

QPushButton* buttonIn(QWidget* parent, QHBoxLayout* row, const char* caption, const char* name) {
    auto* button = new QPushButton(qtText(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // A QDialog makes its push buttons auto-default, so without this, pressing Enter could trigger
    // one of them.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

// `form` is used here only to connect its fields and is not stored, while `messages` is kept as a
// reference and must outlive the dialog. Nothing is converted yet: showBeside runs the first
// refresh.
CMarketplaceDlg::CMarketplaceDlg(FormSource source, QWidget& form, MessageSink& messages,
                                 QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_messages(messages),
      m_preview(new QTextBrowser(this)), m_summary(new QLabel(this)) {
    setObjectName(QStringLiteral("marketplaceDialog"));
    setWindowTitle(qtText(t::kExportTitle));
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    m_preview->setObjectName(QStringLiteral("marketplacePreview"));
    // Otherwise a click on a link would make the browser load its target in place of the preview.
    m_preview->setOpenLinks(false);
    m_summary->setObjectName(QStringLiteral("marketplaceSummary"));

    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    m_findingList = listIn(side, column, t::kFindingsGroup, "marketplaceFindings");
    m_leftOutList = listIn(side, column, t::kLeftOutGroup, "marketplaceLeftOut");
    m_photoList = listIn(side, column, t::kPhotosGroup, "marketplacePhotos");

    auto* splitter = new QSplitter(this);
    auto* left = new QWidget(splitter);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(m_preview);
    leftColumn->addWidget(m_summary);
    splitter->addWidget(left);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* buttons = new QHBoxLayout;
    QPushButton* copyAll = buttonIn(this, buttons, t::kCopy, "marketplaceCopy");
    QPushButton* copySection = buttonIn(this, buttons, t::kCopySection, "marketplaceCopySection");
    QPushButton* saveFile = buttonIn(this, buttons, t::kSave, "marketplaceSave");
    buttons->addStretch();
    QPushButton* close = buttonIn(this, buttons, t::kClose, "marketplaceClose");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(900, 620);

    connect(copyAll, &QPushButton::clicked, this, [this] { copy(m_description.sections); });
    connect(copySection, &QPushButton::clicked, this, [this] {
        // currentSection gives 0 also when the preview has no tables, so the index is checked
        // before use; with an empty description nothing is copied.
        const std::size_t index = currentSection();
        if (index < m_description.sections.size()) {
            copy({m_description.sections[index]});
        }
    });
    connect(saveFile, &QPushButton::clicked, this, &CMarketplaceDlg::save);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_findingList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // With no findings the list still holds one row, the kNoFindings text. Its row 0 is not
        // below a size of 0, so a click on it does nothing.
        const auto row = static_cast<std::size_t>(m_findingList->row(item));
        if (row < m_findings.size()) {
            if (const auto section = marketplace::sectionOfPath(m_findings[row].path)) {
                selectSection(*section);
            }
        }
    });

    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(kUpdateDelayMs);
    connect(&m_updateTimer, &QTimer::timeout, this, &CMarketplaceDlg::refresh);
    followChanges(form);
}

// findChildren searches at every depth but finds only what exists now, so a field added to the
// form later is not followed. Plain push buttons are connected too, but `toggled` comes only from
// checkable ones.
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

// Changes made while the dialog was hidden were not scheduled, so the contents are refreshed
// before it appears. Placing happens once; later calls leave the dialog where the user moved it.
// The parent may be any widget, hence its window() is what the dialog is placed beside.
void CMarketplaceDlg::showBeside() {
    refresh();
    if (!m_placed && parentWidget() != nullptr) {
        m_placed = true;
        placeBeside(*parentWidget()->window());
    }
    show();
    raise();
    activateWindow();
}

// The first time to the right of the window, so the form stays in view; else
// to its left; else over it. Always whole on the window's screen.
void CMarketplaceDlg::placeBeside(const QWidget& window) {
    constexpr int kGap = 8;
    const QRect area = window.screen()->availableGeometry();
    const QRect form = window.frameGeometry();
    // The frame is not known before the first showing; the window's is alike.
    const QSize frame = form.size() - window.size();
    // The size excludes the frame, so the frame's share is taken off the screen area before the
    // dialog is shrunk to fit.
    resize(size().boundedTo(area.size() - frame));
    const QSize own = (size() + frame).boundedTo(area.size());
    // QRect::right() is the last column inside, so the next free one is right() + 1. A window at
    // 100, 1000 wide, has right() 1099, which gives x = 1108. A dialog 916 wide would end at 2024,
    // past a 1920 screen; on the left it would start at -824, so it is set against the right edge
    // at 1004.
    int x = form.right() + 1 + kGap;
    if (x + own.width() > area.right() + 1) {
        const int left = form.left() - kGap - own.width();
        x = left >= area.left() ? left : area.right() + 1 - own.width();
    }
    // std::clamp needs its lower bound not above the upper one. This holds because `own` was
    // bounded to the height of the area.
    const int y = std::clamp(form.top(), area.top(), area.bottom() + 1 - own.height());
    move(x, y);
}

// A running timer is left alone, since restarting it at each key would put the update off until
// typing stops. Changes at 0, 60 and 120 ms share the refresh at 150 ms; one at 160 ms starts a
// new wait.
void CMarketplaceDlg::scheduleUpdate() {
    if (isVisible() && !m_updateTimer.isActive()) {
        m_updateTimer.start();
    }
}

void CMarketplaceDlg::refresh() {
    // This conversion takes in any change still waiting, so a pending timeout would only repeat
    // it.
    m_updateTimer.stop();
    m_description = marketplace::convertForMarketplace(m_source());
    m_findings = marketplace::checkDescription(m_description);
    // What was left out has lists of its own below.
    for (marketplace::Finding& finding : marketplace::conversionFindings(m_description)) {
        if (finding.level == marketplace::Finding::Level::Warning) {
            m_findings.push_back(std::move(finding));
        }
    }
    // Must come before the list is filled below, because a click turns the row number straight
    // into an index of m_findings.
    marketplace::sortErrorsFirst(m_findings);

    // The seller keeps the place being read while the text changes.
    const int scroll = m_preview->verticalScrollBar()->value();
    m_preview->setHtml(qtText(marketplace::previewHtml(m_description)));
    // setHtml replaces the document and loses the scroll position. If the new text is shorter, the
    // scroll bar limits the old value to its new range.
    m_preview->verticalScrollBar()->setValue(scroll);
    const std::string leftOut = marketplace::leftOutSummary(m_description);
    QString summary = qtText(leftOut.empty() ? t::kSummary : t::kSummaryWithLeftOut)
                          .arg(m_description.sections.size())
                          .arg(m_description.images.size())
                          .arg(marketplace::countedBytes(m_description.sections))
                          .arg(marketplace::kMaxDescriptionBytes);
    // arg() fills the lowest-numbered marker left, so the numbers go in first. The left-out text
    // comes last; a percent sign with a digit in it can then not be taken for a marker.
    m_summary->setText(leftOut.empty() ? summary : summary.arg(qtText(leftOut)));

    m_findingList->clear();
    for (const marketplace::Finding& finding : m_findings) {
        // Giving the list as parent also appends the item to it, so there is no addItem call.
        auto* item = new QListWidgetItem(qtText(marketplace::findingLine(finding)), m_findingList);
        if (finding.level == marketplace::Finding::Level::Error) {
            item->setForeground(Qt::darkRed);
        }
    }
    if (m_findings.empty()) {
        m_findingList->addItem(qtText(t::kNoFindings));
    }
    m_leftOutList->clear();
    for (const marketplace::LeftOut& entry : m_description.leftOut) {
        m_leftOutList->addItem(qtText(entry.place + ": " + entry.what + " — " + entry.reason));
    }
    m_photoList->clear();
    for (const marketplace::PhotoToUpload& photo : m_description.photosToUpload) {
        const std::string path = photo.path.empty() ? t::kPhotoWithoutPath : photo.path;
        m_photoList->addItem(qtText(path + " — " + photo.note));
    }
}

// Each section is one table of the preview, in order.
void CMarketplaceDlg::selectSection(std::size_t index) {
    const QList<QTextFrame*> frames = m_preview->document()->rootFrame()->childFrames();
    if (index >= static_cast<std::size_t>(frames.size())) {
        return;
    }
    const QTextFrame* frame = frames[static_cast<qsizetype>(index)];
    QTextCursor cursor = frame->firstCursorPosition();
    // The anchor stays at the table's first position while the cursor goes to its last, which
    // selects the whole table. currentSection then finds this same table, so the copy section
    // button acts on it.
    cursor.setPosition(frame->lastPosition(), QTextCursor::KeepAnchor);
    m_preview->setTextCursor(cursor);
    m_preview->ensureCursorVisible();
}

// Takes the first table that ends at or after the selection's start. With tables ending at 40 and
// 90, position 41 gives 1; position 95, behind them both, gives 0.
std::size_t CMarketplaceDlg::currentSection() const {
    const int position = m_preview->textCursor().selectionStart();
    const QList<QTextFrame*> frames = m_preview->document()->rootFrame()->childFrames();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (position <= frames[i]->lastPosition()) {
            return static_cast<std::size_t>(i);
        }
    }
    return 0;
}

// Offers the same sections as HTML and as plain text, so the program pasted into can take the form
// it supports. The clipboard becomes the owner of `mime`, which must not be deleted here.
void CMarketplaceDlg::copy(const std::vector<marketplace::Section>& sections) {
    auto* mime = new QMimeData;
    mime->setHtml(qtText(marketplace::clipboardHtml(sections)));
    mime->setText(qtText(marketplace::clipboardText(sections)));
    QApplication::clipboard()->setMimeData(mime);
}

void CMarketplaceDlg::save() {
    FileDialogRequest request;
    request.caption = qtText(t::kSaveCaption);
    request.fileName = qtText(t::kSaveName);
    request.filters = {qtText(t::kSaveFilter)};
    request.defaultSuffix = QStringLiteral("json");
    const QString file = chooseFileToSave(this, FileKind::MarketplaceExports, request);
    // An empty name means there is no file to write to, and the export is skipped without a
    // message.
    if (!file.isEmpty()) {
        marketplace::writeExport(coreText(file), m_description, m_messages);
    }
}

} // namespace lotrix
