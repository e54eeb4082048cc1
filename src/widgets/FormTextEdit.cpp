#include "widgets/FormTextEdit.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace lotrix {

namespace {

bool hasLongParagraph(QTextBlock block, const QTextBlock& last) {
    for (; block.isValid(); block = block.next()) {
        if (block.length() - 1 > FormTextEdit::kLongParagraph) {
            return true;
        }
        if (block == last) {
            break;
        }
    }
    return false;
}

bool hasLongParagraph(QStringView text) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        if (end - start > FormTextEdit::kLongParagraph) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

FormTextEdit::FormTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    // The fields hold page code, where kerning and ligatures bring nothing,
    // and shaping would double the cost of laying out a long text.
    QFont plain = font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    setFont(plain);
    // A scroll bar that comes and goes would change the width and make a
    // long text be laid out twice.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Emitted before the document is laid out again, so a long paragraph is
    // never laid out with word wrapping.
    connect(document(), &QTextDocument::contentsChange, this, &FormTextEdit::fitWrapping);
}

void FormTextEdit::expectText(const QString& text) {
    if (wordWrapMode() != QTextOption::WrapAnywhere && hasLongParagraph(text)) {
        setWordWrapMode(QTextOption::WrapAnywhere);
    }
}

void FormTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        expectText(source->text());
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void FormTextEdit::fitWrapping(int position, int removed, int added) {
    const QTextDocument* doc = document();
    const bool wasLong = wordWrapMode() == QTextOption::WrapAnywhere;
    // Only a removal can end the last long paragraph, and only an addition
    // can make one.
    const bool isLong = wasLong && removed > 0
                            ? hasLongParagraph(doc->begin(), doc->lastBlock())
                            : wasLong || hasLongParagraph(doc->findBlock(position),
                                                          doc->findBlock(position + added));
    if (isLong != wasLong) {
        setWordWrapMode(isLong ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    }
}

} // namespace lotrix
