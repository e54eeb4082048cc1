#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

namespace lotrix::test {

// Runs `step` on the next modal dialog of type Dialog (any dialog unless
// told) once it is shown. A step that leaves the dialog open gets it closed
// as cancelled, past any question the dialog asks first, and a dialog that
// never opens is given up after a few seconds, so no test can hang.
template <class Dialog = QDialog, class Step> void whenModal(Step step) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("whenModal"));
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step, deadline] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr && !deadline.hasExpired()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (dialog != nullptr) {
            step(*dialog);
            if (dialog->isVisible()) {
                dialog->done(QDialog::Rejected);
            }
        }
    });
    timer->start(0);
}

// Drops the steps whose dialog has not shown, so they cannot act on a
// later test's dialog.
inline void cancelPendingSteps() {
    for (QTimer* timer : qApp->findChildren<QTimer*>(QStringLiteral("whenModal"))) {
        delete timer;
    }
}

} // namespace lotrix::test
