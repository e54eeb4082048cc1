/*
 * Lets the seller type or look up the browser program and stores it in the form's m_browserPath.
 * edit() lends the form to the dialog through m_form while exec() runs, and find() writes to it
 * directly from a button. Typed text reaches the form on acceptance or when find() starts.
 */
#include "app/CBrowserPathDlg.h"

#include "form/MessageSink.h"
#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/FolderMemory.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace lotrix {

namespace {

const char* const kHelp =
    "Jeżeli nie działa podgląd, należy wcisnąć przycisk \"Znajdź\"\ni odnaleźć plik programu "
    "przeglądarki internetowej, której używasz\n(w systemie Windows plik \"exe\", w systemie "
    "Linux na przykład /usr/bin/firefox).\n\nGdy pole pozostanie puste, podgląd otworzy domyślna "
    "przeglądarka systemu.";

FileDialogRequest browserRequest() {
    FileDialogRequest request;
#ifdef Q_OS_WIN
    request.fileName = QStringLiteral("*.exe");
    request.filters = {QStringLiteral("Aplikacja (*.exe)")};
    request.defaultSuffix = QStringLiteral("exe");
#else
    // Programs here have no extension: any executable file will do.
    request.filters = {QStringLiteral("Aplikacja (*)")};
#endif
    return request;
}

} // namespace

CBrowserPathDlg::CBrowserPathDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "Ścieżka adresowa do przeglądarki", 316, 60);
    m_path = b.edit(ids::browserPath::kPathEdit, 7, 16, 262, 14);
    connect(b.sideButton(ids::browserPath::kFindButton, "Znajdź", 274, 16, 35, 14),
            &QPushButton::clicked, this, &CBrowserPathDlg::find);
    connect(b.sideButton(ids::browserPath::kHelpButton, "?", 286, 41, 12, 12),
            &QPushButton::clicked, this, [this] {
                Prompter::current().message(this, qtText(kProgramCaption),
                                            QString::fromUtf8(kHelp));
            });
    b.okButton(this, "Zapisz", 149, 39, 70, 14);
    b.cancelButton(this, "Anuluj", 67, 39, 70, 14);
}

bool CBrowserPathDlg::edit(AuctionForm& form) {
    m_form = &form;
    m_path->setText(qtText(form.m_browserPath));
    m_path->setFocus();
    const bool confirmed = exec() == QDialog::Accepted;
    if (confirmed) {
        form.m_browserPath = coreText(m_path->text());
    }
    // The form belongs to the caller, so the pointer is not kept beyond this call.
    m_form = nullptr;
    return confirmed;
}

// Relies on m_form, so it may run only inside edit()'s exec().
void CBrowserPathDlg::find() {
    // The typed text is stored first, so a cancelled file choice puts the same text back into the
    // field at the end.
    m_form->m_browserPath = coreText(m_path->text());
    const QString chosen = chooseFileToOpen(this, FileKind::Browser, browserRequest());
    // An empty name means the choice was cancelled. A file that may not be executed is not taken
    // either, and the typed path stays.
    if (!chosen.isEmpty() && QFileInfo(chosen).isExecutable()) {
        m_form->m_browserPath = coreText(QFileInfo(chosen).absoluteFilePath());
    }
    m_path->setText(qtText(m_form->m_browserPath));
}

} // namespace lotrix
