#include "sectioneditor/SectionTextEdit.h"

#include "sectioneditor/BackgroundWork.h"
#include "sectioneditor/HistoryKeys.h"
#include "widgets/TextFields.h"

#include <QFutureWatcher>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtConcurrent>

namespace lotrix {

namespace {

using marketplace::TextBlock;
using Kind = TextBlock::Kind;

// How much larger than the text a heading shows, as Qt's own headings do.
constexpr int kHeading1SizeAdjustment = 2;
constexpr int kHeading2SizeAdjustment = 1;
// A paste this long is converted off the window's thread.
constexpr std::size_t kLongPasteBytes = std::size_t{256} * 1024;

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

// Headings show larger; the size is not part of what the site gets.
int sizeAdjustment(Kind kind) {
    return kind == Kind::Heading1   ? kHeading1SizeAdjustment
           : kind == Kind::Heading2 ? kHeading2SizeAdjustment
                                    : 0;
}

QTextCharFormat runFormat(bool bold, Kind kind) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setProperty(QTextFormat::FontSizeAdjustment, sizeAdjustment(kind));
    return format;
}

} // namespace

SectionTextEdit::SectionTextEdit(QWidget* parent) : QTextEdit(parent) {
    setUndoRedoEnabled(false);
    setAcceptRichText(true);
    setTabChangesFocus(true);
    // What the program shows it shows with these signals blocked.
    connect(this, &QTextEdit::textChanged, this, &SectionTextEdit::edited);
    connect(this, &QTextEdit::cursorPositionChanged, this, &SectionTextEdit::showFormat);
    connect(this, &QTextEdit::currentCharFormatChanged, this, &SectionTextEdit::showFormat);
}

void SectionTextEdit::showFormat() {
    emit formatShown(kindOf(textCursor().block()), currentCharFormat().fontWeight() >= QFont::Bold);
}

TextBlock::Kind SectionTextEdit::kindAtCursor() const {
    return kindOf(textCursor().block());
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
    {
        const QSignalBlocker quiet(this);
        clear();
        insertBlocks(blocks);
        QTextCursor cursor = textCursor();
        cursor.setPosition(std::min(position, document()->characterCount() - 1));
        setTextCursor(cursor);
    }
    showFormat();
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
        const Kind kind =
            !first || cursor.block().length() <= 1 ? block.kind : kindOf(cursor.block());
        applyKind(cursor, kind);
        first = false;
        for (const marketplace::TextRun& run : block.runs) {
            cursor.insertText(qtText(run.text), runFormat(run.bold, kind));
        }
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// The block under the cursor becomes of the kind and of it alone: a block
// taken out of a list leaves the list, one put into a list joins the list
// of its kind just above it.
void SectionTextEdit::applyKind(QTextCursor& cursor, Kind kind) {
    const QTextBlock block = cursor.block();
    if (QTextList* list = block.textList()) {
        list->remove(block);
    }
    QTextBlockFormat format;
    format.setHeadingLevel(kind == Kind::Heading1 ? 1 : kind == Kind::Heading2 ? 2 : 0);
    cursor.setBlockFormat(format);
    if (isList(kind)) {
        const auto style =
            kind == Kind::Numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
        const QTextBlock previous = block.previous();
        if (previous.isValid() && previous.textList() != nullptr &&
            previous.textList()->format().style() == style) {
            previous.textList()->add(block);
        } else {
            cursor.createList(style);
        }
    }
    QTextCharFormat size;
    size.setProperty(QTextFormat::FontSizeAdjustment, sizeAdjustment(kind));
    QTextCursor whole(block);
    whole.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    whole.mergeCharFormat(size);
    cursor.mergeBlockCharFormat(size);
    if (cursor.position() == textCursor().position()) {
        mergeCurrentCharFormat(size);
    }
}

void SectionTextEdit::setKind(Kind kind) {
    QTextCursor cursor = textCursor();
    // A list's button pressed in that list turns it off.
    if (isList(kind) && kindOf(cursor.block()) == kind) {
        kind = Kind::Paragraph;
    }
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
    emit formatShown(kindOf(textCursor().block()), currentCharFormat().fontWeight() >= QFont::Bold);
}

void SectionTextEdit::toggleBold() {
    QTextCursor cursor = textCursor();
    const bool bold = currentCharFormat().fontWeight() >= QFont::Bold;
    QTextCharFormat weight;
    weight.setFontWeight(bold ? QFont::Normal : QFont::Bold);
    cursor.mergeCharFormat(weight);
    mergeCurrentCharFormat(weight);
}

bool SectionTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasHtml() || source->hasText();
}

void SectionTextEdit::insertFromMimeData(const QMimeData* source) {
    const bool html = source->hasHtml();
    std::string text = coreText(html ? source->html() : source->text());
    const auto convert = [html](const std::string& pasted) {
        return html ? marketplace::pastedHtml(pasted) : marketplace::pastedText(pasted);
    };
    if (text.size() < kLongPasteBytes) {
        insertPaste(convert(text));
        return;
    }
    // A long paste is converted off the window's thread; the field waits
    // for it, read-only, and the window answers meanwhile.
    setReadOnly(true);
    emit longPasteStarted(text.size());
    auto* watcher = new QFutureWatcher<marketplace::Paste>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        setReadOnly(false);
        insertPaste(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(
        &backgroundWork(), [convert, pasted = std::move(text)] { return convert(pasted); }));
}

void SectionTextEdit::insertPaste(const marketplace::Paste& paste) {
    // The paste is one change, told once, however many blocks it holds.
    {
        // Its signals, once for each block, would make a long paste slow.
        const QSignalBlocker quiet(this);
        insertBlocks(paste.blocks);
    }
    showFormat();
    emit pasted(paste);
}

void SectionTextEdit::keyPressEvent(QKeyEvent* event) {
    if (isHistoryKey(*event)) {
        event->ignore();
        return;
    }
    if (event == QKeySequence::Bold) {
        toggleBold();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // The site has no line break: Shift+Enter starts a block as Enter does.
    QTextCursor cursor = textCursor();
    const Kind kind = kindOf(cursor.block());
    if (isList(kind) && cursor.block().length() <= 1) {
        // Enter in an empty item ends the list.
        setKind(Kind::Paragraph);
        return;
    }
    const bool endOfHeading = !isList(kind) && kind != Kind::Paragraph && cursor.atBlockEnd();
    cursor.beginEditBlock();
    cursor.insertBlock();
    if (endOfHeading) {
        // A heading is followed by the text it heads.
        applyKind(cursor, Kind::Paragraph);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// Undo and redo go to the editor window's history.
bool SectionTextEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        isHistoryKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QTextEdit::event(event);
}

} // namespace lotrix
