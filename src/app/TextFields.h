#pragma once

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace lotrix {

// A single-line field carrying its control number, without Qt's limit of
// 32767 characters: a long value loaded from a file must come back whole.
QLineEdit* newLineEdit(QWidget* parent, int control);

// The framed, centred text that shows a colour beside its button. An own
// colour is any text; markup in it is shown as typed.
QLabel* newColourText(QWidget* parent, int control);

// The text of a multi-line field as typed, no-break spaces included.
std::string coreText(const QPlainTextEdit& edit);

} // namespace lotrix
