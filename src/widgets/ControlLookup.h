#pragma once

#include <QString>
#include <QWidget>

namespace lotrix {

// The control numbered `id` in the window of `owner`. Dialogs owned by a
// window reuse control numbers, so their controls are never returned.
template <class Control> Control* findControl(QWidget& owner, int id) {
    QWidget* const top = owner.window();
    for (Control* found : owner.findChildren<Control*>(QString::number(id))) {
        if (found->window() == top) {
            return found;
        }
    }
    return nullptr;
}

} // namespace lotrix
