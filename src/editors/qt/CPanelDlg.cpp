#include "editors/qt/CPanelDlg.h"

#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/EditorWidgets.h"
#include "widgets/TextFields.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lotrix {

CPanelDlg::CPanelDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "Panel aukcji trwających", 302, 169);
    b.group("Wklej kod Twojego panelu aukcji trwających:", 7, 7, 288, 82);
    m_codeEdit = b.put(new QPlainTextEdit(this), ids::panel::kCodeEdit, 14, 18, 274, 64);
    m_codeEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    b.group("Wybierz miejsce wyświetlenia panelu:", 7, 92, 288, 52);
    const char* captions[4] = {"przed bannerem", "za bannerem",
                               "w bieżącym miejscu w opisie przedmiotu",
                               "na końcu pod tabelką opisu przedmiotu"};
    auto* places = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        m_places[i] = b.radio(ids::panel::kPlaceRadios[static_cast<std::size_t>(i)], captions[i],
                              14, 102 + 10 * i, 270, 10);
        places->addButton(m_places[i]);
    }

    auto* confirm = b.defaultButton(ids::kOk, "Potwierdź", 184, 149, 50, 14);
    b.cancelButton(this, "Anuluj", 245, 149, 50, 14);
    new EnterPresses(m_codeEdit, confirm);
    connect(confirm, &QPushButton::clicked, this, [this] {
        pull();
        accept();
    });
}

int CPanelDlg::run() {
    push();
    m_codeEdit->setFocus();
    return exec();
}

void CPanelDlg::pull() {
    m_panelCode = coreText(*m_codeEdit);
    for (int i = 0; i < 4; ++i) {
        if (m_places[i]->isChecked()) {
            m_panelPlace = i;
        }
    }
}

void CPanelDlg::push() {
    m_codeEdit->setPlainText(qtText(m_panelCode));
    if (m_panelPlace >= 0 && m_panelPlace < 4) {
        m_places[m_panelPlace]->setChecked(true);
    }
}

} // namespace lotrix
