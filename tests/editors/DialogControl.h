#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

namespace lotrix::test {

// A control of a dialog by its number, among the dialog's own controls: the
// dialogs it owns number theirs alike.
template <class W = QAbstractButton> W* control(QWidget& dialog, int id) {
    return dialog.findChild<W*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

} // namespace lotrix::test
