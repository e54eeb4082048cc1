#pragma once

class QApplication;

namespace lotrix {

// What the program sets before its window opens: Qt's texts in Polish, the
// light palette of every dialog and the program icon.
void setUpApplication(QApplication& app);

} // namespace lotrix
