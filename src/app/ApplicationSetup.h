#pragma once

class QApplication;

namespace lotrix {

// What the program sets before its window opens: Qt's texts in Polish,
// drop-down lists that open as lists, the light palette of every dialog,
// the program icon and, where no desktop can take it, the menu bar kept in
// the window.
void setUpApplication(QApplication& app);

} // namespace lotrix
