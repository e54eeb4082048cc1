#pragma once

#include "sectioneditor/EditorState.h"

#include <QUndoCommand>
#include <functional>

namespace lotrix {

// One step of the editor's history: the sections before and after it. The
// typing in one item, step after step, is one step.
class EditCommand final : public QUndoCommand {
public:
    // Shows a state; `showInEditor` false when the editor shows it already.
    using Show = std::function<void(const EditorState& state, bool showInEditor)>;

    // `typedItem` names the item typed in, or is negative for a step that
    // stands alone.
    EditCommand(Show show, const QString& name, EditorState before, EditorState after,
                int typedItem = -1);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Show m_show;
    EditorState m_before;
    EditorState m_after;
    int m_typedItem;
    bool m_first = true;
};

} // namespace lotrix
