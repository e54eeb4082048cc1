#pragma once

#include <QPixmap>
#include <QPushButton>

namespace lotrix {

// A push button drawn as its picture stretched over it, its caption in bold
// on top: what a style sheet's border-image gives, without the style sheet
// reading the file through every image plugin before the window shows.
class PictureButton final : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& text, QPixmap picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace lotrix
