#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace lotrix {

namespace detail {

// Depth first, as QObject::findChildren: the first object named `name` that
// is a `Control`. Other windows below `parent` are passed over whole: their
// controls are never the window's, and a dialog holds many.
template <class Control> Control* findInWindow(const QObject& parent, const QString& name) {
    for (QObject* child : parent.children()) {
        if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow()) {
            continue;
        }
        if (child->objectName() == name) {
            if (auto* found = qobject_cast<Control*>(child)) {
                return found;
            }
        }
        if (Control* found = findInWindow<Control>(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace detail

// The control numbered `id` in the window of `owner`, or null when there is
// none of that type: for code that asks what a control is. Dialogs owned by
// a window reuse control numbers, so their controls are never returned.
template <class Control> Control* findControlIfAny(QWidget& owner, int id) {
    return detail::findInWindow<Control>(owner, QString::number(id));
}

// The control numbered `id`, which the window must have: a missing one is a
// wrong name or type, stopped here in debug builds.
template <class Control> Control* findControl(QWidget& owner, int id) {
    Control* const found = findControlIfAny<Control>(owner, id);
    Q_ASSERT_X(found != nullptr, "findControl", qPrintable(QString::number(id)));
    return found;
}

} // namespace lotrix
