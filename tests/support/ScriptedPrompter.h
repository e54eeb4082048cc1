#pragma once

#include "widgets/Prompter.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace lotrix::test {

// Answers from a script and records what was asked; for tests.
class ScriptedPrompter final : public Prompter {
public:
    struct Message {
        QString caption;
        QString text;
    };
    struct Question {
        QString caption;
        QString text;
        QStringList buttons;
    };

    ScriptedPrompter() { install(this); }
    ~ScriptedPrompter() override { install(nullptr); }
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    // The next file dialog returns this; an empty text means cancel.
    void answerFile(const QString& path) { m_fileAnswers.push_back(path); }
    // The next question is answered with this button; an unanswered one
    // gets its last button, as Escape would choose.
    void answerQuestion(const QString& button) { m_questionAnswers.push_back(button); }

    void message(QWidget* parent, const QString& caption, const QString& text) override;
    int ask(QWidget* parent, const QString& caption, const QString& text,
            const QStringList& buttons) override;
    QString openFile(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFile(QWidget* parent, const FileDialogRequest& request) override;

    std::vector<Message> messages;
    std::vector<Question> questions;
    std::vector<FileDialogRequest> fileRequests;

private:
    QString nextFile(const FileDialogRequest& request);
    std::deque<QString> m_fileAnswers;
    std::deque<QString> m_questionAnswers;
};

} // namespace lotrix::test
