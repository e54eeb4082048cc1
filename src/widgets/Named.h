#pragma once

#include <QString>

namespace lotrix {

// The widget with the object name its tests find it by.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace lotrix
