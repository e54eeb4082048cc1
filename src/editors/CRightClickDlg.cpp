#include "editors/CRightClickDlg.h"

#include "storage/RightClickFile.h"
#include "widgets/DialogUnits.h"
#include "widgets/EditorWidgets.h"
#include "widgets/PromptMessageSink.h"
#include "widgets/TextFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lotrix {

CRightClickDlg::CRightClickDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Blokada prawego klawisza myszki"));
    const DialogUnits du(*this);
    setFixedSize(du.size(186, 73));

    auto* label = new QLabel(QStringLiteral("Wpisz tekst jaki chcesz żeby się pokazywał po "
                                            "kliknięciu prawym klawiszem myszki"),
                             this);
    label->setWordWrap(true);
    du.place(label, 7, 7, 172, 18);
    m_alertEdit = newLineEdit(this, 1003);
    du.place(m_alertEdit, 7, 29, 172, 12);
    auto* confirm = numbered(new QPushButton(QStringLiteral("Zatwierdź"), this), 1);
    confirm->setDefault(true);
    du.place(confirm, 68, 50, 50, 14);
    connect(confirm, &QPushButton::clicked, this, &CRightClickDlg::onConfirm);
}

int CRightClickDlg::run(const std::string& appDir) {
    m_appDir = appDir;
    push();
    m_alertEdit->setFocus();
    return exec();
}

void CRightClickDlg::onConfirm() {
    pull();
    PromptMessageSink messages(this);
    RightClickFile::save(m_appDir, m_alertText, messages);
    push();
    accept();
}

void CRightClickDlg::pull() {
    m_alertText = coreText(m_alertEdit->text());
}

void CRightClickDlg::push() {
    m_alertEdit->setText(qtText(m_alertText));
}

} // namespace lotrix
