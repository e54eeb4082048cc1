/*
 * Builds a row of photo, text and photo cells once, then shows a section by filling and revealing
 * the cells it needs. A photo cell's place in m_photos is also its item's index in the section;
 * m_textItem holds the index of the text. Data comes in through showSection, while typing,
 * addresses, button clicks and dropped files go out as signals, the section itself never being
 * written here. showSection can be called again after each change, as it leaves an unchanged text
 * or photo alone.
 */
#include "sectioneditor/ItemEditors.h"

#include "description/MarketplaceTexts.h"
#include "sectioneditor/GalleryTexts.h"
#include "sectioneditor/HistoryTexts.h"
#include "sectioneditor/PhotoView.h"
#include "sectioneditor/SectionTextEdit.h"
#include "widgets/TextFields.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace lotrix {

namespace {

namespace t = marketplace::texts;
namespace h = historytexts;
using Kind = marketplace::TextBlock::Kind;

// The format buttons of a text, in the order they show.
struct FormatEntry {
    Kind kind;
    const char* caption;
    const char* name;
};
constexpr FormatEntry kFormats[] = {
    {Kind::Heading1, t::kHeading1, "marketplaceHeading1"},
    {Kind::Heading2, t::kHeading2, "marketplaceHeading2"},
    {Kind::Paragraph, t::kParagraph, "marketplaceParagraph"},
    {Kind::Bullet, t::kBulletList, "marketplaceBulletList"},
    {Kind::Numbered, t::kNumberedList, "marketplaceNumberedList"},
};
// The first row of formats holds this many; a narrow window still shows all.
constexpr std::size_t kFirstRow = 3;

QPushButton* formatButton(QWidget* parent, QBoxLayout* row, const char* caption, const char* name) {
    auto* button = new QPushButton(qtText(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // A click leaves the focus in the text, with the caret and selection the format is meant for.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(true);
    row->addWidget(button);
    return button;
}

} // namespace

ItemEditors::ItemEditors(net::Transport& photos, QWidget* parent)
    : QWidget(parent), m_step(h::kTyping) {
    setObjectName(QStringLiteral("marketplaceSectionEditor"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_empty = new QLabel(qtText(t::kEmptyEditor), this);
    row->addWidget(m_empty);
    // A text is the first item before a photo or the second after one, so
    // photo, text, photo in a row hold every layout.
    makePhotoCell(photos, 0);
    row->addWidget(m_photos[0].cell, 1);
    row->addWidget(makeTextCell(), 1);
    makePhotoCell(photos, 1);
    row->addWidget(m_photos[1].cell, 1);
}

QWidget* ItemEditors::makeTextCell() {
    m_textCell = new QWidget(this);
    auto* column = new QVBoxLayout(m_textCell);
    column->setContentsMargins(0, 0, 0, 0);
    m_text = new SectionTextEdit(m_textCell);
    m_text->setObjectName(QStringLiteral("marketplaceText"));
    auto* formats = new QHBoxLayout;
    auto* moreFormats = new QHBoxLayout;
    std::vector<std::pair<Kind, QPushButton*>> kindButtons;
    // With kFirstRow at 3, entries 0 to 2 (both headings and the paragraph) go in the first row, 3
    // and 4 (the lists) in the second, where bold follows them.
    for (std::size_t k = 0; k < std::size(kFormats); ++k) {
        const FormatEntry& format = kFormats[k];
        QPushButton* button = formatButton(m_textCell, k < kFirstRow ? formats : moreFormats,
                                           format.caption, format.name);
        connect(button, &QPushButton::clicked, this, [this, kind = format.kind] {
            // The name holds just while setKind runs: an `edited` signal sent during the call is
            // passed on as a format change. It is set back at once, or the next typed letter would
            // carry the wrong step name.
            m_step = h::kFormatting;
            m_text->setKind(kind);
            m_step = h::kTyping;
        });
        kindButtons.emplace_back(format.kind, button);
    }
    QPushButton* bold = formatButton(m_textCell, moreFormats, t::kBold, "marketplaceBold");
    bold->setToolTip(QStringLiteral("Ctrl+B"));
    connect(bold, &QPushButton::clicked, this, [this] {
        m_step = h::kFormatting;
        m_text->toggleBold();
        m_step = h::kTyping;
    });
    // The buttons show the format at the caret.
    connect(m_text, &SectionTextEdit::formatShown, this,
            [kindButtons, bold](Kind kind, bool isBold) {
                for (const auto& [buttonKind, button] : kindButtons) {
                    // setChecked emits toggled but not clicked, so showing the format at the caret
                    // does not apply it again. The list of buttons is captured by copy because the
                    // local one is gone when this runs.
                    button->setChecked(buttonKind == kind);
                }
                bold->setChecked(isBold);
            });
    formats->addStretch();
    moreFormats->addStretch();
    column->addLayout(formats);
    column->addLayout(moreFormats);
    column->addWidget(m_text, 1);
    connect(m_text, &SectionTextEdit::edited, this, [this] { emit textEdited(m_step); });
    connect(m_text, &SectionTextEdit::pasted, this, &ItemEditors::pasted);
    connect(m_text, &SectionTextEdit::longPasteStarted, this, &ItemEditors::longPasteStarted);
    return m_textCell;
}

// `item` is the cell's index, the number its signals carry and the suffix of its object names: the
// second cell's view is "marketplaceImage1".
void ItemEditors::makePhotoCell(net::Transport& photos, std::size_t item) {
    PhotoCell& photo = m_photos.at(item);
    const QString suffix = QString::number(item);
    photo.cell = new QWidget(this);
    auto* column = new QVBoxLayout(photo.cell);
    column->setContentsMargins(0, 0, 0, 0);
    photo.view = new PhotoView(photos, photo.cell);
    photo.view->setObjectName(QStringLiteral("marketplaceImage") + suffix);
    photo.address = new QLineEdit(photo.cell);
    photo.address->setObjectName(QStringLiteral("marketplaceImageUrl") + suffix);
    photo.address->setPlaceholderText(qtText(t::kPhotoAddress));
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(photo.address, 1);
    auto* file = new QPushButton(qtText(t::kPhotoFromDisk), photo.cell);
    file->setObjectName(QStringLiteral("marketplaceImageFile") + suffix);
    file->setAutoDefault(false);
    sourceRow->addWidget(file);
    auto* gallery = new QPushButton(qtText(gallerytexts::kButton), photo.cell);
    gallery->setObjectName(QStringLiteral("marketplaceImageGallery") + suffix);
    gallery->setAutoDefault(false);
    sourceRow->addWidget(gallery);
    photo.upload = new QLabel(photo.cell);
    photo.upload->setObjectName(QStringLiteral("marketplaceImageUpload") + suffix);
    photo.upload->setWordWrap(true);
    column->addWidget(photo.view, 1);
    column->addLayout(sourceRow);
    column->addWidget(photo.upload);
    connect(photo.address, &QLineEdit::editingFinished, this, [this, item] {
        const std::string url = coreText(m_photos.at(item).address->text().trimmed());
        // Editing ends on Enter or when the field loses focus. A blank field sends nothing, so
        // emptying it does not ask for a change of photo.
        if (!url.empty()) {
            emit photoAddressEntered(item, url);
        }
    });
    connect(file, &QPushButton::clicked, this, [this, item] { emit photoFileRequested(item); });
    connect(gallery, &QPushButton::clicked, this, [this, item] { emit galleryRequested(item); });
    // The cell is a plain QWidget: it gets drags only once it accepts drops, and eventFilter then
    // handles them for it.
    photo.cell->setAcceptDrops(true);
    photo.cell->installEventFilter(this);
}

bool ItemEditors::eventFilter(QObject* watched, QEvent* event) {
    const auto cell = std::ranges::find_if(
        m_photos, [watched](const PhotoCell& photo) { return photo.cell == watched; });
    if (cell == m_photos.end() ||
        (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop)) {
        return QWidget::eventFilter(watched, event);
    }
    // QDragEnterEvent derives from QDropEvent, so the one cast serves both kinds of event. The
    // drag has to be accepted on entering, or no drop would follow.
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    // Of several files dropped together, the first local one is taken; web addresses are passed
    // over.
    const auto file = std::ranges::find_if(urls, [](const QUrl& url) { return url.isLocalFile(); });
    if (file == urls.end()) {
        return false;
    }
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        emit photoFileDropped(static_cast<std::size_t>(cell - m_photos.begin()),
                              file->toLocalFile());
    }
    return true;
}

// A null section hides all the cells and shows the hint instead. For a photo followed by a text,
// `photos` becomes {true, false} and m_textItem 1, so the first photo cell and the text cell are
// visible. Items past the second are not shown.
void ItemEditors::showSection(const marketplace::Section* section) {
    m_empty->setVisible(section == nullptr);
    bool text = false;
    std::array<bool, 2> photos{};
    if (section != nullptr) {
        for (std::size_t i = 0; i < section->items.size() && i < m_photos.size(); ++i) {
            const marketplace::Item& item = section->items[i];
            if (item.type == marketplace::Item::Type::Text) {
                text = true;
                m_textItem = i;
                // Shown again only when it differs, so the caret keeps its place.
                if (marketplace::textContentHtml(m_text->blocks()) != item.value) {
                    m_text->setBlocks(marketplace::textBlocks(item.value));
                }
            } else {
                photos.at(i) = true;
                showPhoto(i, item);
            }
        }
    }
    m_textCell->setVisible(text);
    for (std::size_t i = 0; i < m_photos.size(); ++i) {
        // A hidden cell keeps its contents, so the same photo coming back to it is not loaded
        // again.
        m_photos.at(i).cell->setVisible(photos.at(i));
    }
}

void ItemEditors::showPhoto(std::size_t item, const marketplace::Item& photo) {
    PhotoCell& cell = m_photos.at(item);
    // showSection comes here for each photo on every refresh; stopping at an equal one spares the
    // view a reload and leaves a half-typed address in place.
    if (cell.shown == photo) {
        return;
    }
    cell.shown = photo;
    cell.view->showPhoto(qtText(photo.value), photo.localFile);
    // An address field with the focus may be in use, so its text is not replaced. A disk photo
    // leaves the field empty, its path standing in the upload note below.
    if (!cell.address->hasFocus()) {
        cell.address->setText(photo.localFile ? QString() : qtText(photo.value));
    }
    cell.upload->setVisible(photo.localFile);
    cell.upload->setText(qtText(photo.value) + QStringLiteral(" — ") + qtText(t::kToUpload));
}

void ItemEditors::focusItem(std::size_t item) {
    // m_textItem keeps its value from the last section that had a text, so it counts only while
    // the text cell is visible.
    if (m_textCell->isVisible() && item == m_textItem) {
        m_text->setFocus();
    } else if (item < m_photos.size() && m_photos.at(item).cell->isVisible()) {
        m_photos.at(item).address->setFocus();
    }
}

} // namespace lotrix
