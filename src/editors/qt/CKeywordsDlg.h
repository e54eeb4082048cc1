#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace lotrix {

// "Słowa kluczowe": the keyword list, kept in slowa_kluczowe.txt.
class CKeywordsDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CKeywordsDlg(QWidget* parent = nullptr);

    // Rebuilds the list from the file in appDir; "Użyj tych słówek" sets
    // m_keywordList, which the caller stores, and m_keywordsText.
    int run(const std::string& appDir);

    std::string m_newKeyword;
    std::vector<std::string> m_keywordList;
    std::string m_keywordsText;

private:
    void onAdd();
    void onConfirm();
    std::vector<std::string> entries() const;
    void pull();
    void push();

    QListWidget* m_list;
    QLineEdit* m_newKeywordEdit;
};

} // namespace lotrix
