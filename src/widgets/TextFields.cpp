#include "widgets/TextFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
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

QString plainText(const QPlainTextEdit& edit) {
    // toPlainText() would turn no-break spaces into blanks; only the block
    // and line separators become line breaks here, one for one, so positions
    // in the text are positions in the document.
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
    return text;
}

std::string coreText(const QPlainTextEdit& edit) {
    return coreText(plainText(edit));
}

void showText(QLineEdit& edit, const QString& text) {
    if (edit.text() != text) {
        edit.setText(text);
        edit.setCursorPosition(0);
    }
}

void showText(QPlainTextEdit& edit, const QString& text) {
    // The field makes a line break of every CR and separator; compare with
    // that, or a push would edit the field again each time.
    QString wanted = text;
    wanted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : wanted) {
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = u'\n';
        }
    }
    const QString shown = plainText(edit);
    if (shown == wanted) {
        return;
    }
    const qsizetype common = std::min(shown.size(), wanted.size());
    qsizetype head = 0;
    while (head < common && shown[head] == wanted[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < common - head &&
           shown[shown.size() - 1 - tail] == wanted[wanted.size() - 1 - tail]) {
        ++tail;
    }
    // Never split a surrogate pair.
    if (head > 0 && wanted[head - 1].isHighSurrogate()) {
        --head;
    }
    if (tail > 0 && wanted[wanted.size() - tail].isLowSurrogate()) {
        --tail;
    }
    QTextCursor cursor(edit.document());
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(shown.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(wanted.mid(head, wanted.size() - tail - head));
    cursor.endEditBlock();
    edit.setTextCursor(cursor);
}

} // namespace lotrix
