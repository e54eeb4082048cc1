/*
 * Scales dialog units to pixels by two base sizes taken from a font at construction, so a later
 * font change needs a new object.
 */
#include "widgets/DialogUnits.h"

#include <QWidget>

namespace lotrix {

DialogUnits::DialogUnits(const QFontMetrics& metrics) {
    // The average over the Latin letters, as the dialog framework measures it.
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Over 26 the 52 letters give twice the average: 390 pixels make 15, and (15 + 1) / 2 rounds
    // to 8.
    m_baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    m_baseY = metrics.height();
}

DialogUnits::DialogUnits(const QWidget& widget) : DialogUnits(widget.fontMetrics()) {}

QRect DialogUnits::rect(int left, int top, int width, int height) const {
    return {x(left), y(top), x(width), y(height)};
}

void DialogUnits::place(QWidget* widget, int left, int top, int width, int height) const {
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace lotrix
