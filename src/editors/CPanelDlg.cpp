#include "editors/CPanelDlg.h"

#include "widgets/DialogUnits.h"
#include "widgets/EditorWidgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lotrix {

CPanelDlg::CPanelDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Panel aukcji trwających"));
    const DialogUnits du(*this);
    setFixedSize(du.size(302, 169));

    du.place(new QGroupBox(QStringLiteral("Wklej kod Twojego panelu aukcji trwających:"), this), 7,
             7, 288, 82);
    m_codeEdit = numbered(new QPlainTextEdit(this), 1003);
    m_codeEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    du.place(m_codeEdit, 14, 18, 274, 64);

    du.place(new QGroupBox(QStringLiteral("Wybierz miejsce wyświetlenia panelu:"), this), 7, 92,
             288, 52);
    const char* captions[4] = {"przed bannerem", "za bannerem",
                               "w bieżącym miejscu w opisie przedmiotu",
                               "na końcu pod tabelką opisu przedmiotu"};
    auto* places = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        m_places[i] = numbered(new QRadioButton(QString::fromUtf8(captions[i]), this), 1228 + i);
        places->addButton(m_places[i]);
        du.place(m_places[i], 14, 102 + 10 * i, 270, 10);
    }

    auto* confirm = numbered(new QPushButton(QStringLiteral("Potwierdź"), this), 1);
    confirm->setDefault(true);
    du.place(confirm, 184, 149, 50, 14);
    auto* cancel = numbered(new QPushButton(QStringLiteral("Anuluj"), this), 2);
    du.place(cancel, 245, 149, 50, 14);
    new EnterPresses(m_codeEdit, confirm);
    connect(confirm, &QPushButton::clicked, this, [this] {
        pull();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CPanelDlg::run() {
    push();
    m_codeEdit->setFocus();
    return exec();
}

void CPanelDlg::pull() {
    m_panelCode = coreText(*m_codeEdit);
    // With no radio button checked the loop stores nothing, and m_panelPlace keeps its value.
    for (int i = 0; i < 4; ++i) {
        if (m_places[i]->isChecked()) {
            m_panelPlace = i;
        }
    }
}

// A place outside 0 to 3 leaves the radio buttons as they were: 4 fails the range test, so
// m_places[4] is not read.
void CPanelDlg::push() {
    m_codeEdit->setPlainText(qtText(m_panelCode));
    if (m_panelPlace >= 0 && m_panelPlace < 4) {
        m_places[m_panelPlace]->setChecked(true);
    }
}

} // namespace lotrix
