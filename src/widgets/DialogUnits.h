#pragma once

#include <QFontMetrics>
#include <QRect>

class QWidget;

namespace lotrix {

// Dialog units of a font: a horizontal unit is a quarter of the average
// character width, a vertical unit an eighth of the character height.
class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics);
    explicit DialogUnits(const QWidget& widget);

    int x(int units) const { return (units * m_baseX + 2) / 4; }
    int y(int units) const { return (units * m_baseY + 4) / 8; }
    QRect rect(int left, int top, int width, int height) const;
    QSize size(int width, int height) const { return {x(width), y(height)}; }

    // Places a child widget at a rectangle given in dialog units.
    void place(QWidget* widget, int left, int top, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};

} // namespace lotrix
