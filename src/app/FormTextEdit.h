#pragma once

#include <QPlainTextEdit>

namespace lotrix {

// A multi-line edit of the main window. Enter does not break the line: it
// runs the window's default command, as in every other edit of the form.
class FormTextEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FormTextEdit(QWidget* parent = nullptr);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lotrix
