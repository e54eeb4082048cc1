#pragma once

#include "widgets/TextFields.h"

#include <QObject>
#include <QString>

class QAbstractButton;
class QWidget;

namespace lotrix {

// Every control carries its control number as its object name.
template <class Widget> Widget* numbered(Widget* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// Makes Enter in a multi-line field press a button instead of breaking the
// line, as in the dialogs whose default button Enter runs from anywhere.
class EnterPresses final : public QObject {
public:
    EnterPresses(QWidget* field, QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_button;
};

} // namespace lotrix
