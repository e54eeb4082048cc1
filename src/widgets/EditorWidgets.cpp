/*
 * Watches a field's key presses and turns Return or keypad Enter into a click on a button.
 */
#include "widgets/EditorWidgets.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace lotrix {

EnterPresses::EnterPresses(QWidget* field, QAbstractButton* button)
    : QObject(field), m_button(button) {
    field->installEventFilter(this);
}

bool EnterPresses::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_button->click();
            // The field never sees the key, even when the button is disabled and click() does
            // nothing.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lotrix
