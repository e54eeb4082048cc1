#pragma once

#include "form/AuctionForm.h"

#include <QDialog>

class QLineEdit;

namespace lotrix {

// "Ścieżka adresowa do przeglądarki": the command that starts the web browser for the preview.
class CBrowserPathDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CBrowserPathDlg(QWidget* parent = nullptr);

    // Shows m_browserPath; true when "Zapisz" closed it. A file picked with
    // "Znajdź" is in m_browserPath at once, even when the dialog is cancelled.
    bool edit(AuctionForm& form);

private:
    void find();

    QLineEdit* m_path;
    AuctionForm* m_form = nullptr;
};

} // namespace lotrix
