#pragma once

#include <QPlainTextEdit>

namespace lotrix {

// A multi-line edit of the main window: Tab moves on to the next control,
// as in every other edit of the form. It stays quick with a text of
// megabytes, one unbroken run (a data: address) included.
class FormTextEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    // A paragraph longer than this is wrapped anywhere instead of at word
    // boundaries: Qt's search for a boundary in a long run without one takes
    // time quadratic in its length.
    static constexpr int kLongParagraph = 10000;

    explicit FormTextEdit(QWidget* parent = nullptr);

    // Wraps anywhere from now on when `text`, about to be put in, has a long
    // paragraph, so that it is laid out once and not again after the change.
    void expectText(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    void fitWrapping(int position, int removed, int added);
};

} // namespace lotrix
