#pragma once

#include "form/AuctionForm.h"

#include <QDialog>

class QLineEdit;

namespace lotrix {

// The seller's user number on the auction site.
class CSellerIdDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CSellerIdDlg(QWidget* parent = nullptr);

    // Shows m_sellerId; true, and the field changed, when confirmed.
    bool edit(AuctionForm& form);

private:
    QLineEdit* m_edit;
};

} // namespace lotrix
