#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

namespace lotrix {

// Dialog 846: the message a right click shows on the page, kept in blokada.dk.
class CRightClickDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CRightClickDlg(QWidget* parent = nullptr);

    // "Zatwierdź" writes m_alertText to the file in appDir. The field keeps
    // its text between openings.
    int run(const std::string& appDir);

    // The stored message, which the window's start-up reads from the file.
    std::string m_alertText;

private:
    void onConfirm();
    void pull();
    void push();

    std::string m_appDir;
    QLineEdit* m_alertEdit;
};

} // namespace lotrix
