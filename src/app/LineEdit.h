#pragma once

class QLineEdit;
class QWidget;

namespace lotrix {

// A single-line field carrying its control number, without Qt's limit of
// 32767 characters: a long value loaded from a file must come back whole.
QLineEdit* newLineEdit(QWidget* parent, int control);

} // namespace lotrix
