#pragma once

#include "form/AuctionForm.h"

#include <QDialog>

class QLineEdit;

namespace lotrix {

// "Adresy stron z obiektami": the addresses of the graphic objects page, the own banner and
// the own background picture.
class CAddressesDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAddressesDlg(QWidget* parent = nullptr);

    // Shows the three addresses; true, and the fields taken from the edits,
    // when "Zapisz ustawienia" closed it.
    bool edit(AuctionForm& form);

private:
    QLineEdit* m_objects;
    QLineEdit* m_banner;
    QLineEdit* m_background;
};

} // namespace lotrix
