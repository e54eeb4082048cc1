#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace lotrix {

// Dialog 826: the keyword list, kept in slowa_kluczowe.txt.
class CKeywordsDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CKeywordsDlg(QWidget* parent = nullptr);

    // Rebuilds the list from the file in appDir; "Użyj tych słówek" writes
    // the list back and sets m_keywordsText.
    int run(const std::string& appDir);

    std::string m_newKeyword;
    std::string m_keywordsText;

private:
    void onAdd();
    void onConfirm();
    std::vector<std::string> entries() const;
    void pull();
    void push();

    std::string m_appDir;
    QListWidget* m_list;
    QLineEdit* m_newKeywordEdit;
};

} // namespace lotrix
