#pragma once

#include "widgets/Prompter.h"

#include <QString>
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

    ScriptedPrompter() { install(this); }
    ~ScriptedPrompter() override { install(nullptr); }
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    // The next file dialog returns this; an empty text means cancel.
    void answerFile(const QString& path) { m_fileAnswers.push_back(path); }

    void message(QWidget* parent, const QString& caption, const QString& text) override;
    QString openFile(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFile(QWidget* parent, const FileDialogRequest& request) override;

    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileRequests;

private:
    QString nextFile(const FileDialogRequest& request);
    std::deque<QString> m_fileAnswers;
};

} // namespace lotrix::test
