#include "editors/EditorWidgets.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

namespace lotrix {

std::string coreText(const QPlainTextEdit& edit) {
    // toPlainText() would turn no-break spaces into blanks; only the block
    // and line separators become line breaks here.
    QString text = edit.document()->toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // beginning of a frame
        case 0xFDD1: // end of a frame
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return text.toStdString();
}

EnterPresses::EnterPresses(QWidget* field, QAbstractButton* button)
    : QObject(field), m_button(button) {
    field->installEventFilter(this);
}

bool EnterPresses::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lotrix
