/*
 * Paints a swatch from a pixmap rendered beforehand. createImage() only returns the picture; the
 * button shows no colour until its owner hands that picture to setImage(). After a change of size
 * or screen scale the stored image is stretched to fit until a new one is made.
 */
#include "colour/qt/SwatchButton.h"

#include "widgets/TextFields.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <utility>

namespace lotrix {

SwatchButton::SwatchButton(WebColour colour, QWidget* parent)
    : QAbstractButton(parent), m_colour(std::move(colour)) {}

QPixmap SwatchButton::createImage() const {
    const qreal ratio = devicePixelRatioF();
    // At ratio 1.5 a button of 18 by 15 gives 27 by 23 pixels with a frame of 2.
    const QRect pixels(0, 0, static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio)));
    // Painted in device pixels, and only then told its ratio, so the frame
    // stays one crisp pixel of the screen's scale.
    const int frame = std::max(1, static_cast<int>(std::lround(ratio)));
    QImage image(pixels.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    // The temporary painter ends with this statement, so the image is finished before it is
    // converted.
    QPainter(&image).fillRect(pixels.adjusted(frame, frame, -frame, -frame),
                              QColor(qtText(m_colour)));
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(ratio);
    return result;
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
    if (!m_image.isNull()) {
        painter.drawPixmap(rect(), m_image);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Inset so that the focus mark lies on the colour rather than on the black frame.
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace lotrix
