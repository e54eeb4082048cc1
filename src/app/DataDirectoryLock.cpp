#include "app/DataDirectoryLock.h"

#include "form/MessageSink.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

namespace lotrix {

DataDirectoryLock::DataDirectoryLock(const std::string& appDir)
    : m_lock(qtText(appDir + kFileName)) {
    // A lock is stale only when its process is gone: a window may run for
    // days, and a lock from another computer may belong to a live window.
    m_lock.setStaleLockTime(0);
}

DataDirectoryLock::Access DataDirectoryLock::acquire(QWidget* parent) {
    if (m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError) {
        return Access::Write;
    }
    qint64 pid = 0;
    QString text = QStringLiteral("Lotrix jest już uruchomiony z tym katalogiem danych");
    if (m_lock.getLockInfo(&pid, nullptr, nullptr)) {
        text += QStringLiteral(" (%1)").arg(pid);
    }
    text += u'.';
    const int answer = Prompter::current().ask(
        parent, qtText(kProgramCaption), text,
        {QStringLiteral("Otwórz tylko do odczytu"), QStringLiteral("Zakończ")});
    return answer == 0 ? Access::ReadOnly : Access::Quit;
}

} // namespace lotrix
