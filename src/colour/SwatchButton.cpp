/*
 * Shows a palette cell as a ready-made pixmap: createImage() builds a framed fill from the
 * button's size and colour, setImage() stores it, and paintEvent() draws it. The button does not
 * call createImage() itself, so its owner must do that once the size is set and pass the result
 * back.
 */
#include "colour/SwatchButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cmath>

namespace lotrix {

SwatchButton::SwatchButton(WebColor colour, QWidget* parent)
    : QAbstractButton(parent), m_colour(std::move(colour)) {
    // Reads the member, because the parameter has already been moved from.
    setToolTip(QString::fromStdString(m_colour));
}

QPixmap SwatchButton::createImage() const {
    const qreal ratio = devicePixelRatioF();
    // A width of 18 at ratio 1.25 gives 22.5, which rounds to 23 pixels.
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio)));
    QPixmap image(pixels);
    image.setDevicePixelRatio(ratio);
    // Painted in device pixels so the frame stays crisp at any scale.
    const int frame = std::max(1, static_cast<int>(std::lround(ratio)));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.resetTransform();
    painter.fillRect(QRect(QPoint(0, 0), pixels), Qt::black);
    painter.fillRect(QRect(QPoint(0, 0), pixels).adjusted(frame, frame, -frame, -frame),
                     QColor(QString::fromStdString(m_colour)));
    return image;
}

void SwatchButton::setImage(const QPixmap& image) {
    m_image = image;
    update();
}

QSize SwatchButton::sizeHint() const {
    return {18, 15};
}

void SwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Until setImage() has run, the focus rectangle is all there is to draw.
    if (!m_image.isNull()) {
        painter.drawPixmap(rect(), m_image);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace lotrix
