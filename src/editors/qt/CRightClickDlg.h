#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

namespace lotrix {

// "Blokada prawego klawisza myszki": the message a right click shows on the page, kept in
// blokada.dk.
class CRightClickDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CRightClickDlg(QWidget* parent = nullptr);

    // After "Zatwierdź" the caller stores m_alertText. The field keeps its
    // text between openings.
    int run();

    // The stored message, which the window's start-up reads from the file.
    std::string m_alertText;

private:
    void onConfirm();
    void pull();
    void push();

    QLineEdit* m_alertEdit;
};

} // namespace lotrix
