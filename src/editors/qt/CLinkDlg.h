#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

namespace lotrix {

// "Dodaj link": the title and address of a link for the description.
class CLinkDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CLinkDlg(QWidget* parent = nullptr);

    // Opens with empty fields; after Accepted read m_linkUrl and m_linkTitleHtml.
    int run();

    std::string m_linkTitle;
    std::string m_linkUrl;
    std::string m_linkTitleHtml;

private:
    void onAdd();
    void pull();
    void push();

    QLineEdit* m_titleEdit;
    QLineEdit* m_urlEdit;
};

} // namespace lotrix
