/*
 * Puts whole editor states back through the callback it was given, the earlier one on undo and the
 * later one on redo.
 */
#include "sectioneditor/EditCommand.h"

namespace lotrix {

namespace {
constexpr int kTypingId = 1;
} // namespace

EditCommand::EditCommand(Show show, const QString& name, EditorState before, EditorState after,
                         int typedItem)
    : QUndoCommand(name), m_show(std::move(show)), m_before(std::move(before)),
      m_after(std::move(after)), m_typedItem(typedItem) {}

void EditCommand::redo() {
    // A typed text shows already; only the rest follows it the first time.
    m_show(m_after, !m_first || m_typedItem < 0);
    m_first = false;
}

void EditCommand::undo() {
    m_show(m_before, true);
}

int EditCommand::id() const {
    return m_typedItem < 0 ? -1 : kTypingId;
}

bool EditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const EditCommand*>(other);
    if (next->m_typedItem != m_typedItem || next->m_after.selected != m_after.selected) {
        return false;
    }
    // m_before stays as it was, so typing "a", "b", "c" in one item becomes one step from the
    // empty text to "abc".
    m_after = next->m_after;
    return true;
}

} // namespace lotrix
