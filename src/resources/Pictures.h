#pragma once

#include <QIcon>
#include <QPixmap>

namespace lotrix {

// The program's pictures, compiled in and named by their resource numbers.
QPixmap picture(int number);
// Icon 822 in its two sizes.
QIcon programIcon();

} // namespace lotrix
