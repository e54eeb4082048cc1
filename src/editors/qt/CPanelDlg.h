#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QRadioButton;

namespace lotrix {

// "Panel aukcji trwających": the pasted code of the running-auctions panel and its place.
class CPanelDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CPanelDlg(QWidget* parent = nullptr);

    // Shows m_panelCode and m_panelPlace; "Potwierdź" pulls them and accepts.
    int run();

    std::string m_panelCode;
    int m_panelPlace = 0;

private:
    void pull();
    void push();

    QPlainTextEdit* m_codeEdit;
    QRadioButton* m_places[4];
};

} // namespace lotrix
