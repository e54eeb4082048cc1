#pragma once

#include <QComboBox>

namespace lotrix {

// A drop-down list that shows at most `visibleItems` at a time, with a
// scroll bar for the rest, and opens wide enough for its longest item.
class DropDownList final : public QComboBox {
    Q_OBJECT
public:
    DropDownList(int visibleItems, QWidget* parent);

    void showPopup() override;
};

} // namespace lotrix
