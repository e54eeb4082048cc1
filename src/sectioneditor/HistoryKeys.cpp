/*
 * Gives the undo and redo shortcuts as lists and tests a key event against both; the modifiers
 * have to match as well.
 */
#include "sectioneditor/HistoryKeys.h"

#include <QKeyEvent>

namespace lotrix {

QList<QKeySequence> undoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> redoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

bool isHistoryKey(const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    return undoKeys().contains(pressed) || redoKeys().contains(pressed);
}

} // namespace lotrix
