#include "app/DurationEdit.h"

#include <algorithm>

namespace lotrix {

DurationEdit::DurationEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxTyped);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        setMaxLength(std::max(kMaxTyped, static_cast<int>(text.size())));
    });
}

void DurationEdit::setWholeText(const QString& text) {
    // A smaller maximum would cut the text before the pull could see it.
    setMaxLength(std::max(kMaxTyped, static_cast<int>(text.size())));
    setText(text);
}

} // namespace lotrix
