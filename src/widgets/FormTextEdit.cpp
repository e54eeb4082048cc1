#include "widgets/FormTextEdit.h"

namespace lotrix {

FormTextEdit::FormTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

} // namespace lotrix
