#include "editors/qt/CKeywordsDlg.h"

#include "storage/KeywordsFile.h"
#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/PromptMessageSink.h"
#include "widgets/TextFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lotrix {

CKeywordsDlg::CKeywordsDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "Słowa kluczowe", 254, 159);
    b.group("Lista Twoich słów kluczowych", 7, 7, 120, 145);
    m_list = b.put(new QListWidget(this), ids::keywords::kList, 14, 18, 106, 127);

    b.group("Nowe słowo", 133, 7, 114, 48);
    m_newKeywordEdit = b.edit(ids::keywords::kNewKeywordEdit, 140, 18, 100, 12);
    auto* add = b.defaultButton(ids::keywords::kAddButton, "Dodaj", 190, 35, 50, 14);

    b.label("Aby usunąć z listy jakieś słowo kliknij na nie dwa razy.", 133, 62, 114, 26)
        ->setWordWrap(true);
    b.label("Aby użyć słów kluczowych z listy\nkliknij poniższy przycisk", 133, 100, 114, 26)
        ->setWordWrap(true);
    auto* use = b.sideButton(ids::keywords::kUseButton, "Użyj tych słówek", 140, 132, 100, 16);

    connect(add, &QPushButton::clicked, this, &CKeywordsDlg::onAdd);
    connect(use, &QPushButton::clicked, this, &CKeywordsDlg::onConfirm);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { delete m_list->takeItem(m_list->row(item)); });
}

int CKeywordsDlg::run(const std::string& appDir) {
    m_list->clear();
    PromptMessageSink messages(this);
    for (const std::string& keyword : KeywordsFile::load(appDir, {messages})) {
        m_list->addItem(qtText(keyword));
    }
    push();
    m_newKeywordEdit->setFocus();
    return exec();
}

void CKeywordsDlg::onAdd() {
    pull();
    if (m_newKeyword.empty()) {
        return;
    }
    m_list->addItem(qtText(m_newKeyword));
    m_newKeyword.clear();
    push();
}

void CKeywordsDlg::onConfirm() {
    pull();
    m_keywordList = entries();
    m_keywordsText = KeywordsFile::keywordsText(m_keywordList);
    push();
    accept();
}

std::vector<std::string> CKeywordsDlg::entries() const {
    std::vector<std::string> keywords;
    keywords.reserve(static_cast<std::size_t>(m_list->count()));
    for (int i = 0; i < m_list->count(); ++i) {
        keywords.push_back(coreText(m_list->item(i)->text()));
    }
    return keywords;
}

void CKeywordsDlg::pull() {
    m_newKeyword = coreText(m_newKeywordEdit->text());
}

void CKeywordsDlg::push() {
    m_newKeywordEdit->setText(qtText(m_newKeyword));
}

} // namespace lotrix
