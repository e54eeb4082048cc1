#pragma once

#include <QKeySequence>
#include <QList>

class QKeyEvent;

namespace lotrix {

// The editor's undo and redo keys, the same on every platform: Ctrl+Z;
// Ctrl+Y and Ctrl+Shift+Z. Written out rather than taken from the
// platform's standard keys, which on X11 name Ctrl+Shift+Z twice.
QList<QKeySequence> undoKeys();
QList<QKeySequence> redoKeys();
// The key is one of them: the fields leave it to the window's history.
bool isHistoryKey(const QKeyEvent& event);

} // namespace lotrix
