#pragma once

#include <QRect>

namespace lotrix {

// Where the editor window goes, in screen coordinates with frames: to the
// right of the main window, else to its left, else beside the field it must
// not cover on the side with more room, at `minimumWidth` where it is not
// whole there.
// Only a screen too small for that makes it cover the field. Always whole on
// the screen's available area.
QRect editorPlace(const QRect& area, const QRect& window, const QRect& keep, QSize size,
                  int minimumWidth);

} // namespace lotrix
