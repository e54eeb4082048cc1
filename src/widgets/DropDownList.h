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

// Makes every DropDownList open as a list under any style: the menu-like
// popup of some styles ignores the number of visible items and covers the
// screen with a long list. Wraps the application's style once; the first
// list does it if the program has not, best before any widget is made. The
// wrapped style loads no image plugin for the menu bar's and groups' pictures.
void useListPopups();

} // namespace lotrix
