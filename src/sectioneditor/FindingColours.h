#pragma once

#include "description/Finding.h"

#include <QColor>

namespace lotrix {

// The colours of the editor's findings, in its lists and counters.
inline QColor errorColour() {
    return {0xb0, 0x00, 0x20};
}
inline QColor warningColour() {
    return {0xa0, 0x60, 0x00};
}
inline QColor colourOf(marketplace::Finding::Level level) {
    return level == marketplace::Finding::Level::Error ? errorColour() : warningColour();
}

} // namespace lotrix
