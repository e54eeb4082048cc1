#include "sectioneditor/EditorPlacement.h"

#include <algorithm>

namespace lotrix {

namespace {

constexpr int kGap = 8;

} // namespace

QRect editorPlace(const QRect& area, const QRect& window, const QRect& keep, QSize size,
                  int minimumWidth) {
    size = size.boundedTo(area.size());
    const int rightOfWindow = area.right() - window.right() - kGap;
    const int leftOfWindow = window.left() - area.left() - kGap;
    int x = 0;
    if (rightOfWindow >= size.width()) {
        x = window.right() + 1 + kGap;
    } else if (leftOfWindow >= size.width()) {
        x = window.left() - kGap - size.width();
    } else {
        // A gap to the field and one to the screen's edge.
        const int right = area.right() - keep.right() - 2 * kGap;
        const int left = keep.left() - area.left() - 2 * kGap;
        // Whole, or at the narrow width: a width of the room's own would
        // depend on the frames of the system's windows.
        if (std::max(right, left) < size.width()) {
            size.setWidth(std::min(size.width(), minimumWidth));
        }
        x = right >= left ? area.right() + 1 - kGap - size.width() : area.left() + kGap;
    }
    const int y = std::clamp(window.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

} // namespace lotrix
