#include "widgets/Prompter.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <memory>

namespace lotrix {

namespace {

Prompter* g_installed = nullptr;

QFileDialog* makeFileDialog(QWidget* parent, const FileDialogRequest& request) {
    // Never the process's working directory, which means nothing to a seller.
    const QString directory = request.directory.isEmpty() ? QDir::homePath() : request.directory;
    auto* dialog = new QFileDialog(parent, request.caption, directory);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!request.filters.isEmpty()) {
        dialog->setNameFilters(request.filters);
    }
    if (!request.defaultSuffix.isEmpty()) {
        dialog->setDefaultSuffix(request.defaultSuffix);
    }
    if (!request.fileName.isEmpty() && !request.fileName.contains(QLatin1Char('*'))) {
        dialog->selectFile(request.fileName);
    }
    return dialog;
}

} // namespace

Prompter& Prompter::current() {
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

QString WidgetPrompter::openFile(QWidget* parent, const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(parent, request));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::ReadOnly, true);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

QString WidgetPrompter::saveFile(QWidget* parent, const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(parent, request));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

} // namespace lotrix
