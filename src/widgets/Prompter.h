#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace lotrix {

struct FileDialogRequest {
    QString caption;
    QString directory;
    QString fileName; // initial name, may be a pattern such as "*.txt"
    QStringList filters;
    QString defaultSuffix;
};

// A text file to open or save: "*.txt" at first, with this name filter.
FileDialogRequest textFileRequest(const QString& filter);

// Every message box and file dialog of the program goes through here, so
// tests can answer modal questions without a person.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A modal message with an OK button.
    virtual void message(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A modal question with these buttons, the first the default and the
    // last the one Escape and the close box choose. The chosen button's
    // index.
    virtual int ask(QWidget* parent, const QString& caption, const QString& text,
                    const QStringList& buttons) = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString openFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString saveFile(QWidget* parent, const FileDialogRequest& request) = 0;

    // The prompter in use; the widget prompter unless a test installed one.
    static Prompter& current();
    // Installs a prompter (not owned); nullptr goes back to the widget one.
    static void install(Prompter* prompter);
};

// Real message boxes and file dialogs.
class WidgetPrompter final : public Prompter {
public:
    void message(QWidget* parent, const QString& caption, const QString& text) override;
    int ask(QWidget* parent, const QString& caption, const QString& text,
            const QStringList& buttons) override;
    QString openFile(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFile(QWidget* parent, const FileDialogRequest& request) override;
};

} // namespace lotrix
