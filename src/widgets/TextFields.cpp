#include "widgets/TextFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <limits>

namespace lotrix {

QLineEdit* newLineEdit(QWidget* parent, int control) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(control));
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}
QLabel* newColourText(QWidget* parent, int control) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(control));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

std::string coreText(const QPlainTextEdit& edit) {
    // toPlainText() would turn no-break spaces into blanks; only the block
    // and line separators become line breaks here.
    QString text = edit.document()->toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // beginning of a frame
        case 0xFDD1: // end of a frame
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return coreText(text);
}

} // namespace lotrix
