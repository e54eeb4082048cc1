#include "sectioneditor/DescriptionPreview.h"

#include "description/MarketplaceExport.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

namespace lotrix {

namespace {

// A photo the preview shows at most this large, its page's width.
constexpr QSize kPhotoBound(marketplace::kComputerPage.width, marketplace::kComputerPage.width);
const QColor kPlaceholderColour(0xdd, 0xdd, 0xdd);

} // namespace

DescriptionPreview::DescriptionPreview(net::Transport& photos, QWidget* parent)
    : QTextBrowser(parent), m_loader(photos, kPhotoBound),
      m_placeholder(4, 3, QImage::Format_RGB32) {
    setOpenLinks(false);
    m_placeholder.fill(kPlaceholderColour);
}

void DescriptionPreview::showPage(const QString& html) {
    m_page = html;
    const int scroll = verticalScrollBar()->value();
    setHtml(html);
    verticalScrollBar()->setValue(scroll);
}

QVariant DescriptionPreview::loadResource(int type, const QUrl& name) {
    // A photo from the disk too, never read here: a pipe would stop the window.
    const bool disk = name.isLocalFile();
    if (type != QTextDocument::ImageResource || (!disk && name.scheme() != QLatin1String("https") &&
                                                 name.scheme() != QLatin1String("http"))) {
        return QTextBrowser::loadResource(type, name);
    }
    if (const auto known = m_photos.constFind(name); known != m_photos.cend()) {
        return known->isNull() ? m_placeholder : *known;
    }
    m_photos.insert(name, {});
    const QString source = disk ? name.toLocalFile() : name.toString();
    m_loader.load(source, disk, [this, name](const QImage& image, const QString&) {
        // One that cannot be shown keeps the placeholder.
        m_photos.insert(name, image.isNull() ? m_placeholder : image);
        showPage(m_page);
    });
    return m_placeholder;
}

void DescriptionPreview::mouseReleaseEvent(QMouseEvent* event) {
    QTextBrowser::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The sections are the page's tables, in order.
    const QTextTable* table = cursorForPosition(event->position().toPoint()).currentTable();
    if (table == nullptr) {
        return;
    }
    const QList<QTextFrame*> sections = document()->rootFrame()->childFrames();
    const auto at = sections.indexOf(const_cast<QTextTable*>(table));
    if (at >= 0) {
        emit sectionClicked(static_cast<std::size_t>(at));
    }
}

} // namespace lotrix
