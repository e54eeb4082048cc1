#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace lotrix {

// The control numbered `id` in the window of `owner`, or null when there is
// none of that type: for code that asks what a control is. Dialogs owned by
// a window reuse control numbers, so their controls are never returned.
template <class Control> Control* findControlIfAny(QWidget& owner, int id) {
    QWidget* const top = owner.window();
    for (Control* found : owner.findChildren<Control*>(QString::number(id))) {
        if (found->window() == top) {
            return found;
        }
    }
    return nullptr;
}

// The control numbered `id`, which the window must have: a missing one is a
// wrong name or type, stopped here in debug builds.
template <class Control> Control* findControl(QWidget& owner, int id) {
    Control* const found = findControlIfAny<Control>(owner, id);
    Q_ASSERT_X(found != nullptr, "findControl", qPrintable(QString::number(id)));
    return found;
}

} // namespace lotrix
