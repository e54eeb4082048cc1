/*
 * Shows modal message boxes and file dialogs, each call returning only after its dialog has
 * closed. Callers go through current(), which gives the installed prompter or else one shared
 * widget prompter. Opening and saving build their dialog with the same helper and then set their
 * own modes before running it.
 */
#include "widgets/Prompter.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace lotrix {

namespace {

// Not owned: whoever installs a prompter must keep it alive until another, or nullptr, is
// installed.
Prompter* g_installed = nullptr;

QFileDialog* makeFileDialog(QWidget* parent, const FileDialogRequest& request) {
    // Never the process's working directory, which means nothing to a seller.
    const QString directory = request.directory.isEmpty() ? QDir::homePath() : request.directory;
    auto* dialog = new QFileDialog(parent, request.caption, directory);
    // The callers hold the dialog in a unique_ptr and read selectedFiles() after exec(), so
    // closing must not delete it.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!request.filters.isEmpty()) {
        dialog->setNameFilters(request.filters);
    }
    if (!request.defaultSuffix.isEmpty()) {
        dialog->setDefaultSuffix(request.defaultSuffix);
    }
    // A pattern such as "*.txt" is no file name and is not preselected; "page.txt" would be.
    if (!request.fileName.isEmpty() && !request.fileName.contains(QLatin1Char('*'))) {
        dialog->selectFile(request.fileName);
    }
    return dialog;
}

} // namespace

FileDialogRequest textFileRequest(const QString& filter) {
    FileDialogRequest request;
    request.fileName = QStringLiteral("*.txt");
    request.filters = {filter};
    request.defaultSuffix = QStringLiteral("txt");
    return request;
}

Prompter& Prompter::current() {
    // Made at the first call and kept for the run, so install(nullptr) can go back to it at any
    // time.
    static WidgetPrompter widgets;
    return g_installed != nullptr ? *g_installed : widgets;
}

void Prompter::install(Prompter* prompter) {
    g_installed = prompter;
}

void WidgetPrompter::message(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    // Messages may quote paths and values; they are never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int WidgetPrompter::ask(QWidget* parent, const QString& caption, const QString& text,
                        const QStringList& buttons) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // One role for all keeps the buttons in the order given on every system.
    QList<QAbstractButton*> added;
    for (const QString& label : buttons) {
        added.append(box.addButton(label, QMessageBox::ActionRole));
    }
    if (!added.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(added.constFirst()));
        // Qt finds no escape button by itself among several buttons of this role, so the last is
        // named explicitly.
        box.setEscapeButton(added.constLast());
    }
    box.exec();
    const auto chosen = added.indexOf(box.clickedButton());
    // Without a known clicked button the last one counts: of three buttons, index 2. An empty list
    // gives -1.
    return chosen >= 0 ? static_cast<int>(chosen) : static_cast<int>(added.size()) - 1;
}

QString WidgetPrompter::openFile(QWidget* parent, const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(parent, request));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Keeps the dialog from renaming or deleting files and from making folders while one is only
    // being picked.
    dialog->setOption(QFileDialog::ReadOnly, true);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

QString WidgetPrompter::saveFile(QWidget* parent, const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(parent, request));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet, which ExistingFile would refuse.
    dialog->setFileMode(QFileDialog::AnyFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

} // namespace lotrix
