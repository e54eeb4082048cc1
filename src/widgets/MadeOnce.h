#pragma once

#include <utility>

namespace lotrix {

// The dialog in `slot`, made the first time it is asked for, so a window is
// shown without the dialogs the seller has not opened yet. The parent among
// `args` owns it.
template <class Dialog, class... Args> Dialog& madeOnce(Dialog*& slot, Args&&... args) {
    if (slot == nullptr) {
        slot = new Dialog(std::forward<Args>(args)...);
    }
    return *slot;
}

} // namespace lotrix
