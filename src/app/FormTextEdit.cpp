/*
 * Turns Return and keypad Enter, Shift+Enter included, into a signal, while Tab moves the focus
 * instead of typing a character.
 */
#include "app/FormTextEdit.h"

#include <QKeyEvent>

namespace lotrix {

FormTextEdit::FormTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

void FormTextEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace lotrix
