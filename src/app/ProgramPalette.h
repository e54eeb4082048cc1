#pragma once

#include <QPalette>

namespace lotrix {

// Every dialog of the program draws black text on white, whatever the
// desktop's theme: the desktop's `palette` with the window, field and button
// colours forced light, so no text ends up dark on dark.
QPalette programPalette(QPalette palette);

} // namespace lotrix
