#pragma once

class QWidget;

namespace lotrix {

// When the window does not fit the available area of its screen, puts the
// fixed-size `form` (a child in the window's layout) into a scroll area of
// the screen's size, so every control stays reachable, and moves the window
// to the area's corner. A window that fits is left exactly as it is. The
// scroll area is named "formScroll".
void fitIntoScreen(QWidget& window, QWidget& form);

} // namespace lotrix
