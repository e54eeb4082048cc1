#pragma once

#include <QIcon>
#include <functional>

namespace lotrix {

// An icon whose files are read when it is first drawn or measured, not when
// it is made: for icons a widget holds from the start and may never show.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace lotrix
