/*
 * Asks for a link's title and address and accepts only when both are filled. run empties both and
 * opens the dialog; onAdd pulls the fields into the members, checks them, prepares the escaped
 * title and closes. The answers stay in the members after run returns.
 */
#include "editors/CLinkDlg.h"

#include "generator/EscapeQuotes.h"
#include "widgets/DialogUnits.h"
#include "widgets/EditorWidgets.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace lotrix {

CLinkDlg::CLinkDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Dodaj link"));
    const DialogUnits du(*this);
    setFixedSize(du.size(200, 102));

    du.place(new QGroupBox(QStringLiteral("Tytuł linku"), this), 7, 7, 186, 30);
    m_titleEdit = newLineEdit(this, 1003);
    du.place(m_titleEdit, 14, 18, 172, 12);
    du.place(new QGroupBox(QStringLiteral("Adres"), this), 7, 41, 186, 30);
    m_urlEdit = newLineEdit(this, 1004);
    du.place(m_urlEdit, 14, 52, 172, 12);

    auto* add = numbered(new QPushButton(QStringLiteral("Dodaj"), this), 1);
    add->setDefault(true);
    du.place(add, 43, 81, 50, 14);
    auto* cancel = numbered(new QPushButton(QStringLiteral("Anuluj"), this), 2);
    du.place(cancel, 107, 81, 50, 14);
    connect(add, &QPushButton::clicked, this, &CLinkDlg::onAdd);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CLinkDlg::run() {
    // m_linkTitleHtml is not cleared here: after a cancelled run it still holds the title of the
    // last accepted one, so the result of run has to be checked first.
    m_linkTitle.clear();
    m_linkUrl.clear();
    push();
    m_titleEdit->setFocus();
    return exec();
}

void CLinkDlg::onAdd() {
    pull();
    // Returning without accept keeps the dialog open with the typed text in place.
    if (m_linkTitle.empty() || m_linkUrl.empty()) {
        Prompter::current().message(this, QStringLiteral("Informacja"),
                                    QStringLiteral("Podaj tekst i adres linku."));
        return;
    }
    // The escaped title gets a member of its own, so m_linkTitle stays as typed.
    m_linkTitleHtml = EscapeQuotes(m_linkTitle);
    accept();
}

void CLinkDlg::pull() {
    m_linkTitle = coreText(m_titleEdit->text());
    m_linkUrl = coreText(m_urlEdit->text());
}

void CLinkDlg::push() {
    m_titleEdit->setText(qtText(m_linkTitle));
    m_urlEdit->setText(qtText(m_linkUrl));
}

} // namespace lotrix
