#pragma once

#include <QDialog>

class QLabel;

namespace lotrix {

// "O programie Lotrix", the About box.
class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    // The picture is read at the first showing, not with the window.
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_picture;
};

} // namespace lotrix
