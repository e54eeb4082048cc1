#pragma once

#include "form/StatusReport.h"

#include <QStatusBar>

namespace lotrix {

// The line under the form that says for a few seconds what the last command
// did. Found by its object name "statusLine".
class StatusLine final : public QStatusBar, public StatusReport {
    Q_OBJECT
public:
    static constexpr int kShownMilliseconds = 6000;

    explicit StatusLine(QWidget* parent = nullptr);
    void report(const std::string& text) override;
};

} // namespace lotrix
