#include "widgets/StatusLine.h"

#include "widgets/TextFields.h"

namespace lotrix {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusLine"));
    // The window keeps its fixed size: nothing to drag.
    setSizeGripEnabled(false);
}

void StatusLine::report(const std::string& text) {
    showMessage(qtText(text), kShownMilliseconds);
}

} // namespace lotrix
