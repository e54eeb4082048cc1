#pragma once

#include "form/AuctionForm.h"

#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;

namespace lotrix {

// "Konfiguracja układu strony": which info blocks the custom layout puts in each column.
class CLayoutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CLayoutDlg(QWidget* parent = nullptr);

    // A column flag of the form and the value the seller chose for it.
    struct ColumnChoice {
        int AuctionForm::*flag;
        int value;
    };

    // Shows the form's ten column flags; the ones the check boxes hold when
    // confirmed, nothing after Escape or the close box.
    std::optional<std::vector<ColumnChoice>> edit(const AuctionForm& form);

private:
    struct Box {
        QCheckBox* check;
        int AuctionForm::*flag;
    };
    std::vector<Box> m_boxes;
};

} // namespace lotrix
