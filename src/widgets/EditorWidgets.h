#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace lotrix {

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
