/*
 * Asks for the path of the web browser used for previews. edit() lends the form to the dialog
 * through m_form for as long as exec() runs, and find(), started by a button inside that loop,
 * works on the same form. Field and form are converted between Qt's text and the core's at each
 * crossing.
 */
#include "storage/CBrowserPathDlg.h"

#include "form/MessageSink.h"
#include "widgets/DialogUnits.h"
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

// The file dialog's settings differ by system: Windows filters by the exe extension, elsewhere the
// filter lets all names through and find() tests whether the file is executable.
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

CBrowserPathDlg::CBrowserPathDlg(QWidget* parent)
    : QDialog(parent), m_path(newLineEdit(this, 1003)) {
    setWindowTitle(QStringLiteral("Ścieżka adresowa do przeglądarki"));
    const DialogUnits du(*this);
    setFixedSize(du.size(316, 60));

    du.place(m_path, 7, 16, 262, 14);

    auto* findButton = new QPushButton(QStringLiteral("Znajdź"), this);
    findButton->setObjectName(QStringLiteral("1001"));
    findButton->setAutoDefault(false);
    du.place(findButton, 274, 16, 35, 14);
    connect(findButton, &QPushButton::clicked, this, &CBrowserPathDlg::find);

    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("1002"));
    help->setAutoDefault(false);
    du.place(help, 286, 41, 12, 12);
    // The help goes through the current Prompter instead of a message box made here.
    connect(help, &QPushButton::clicked, this, [this] {
        Prompter::current().message(this, QString::fromUtf8(kProgramCaption),
                                    QString::fromUtf8(kHelp));
    });

    auto* ok = new QPushButton(QStringLiteral("Zapisz"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    du.place(ok, 149, 39, 70, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setAutoDefault(false);
    du.place(cancel, 67, 39, 70, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool CBrowserPathDlg::edit(AuctionForm& form) {
    // find() dereferences this pointer without a test, so it must be set before exec() lets a
    // click through.
    m_form = &form;
    m_path->setText(qtText(form.m_browserPath));
    m_path->setFocus();
    const bool confirmed = exec() == QDialog::Accepted;
    if (confirmed) {
        form.m_browserPath = coreText(m_path->text());
    }
    // The form belongs to the caller and may not outlive the call, so the pointer is dropped on
    // both outcomes.
    m_form = nullptr;
    return confirmed;
}

// Runs only while edit() has a form set. The typed text goes into the form first, so it stays when
// the file dialog is cancelled or the chosen file is not executable.
void CBrowserPathDlg::find() {
    m_form->m_browserPath = coreText(m_path->text());
    const QString chosen = chooseFileToOpen(this, FileKind::Browser, browserRequest());
    if (!chosen.isEmpty() && QFileInfo(chosen).isExecutable()) {
        m_form->m_browserPath = coreText(QFileInfo(chosen).absoluteFilePath());
    }
    // The field is refilled from the form, so it shows either the typed text or the chosen file's
    // absolute path.
    m_path->setText(qtText(m_form->m_browserPath));
}

} // namespace lotrix
