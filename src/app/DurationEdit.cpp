#include "app/DurationEdit.h"

#include <algorithm>

namespace lotrix {

DurationEdit::DurationEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxTyped);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Setting the limit sets the text again, which empties the undo
        // history: only a shortened long text needs a new one.
        const int limit = std::max(kMaxTyped, static_cast<int>(text.size()));
        if (limit != maxLength()) {
            setMaxLength(limit);
        }
    });
}

void DurationEdit::setWholeText(const QString& text) {
    // A smaller maximum would cut the text before the pull could see it.
    setMaxLength(std::max(kMaxTyped, static_cast<int>(text.size())));
    setText(text);
}

} // namespace lotrix
