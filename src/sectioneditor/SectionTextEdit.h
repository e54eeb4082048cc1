#pragma once

#include "conversion/TextBlocks.h"

#include <QTextEdit>

namespace lotrix {

// A TEXT item edited in place with the site's formatting and nothing more:
// headings 1 and 2, paragraphs, bullet and numbered lists, bold. Pastes and
// drops go through the core's conversion, so the document never holds more.
// The undo history is the editor window's, not the field's.
class SectionTextEdit final : public QTextEdit {
    Q_OBJECT
public:
    explicit SectionTextEdit(QWidget* parent = nullptr);

    std::vector<marketplace::TextBlock> blocks() const;
    // Shows the blocks without reporting a change; the caret stays where it
    // was as far as the new text allows.
    void setBlocks(const std::vector<marketplace::TextBlock>& blocks);

    // The blocks under the caret or selection take the kind; a list's kind
    // in that list makes them paragraphs.
    void setKind(marketplace::TextBlock::Kind kind);
    marketplace::TextBlock::Kind kindAtCursor() const;
    void toggleBold();

signals:
    // The seller changed the text or its formatting.
    void edited();
    // A paste of this many bytes is being converted; `pasted` follows.
    void longPasteStarted(std::size_t bytes);
    // The kind of the block at the caret and whether what is typed is bold.
    void formatShown(marketplace::TextBlock::Kind kind, bool bold);
    // A paste changed the text (and `edited` was not sent); it may have left
    // these out.
    void pasted(const marketplace::Paste& paste);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void insertBlocks(const std::vector<marketplace::TextBlock>& blocks);
    void insertPaste(const marketplace::Paste& paste);
    void applyKind(QTextCursor& cursor, marketplace::TextBlock::Kind kind);
    void showFormat();
};

} // namespace lotrix
