/*
 * Replays queued answers in place of dialogs and records each request before answering it, so even
 * an unscripted one leaves a trace. Open and save dialogs draw on one shared queue: their answers
 * must be queued in the order the dialogs will appear, whichever kind they are.
 */
#include "support/ScriptedPrompter.h"

namespace lotrix::test {

void ScriptedPrompter::message(QWidget*, const QString& caption, const QString& text) {
    messages.push_back({caption, text});
}

int ScriptedPrompter::ask(QWidget*, const QString& caption, const QString& text,
                          const QStringList& buttons) {
    questions.push_back({caption, text, buttons});
    // With three buttons and no answer queued this returns 2, the last one; with no buttons it
    // returns -1.
    if (m_questionAnswers.empty()) {
        return static_cast<int>(buttons.size()) - 1;
    }
    const QString answer = m_questionAnswers.front();
    m_questionAnswers.pop_front();
    // A button the question does not have counts as none chosen.
    return static_cast<int>(buttons.indexOf(answer));
}

QString ScriptedPrompter::openFile(QWidget*, const FileDialogRequest& request) {
    return nextFile(request);
}

QString ScriptedPrompter::saveFile(QWidget*, const FileDialogRequest& request) {
    return nextFile(request);
}

QString ScriptedPrompter::nextFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (m_fileAnswers.empty()) {
        return {};
    }
    QString answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

} // namespace lotrix::test
