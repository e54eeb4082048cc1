#pragma once

#include "widgets/ControlLookup.h"

#include <QAbstractButton>

namespace lotrix::test {

// A control of a dialog by its number, a button unless told.
template <class W = QAbstractButton> W* control(QWidget& dialog, int id) {
    return findControl<W>(dialog, id);
}

} // namespace lotrix::test
