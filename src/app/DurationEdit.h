#pragma once

#include "form/DurationRule.h"

#include <QLineEdit>

namespace lotrix {

// A transition time: at most 3 characters can be typed. A longer text that
// arrives by a push is shown whole, so the next pull can refuse it; while
// the user shortens it, no character can be added beyond what is there.
class DurationEdit final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxTyped = static_cast<int>(kDurationMaxLength);

    explicit DurationEdit(QWidget* parent = nullptr);

    void setWholeText(const QString& text);
};

} // namespace lotrix
