#pragma once

#include <QDialog>

namespace lotrix {

// "O programie Lotrix", the About box.
class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace lotrix
