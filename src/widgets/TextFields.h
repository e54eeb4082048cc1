#pragma once

#include <QString>
#include <string>
#include <string_view>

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

// The one conversion between the core's UTF-8 text and Qt's.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string coreText(const QString& text) {
    return text.toStdString();
}

// The text of a multi-line field as typed, no-break spaces included.
QString plainText(const QPlainTextEdit& edit);
std::string coreText(const QPlainTextEdit& edit);

// Shows the text in a multi-line field through one edit of the part that
// differs, which Ctrl+Z takes back in one step; the field's undo history
// stays. The caret ends after the changed part. A text the field shows
// already changes nothing, caret included.
void showText(QPlainTextEdit& edit, const QString& text);

// Shows the text in a line edit, which setText would rob of its undo history,
// only when it differs; a changed value shows its start.
void showText(QLineEdit& edit, const QString& text);

} // namespace lotrix
