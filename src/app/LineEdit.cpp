/*
 * Makes a line edit that lookups by number can find, its object name being that number.
 */
#include "app/LineEdit.h"

#include <QLineEdit>
#include <limits>

namespace lotrix {

QLineEdit* newLineEdit(QWidget* parent, int control) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(control));
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

} // namespace lotrix
