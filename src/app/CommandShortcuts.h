#pragma once

class QWidget;

namespace lotrix {

// The keys of the window's main commands, which work from any field: each
// presses its button, and the button's tooltip names its key.
//   Ctrl+S "Zapisz wszystko", Ctrl+O "Wczytaj wszystko", F5 "Podgląd",
//   Ctrl+Enter "Utwórz aukcję!" (Enter alone keeps running it too).
void addCommandShortcuts(QWidget& window);

} // namespace lotrix
