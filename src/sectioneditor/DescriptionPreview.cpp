#include "sectioneditor/DescriptionPreview.h"

#include <QMouseEvent>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

namespace lotrix {

DescriptionPreview::DescriptionPreview(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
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
