#pragma once

class QThreadPool;

namespace lotrix {

// The threads the editor's slow work runs on (conversions, photos, pastes).
// Not Qt's global pool: Qt paints and scales pictures on that one and waits
// for it on the window's thread, so a conversion running long there would
// freeze the window on a machine of two cores.
QThreadPool& backgroundWork();

} // namespace lotrix
