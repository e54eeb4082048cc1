#include "widgets/PictureButton.h"

#include <QColor>
#include <QPainter>
#include <utility>

namespace lotrix {

namespace {

// The caption moves this far while the button is held down.
constexpr int kPressedShift = 2;
// The caption of the button with the focus.
const QColor kFocusedText(0x1c, 0x3a, 0x66);

} // namespace

PictureButton::PictureButton(const QString& text, QPixmap picture, QWidget* parent)
    : QPushButton(text, parent), m_picture(std::move(picture)) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
    const QRect caption = isDown() ? rect().translated(kPressedShift, kPressedShift) : rect();
    painter.setPen(hasFocus() ? kFocusedText : palette().color(QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace lotrix
