#include "app/DataDirectoryLock.h"

#include "form/MessageSink.h"
#include "storage/LockFile.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

namespace lotrix {

namespace {

QString notRegularLockText(const std::string& path) {
    return QStringLiteral("Plik blokady nie jest zwykłym plikiem: %1\n\n"
                          "Lotrix otworzy katalog danych tylko do odczytu. Usuń ten element "
                          "(gdy żaden Lotrix nie działa z tym katalogiem) i uruchom program "
                          "ponownie.")
        .arg(qtText(path));
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::string& appDir)
    : m_path(appDir + kFileName), m_lock(qtText(m_path)) {
    // A lock is stale only when its process is gone: a window may run for
    // days, and a lock from another computer may belong to a live window.
    m_lock.setStaleLockTime(0);
}

DataDirectoryLock::Outcome DataDirectoryLock::take() {
    // Checked before the lock library opens it: it would wait on a pipe, read
    // a device without end and never take over a lock that names no process.
    switch (lockfile::inspect(m_path)) {
    case lockfile::State::NotRegularFile:
        return Outcome::NotRegularFile;
    case lockfile::State::Stale:
        lockfile::removeStale(m_path);
        break;
    case lockfile::State::Absent:
    case lockfile::State::Named:
        break;
    }
    return m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError ? Outcome::Taken
                                                                             : Outcome::Held;
}

void DataDirectoryLock::startTaking() {
    m_taking = std::async(std::launch::async, [this] { return take(); });
}

DataDirectoryLock::Access DataDirectoryLock::acquire(QWidget* parent) {
    const Outcome outcome = m_taking.valid() ? m_taking.get() : take();
    if (outcome == Outcome::NotRegularFile) {
        Prompter::current().message(parent, qtText(kProgramCaption), notRegularLockText(m_path));
        return Access::ReadOnly;
    }
    if (outcome == Outcome::Taken) {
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
