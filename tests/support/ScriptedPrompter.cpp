#include "support/ScriptedPrompter.h"

namespace lotrix::test {

void ScriptedPrompter::message(QWidget*, const QString& caption, const QString& text) {
    messages.push_back({caption, text});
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
