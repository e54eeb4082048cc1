#include "editors/qt/CLinkDlg.h"

#include "text/HtmlEscapes.h"
#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QLineEdit>
#include <QPushButton>

namespace lotrix {

CLinkDlg::CLinkDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "Dodaj link", 200, 102);
    b.group("Tytuł linku", 7, 7, 186, 30);
    m_titleEdit = b.edit(ids::link::kTitleEdit, 14, 18, 172, 12);
    b.group("Adres", 7, 41, 186, 30);
    m_urlEdit = b.edit(ids::link::kUrlEdit, 14, 52, 172, 12);

    connect(b.defaultButton(ids::kOk, "Dodaj", 43, 81, 50, 14), &QPushButton::clicked, this,
            &CLinkDlg::onAdd);
    b.cancelButton(this, "Anuluj", 107, 81, 50, 14);
}

int CLinkDlg::run() {
    m_linkTitle.clear();
    m_linkUrl.clear();
    push();
    m_titleEdit->setFocus();
    return exec();
}

void CLinkDlg::onAdd() {
    pull();
    if (m_linkTitle.empty() || m_linkUrl.empty()) {
        Prompter::current().message(this, QStringLiteral("Informacja"),
                                    QStringLiteral("Podaj tekst i adres linku."));
        return;
    }
    m_linkTitleHtml = EscapeAttribute(m_linkTitle);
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
