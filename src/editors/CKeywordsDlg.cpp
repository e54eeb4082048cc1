/*
 * Shows a keyword list that can be added to and thinned out, and turns it into one text on
 * confirmation. run loads the words from the file and opens the dialog; from then on the list
 * widget holds the working copy, which onConfirm reads out through entries. The new word travels
 * between its field and m_newKeyword by pull and push, so pull must come before the member is read
 * and push after it is changed.
 */
#include "editors/CKeywordsDlg.h"

#include "storage/KeywordsFile.h"
#include "widgets/DialogUnits.h"
#include "widgets/EditorWidgets.h"
#include "widgets/TextFields.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lotrix {

CKeywordsDlg::CKeywordsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Słowa kluczowe"));
    const DialogUnits du(*this);
    setFixedSize(du.size(254, 159));

    du.place(new QGroupBox(QStringLiteral("Lista Twoich słów kluczowych"), this), 7, 7, 120, 145);
    m_list = numbered(new QListWidget(this), 1247);
    du.place(m_list, 14, 18, 106, 127);

    du.place(new QGroupBox(QStringLiteral("Nowe słowo"), this), 133, 7, 114, 48);
    m_newKeywordEdit = newLineEdit(this, 1003);
    du.place(m_newKeywordEdit, 140, 18, 100, 12);
    auto* add = numbered(new QPushButton(QStringLiteral("Dodaj"), this), 1001);
    // As the default button, it makes Enter in the word field add the word and keep the dialog
    // open.
    add->setDefault(true);
    du.place(add, 190, 35, 50, 14);

    auto* removeHint = new QLabel(
        QStringLiteral("Aby usunąć z listy jakieś słowo kliknij na nie dwa razy."), this);
    removeHint->setWordWrap(true);
    du.place(removeHint, 133, 62, 114, 26);
    auto* useHint = new QLabel(
        QStringLiteral("Aby użyć słów kluczowych z listy\nkliknij poniższy przycisk"), this);
    useHint->setWordWrap(true);
    du.place(useHint, 133, 100, 114, 26);
    auto* use = numbered(new QPushButton(QStringLiteral("Użyj tych słówek"), this), 1);
    // Without this the button would become the default one when focused, and Enter would confirm
    // the dialog.
    use->setAutoDefault(false);
    du.place(use, 140, 132, 100, 16);

    connect(add, &QPushButton::clicked, this, &CKeywordsDlg::onAdd);
    connect(use, &QPushButton::clicked, this, &CKeywordsDlg::onConfirm);
    // takeItem hands ownership of the item to the caller, so it has to be deleted here or it would
    // leak.
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { delete m_list->takeItem(m_list->row(item)); });
}

int CKeywordsDlg::run(const std::string& appDir) {
    // The same dialog can be run again, and without clearing the words of the last run would
    // appear twice.
    m_list->clear();
    for (const std::string& keyword : KeywordsFile::load(appDir)) {
        m_list->addItem(qtText(keyword));
    }
    push();
    m_newKeywordEdit->setFocus();
    return exec();
}

void CKeywordsDlg::onAdd() {
    pull();
    // Only an empty word is turned away; one already in the list is added again.
    if (m_newKeyword.empty()) {
        return;
    }
    m_list->addItem(qtText(m_newKeyword));
    m_newKeyword.clear();
    push();
}

void CKeywordsDlg::onConfirm() {
    // A word typed but not yet added is kept in m_newKeyword and does not enter the list or its
    // text.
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
