#pragma once

#include "form/AuctionForm.h"

#include <QDialog>
#include <vector>

class QCheckBox;

namespace lotrix {

// "Konfiguracja układu strony": which info blocks the custom layout puts in each column.
class CLayoutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CLayoutDlg(QWidget* parent = nullptr);

    // Shows the ten column flags; true, and the flags taken from the check
    // boxes, when confirmed. Escape or the close box leaves them as they were.
    bool edit(AuctionForm& form);

private:
    struct Box {
        QCheckBox* check;
        int AuctionForm::*flag;
    };
    std::vector<Box> m_boxes;
};

} // namespace lotrix
