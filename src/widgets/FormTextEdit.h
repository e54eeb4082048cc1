#pragma once

#include <QPlainTextEdit>

namespace lotrix {

// A multi-line edit of the main window: Tab moves on to the next control,
// as in every other edit of the form.
class FormTextEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FormTextEdit(QWidget* parent = nullptr);
};

} // namespace lotrix
