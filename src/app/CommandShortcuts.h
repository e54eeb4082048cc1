#pragma once

class QWidget;

namespace lotrix {

// The keys of the window's main commands, which work from any field: each
// presses its button, and the button's tooltip names its key.
//   F5 "Podgląd", Ctrl+Enter "Utwórz aukcję!" (Enter alone keeps running it
//   too). The project's keys are in its menu.
void addCommandShortcuts(QWidget& window);

} // namespace lotrix
