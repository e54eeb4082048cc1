#include "editors/qt/CRightClickDlg.h"

#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/TextFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lotrix {

CRightClickDlg::CRightClickDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "Blokada prawego klawisza myszki", 186, 73);
    b.label("Wpisz tekst jaki chcesz żeby się pokazywał po kliknięciu prawym klawiszem myszki", 7,
            7, 172, 18)
        ->setWordWrap(true);
    m_alertEdit = b.edit(ids::rightClick::kAlertEdit, 7, 29, 172, 12);
    connect(b.defaultButton(ids::kOk, "Zatwierdź", 68, 50, 50, 14), &QPushButton::clicked, this,
            &CRightClickDlg::onConfirm);
}

int CRightClickDlg::run() {
    push();
    m_alertEdit->setFocus();
    return exec();
}

void CRightClickDlg::onConfirm() {
    pull();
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
