#include "sectioneditor/SectionTextEdit.h"

#include "widgets/TextFields.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace lotrix {

namespace {

using marketplace::TextBlock;
using Kind = TextBlock::Kind;

// How much larger than the text a heading shows, as Qt's own headings do.
constexpr int kHeading1SizeAdjustment = 2;
constexpr int kHeading2SizeAdjustment = 1;

Kind kindOf(const QTextBlock& block) {
    if (const QTextList* list = block.textList()) {
        return list->format().style() == QTextListFormat::ListDecimal ? Kind::Numbered
                                                                      : Kind::Bullet;
    }
    switch (block.blockFormat().headingLevel()) {
    case 1:
        return Kind::Heading1;
    case 2:
        return Kind::Heading2;
    default:
        return Kind::Paragraph;
    }
}

bool isList(Kind kind) {
    return kind == Kind::Bullet || kind == Kind::Numbered;
}

QTextCharFormat runFormat(bool bold) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

} // namespace

SectionTextEdit::SectionTextEdit(QWidget* parent) : QTextEdit(parent) {
    setUndoRedoEnabled(false);
    setAcceptRichText(true);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_showing) {
            emit edited();
        }
    });
}

std::vector<TextBlock> SectionTextEdit::blocks() const {
    std::vector<TextBlock> result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        TextBlock out{kindOf(block), {}};
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) {
                continue;
            }
            // The site has no line break: one within a block reads as a blank.
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QLatin1Char(' '));
            const bool bold = fragment.charFormat().fontWeight() >= QFont::Bold;
            if (!out.runs.empty() && out.runs.back().bold == bold) {
                out.runs.back().text += coreText(text);
            } else {
                out.runs.push_back({coreText(text), bold});
            }
        }
        result.push_back(std::move(out));
    }
    return result;
}

void SectionTextEdit::setBlocks(const std::vector<TextBlock>& blocks) {
    const int position = textCursor().position();
    m_showing = true;
    clear();
    insertBlocks(blocks);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(position, document()->characterCount() - 1));
    setTextCursor(cursor);
    m_showing = false;
}

void SectionTextEdit::insertBlocks(const std::vector<TextBlock>& blocks) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    bool first = true;
    for (const TextBlock& block : blocks) {
        if (!first) {
            cursor.insertBlock();
        }
        // A paste into a block keeps that block's kind for its first line.
        if (!first || cursor.block().length() <= 1) {
            applyKind(cursor, block.kind);
        }
        first = false;
        for (const marketplace::TextRun& run : block.runs) {
            cursor.insertText(qtText(run.text), runFormat(run.bold));
        }
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void SectionTextEdit::applyKind(QTextCursor& cursor, Kind kind) {
    QTextBlockFormat format = cursor.blockFormat();
    format.setHeadingLevel(kind == Kind::Heading1 ? 1 : kind == Kind::Heading2 ? 2 : 0);
    format.setIndent(0);
    QTextList* list = cursor.currentList();
    if (list != nullptr && !isList(kind)) {
        list->remove(cursor.block());
    }
    cursor.setBlockFormat(format);
    if (isList(kind)) {
        const auto style =
            kind == Kind::Numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
        list = cursor.currentList();
        const QTextBlock previous = cursor.block().previous();
        if (list != nullptr) {
            QTextListFormat listFormat = list->format();
            listFormat.setStyle(style);
            list->setFormat(listFormat);
        } else if (previous.isValid() && previous.textList() != nullptr &&
                   previous.textList()->format().style() == style) {
            previous.textList()->add(cursor.block());
        } else {
            cursor.createList(style);
        }
    }
    // Headings show larger; the size is not part of what the site gets.
    QTextCharFormat size;
    size.setProperty(QTextFormat::FontSizeAdjustment,
                     kind == Kind::Heading1   ? kHeading1SizeAdjustment
                     : kind == Kind::Heading2 ? kHeading2SizeAdjustment
                                              : 0);
    QTextCursor whole(cursor.block());
    whole.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    whole.mergeCharFormat(size);
    cursor.mergeBlockCharFormat(size);
}

void SectionTextEdit::setKind(Kind kind) {
    QTextCursor cursor = textCursor();
    const int end = cursor.selectionEnd();
    QTextCursor walk(document());
    walk.setPosition(cursor.selectionStart());
    walk.beginEditBlock();
    while (true) {
        applyKind(walk, kind);
        if (walk.block().position() + walk.block().length() > end ||
            !walk.block().next().isValid()) {
            break;
        }
        walk.movePosition(QTextCursor::NextBlock);
    }
    walk.endEditBlock();
}

void SectionTextEdit::toggleBold() {
    QTextCursor cursor = textCursor();
    const bool bold = cursor.charFormat().fontWeight() >= QFont::Bold;
    cursor.mergeCharFormat(runFormat(!bold));
    mergeCurrentCharFormat(runFormat(!bold));
}

bool SectionTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasHtml() || source->hasText();
}

void SectionTextEdit::insertFromMimeData(const QMimeData* source) {
    const marketplace::Paste paste = source->hasHtml()
                                         ? marketplace::pastedHtml(coreText(source->html()))
                                         : marketplace::pastedText(coreText(source->text()));
    insertBlocks(paste.blocks);
    emit pasted(paste);
}

void SectionTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier) != 0) {
        // The site has no line break: Shift+Enter starts a block as Enter does.
        textCursor().insertBlock();
        return;
    }
    if (event == QKeySequence::Bold) {
        toggleBold();
        return;
    }
    if (event == QKeySequence::Undo || event == QKeySequence::Redo) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// Undo and redo go to the editor window's history.
bool SectionTextEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key == QKeySequence::Undo || key == QKeySequence::Redo) {
            event->ignore();
            return false;
        }
    }
    return QTextEdit::event(event);
}

} // namespace lotrix
