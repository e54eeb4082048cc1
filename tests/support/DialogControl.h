#pragma once

#include "widgets/ControlLookup.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

namespace lotrix::test {

// A control of a dialog by its number, a button unless told.
template <class W = QAbstractButton> W* control(QWidget& dialog, int id) {
    return findControl<W>(dialog, id);
}

// A control of a dialog by its object name; a missing one ends the test
// program there, naming it.
template <class W> W* namedControl(QWidget* dialog, const char* name) {
    auto* widget = dialog->findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no control %s", name);
    }
    return widget;
}

} // namespace lotrix::test
