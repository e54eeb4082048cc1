#pragma once

#include "app/TextFields.h"

#include <QObject>
#include <QString>
#include <string>

class QAbstractButton;
class QWidget;

namespace lotrix {

// Every control carries its control number as its object name.
template <class Widget> Widget* numbered(Widget* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

inline QString qtText(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string coreText(const QString& text) {
    return text.toStdString();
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
