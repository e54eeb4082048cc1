#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace lotrix {

// The program's pictures, compiled in and named by their resource numbers.
// Each comes in its size and twice it; the icon gives the one that suits the
// screen a widget is on, the pixmap the one for the densest screen.
QIcon pictureIcon(int number);
QPixmap picture(int number);
// Where a picture is among the resources.
QString picturePath(int number);
// The program icon in its two sizes.
QIcon programIcon();
// A PNG file read by Qt's own reader: a reader left to guess the format
// would first load every image plugin to ask each of them.
QPixmap pngFile(const QString& path);

} // namespace lotrix
